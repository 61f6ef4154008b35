/*
 * Keeps callbacks in the order they were added and runs the matching ones, before postNotification
 * returns, when their name is posted. Each registration has its own id, by which a post finds it
 * again after callbacks have changed the list.
 */
#include "engine/platform/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const std::string& name, const void* owner,
                                     std::function<void()> callback) {
    if (!callback) return;
    observers_.push_back({nextId_++, name, owner, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* owner) {
    std::erase_if(observers_, [&](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    std::erase_if(observers_,
                  [&](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::postNotification(const std::string& name) {
    // Observers registered right now; each is called only if it is still registered when its
    // turn comes (an earlier one may have removed it).
    std::vector<unsigned long long> ids;
    // An observer added by a callback is not among these ids and waits for the next post.
    for (const Observer& o : observers_)
        if (o.name == name) ids.push_back(o.id);
    for (unsigned long long id : ids) {
        auto it = std::find_if(observers_.begin(), observers_.end(),
                               [&](const Observer& o) { return o.id == id; });
        if (it == observers_.end()) continue;
        // The copy keeps the function alive while it runs, since the callback may erase its own
        // entry or make observers_ reallocate.
        std::function<void()> callback = it->callback;
        callback();
    }
}

}  // namespace engine
