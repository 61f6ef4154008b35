#pragma once

#include <vector>

namespace engine {

class Node;

// Per-frame update callbacks of nodes, called by priority (lower first), then in the order they
// were scheduled. Entries scheduled during an update start on the next frame; a node unscheduled
// or removed during an update (its own included) is skipped safely, and a node is kept alive
// for the length of its own update call.
class Scheduler {
public:
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    bool isScheduled(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);
    void clear();
    std::size_t count() const;

private:
    struct Entry {
        Node* target;
        int priority;
        bool paused;
        bool removed;
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void insert(const Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;  // scheduled while updating
    bool updating_ = false;
};

}  // namespace engine
