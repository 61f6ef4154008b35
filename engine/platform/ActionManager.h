#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame and retires the ones that are done. It never
// touches a freed node: a node's destructor drops its actions first (removeAllActionsFromTarget),
// and while the actions of a node are stepped the node is kept alive.
class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    // Stopping calls Action::stop (the node is alive); removing for a dying node does not.
    void stopAction(Action* action);
    void stopActionByTag(int tag, Node* target);
    void stopAllActionsFromTarget(Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);
    void clear();
    std::size_t targetCount() const { return byTarget_.size(); }

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions;  // one reference each; null = removed during a step
        bool paused = false;
    };
    Entry* find(const Node* target) const;
    void drop(Entry& entry, std::size_t index, bool callStop);
    // After a removal outside an update: tidies the one entry it touched.
    void tidy(Entry& entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;  // in the order targets got their first action
    std::unordered_map<const Node*, Entry*> byTarget_;
    // Entries left without a target since the last compact(). They stay in place (an update
    // passes over them) until they are half the table, so that releasing N nodes costs O(N),
    // not a walk over the whole table for each.
    std::size_t retired_ = 0;
    int dropping_ = 0;  // actions being stopped or released right now
    bool updating_ = false;
};

}  // namespace engine
