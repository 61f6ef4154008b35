#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Named broadcasts, e.g. "event_come_to_foreground" after a lost drawing context is rebuilt.
// Observers may add or remove observers (themselves included) while a notification is posted.
class NotificationCenter {
public:
    static NotificationCenter& instance();

    void addObserver(const std::string& name, const void* owner, std::function<void()> callback);
    void removeObserver(const void* owner);
    void removeObserver(const void* owner, const std::string& name);
    void postNotification(const std::string& name);
    std::size_t observerCount() const { return observers_.size(); }
    void clear() { observers_.clear(); }

private:
    struct Observer {
        unsigned long long id;
        std::string name;
        const void* owner;
        std::function<void()> callback;
    };
    std::vector<Observer> observers_;
    unsigned long long nextId_ = 1;
};

}  // namespace engine
