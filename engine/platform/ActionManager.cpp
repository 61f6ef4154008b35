#include "engine/platform/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() { clear(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        entry->paused = paused;
        byTarget_[target] = entry;
    }
    if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end())
        return;  // already running on this node
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::drop(Entry& entry, std::size_t index, bool callStop) {
    Action* action = entry.actions[index];
    if (!action) return;
    entry.actions[index] = nullptr;
    // Stopping or releasing the action may remove other actions; those removals must not free
    // entries (this one among them) while it is held here.
    ++dropping_;
    if (callStop)
        action->stop();
    else
        action->forgetTarget();
    action->release();
    --dropping_;
}

void ActionManager::stopAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getTarget());
    if (!entry) return;
    auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it == entry->actions.end()) return;  // outside an update the table is already compact
    drop(*entry, std::size_t(it - entry->actions.begin()), true);
    if (!updating_) tidy(*entry);
}

void ActionManager::stopActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            drop(*entry, i, true);
            if (!updating_) tidy(*entry);
            return;
        }
    }
}

void ActionManager::stopAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;  // outside an update the table is already compact
    for (std::size_t i = 0; i < entry->actions.size(); ++i) drop(*entry, i, true);
    if (!updating_) tidy(*entry);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) drop(*entry, i, false);
    // The node may be dying: make sure nothing reaches it through this entry again.
    entry->target = nullptr;
    byTarget_.erase(target);
    if (!updating_) tidy(*entry);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = find(target))
        for (Action* a : entry->actions)
            if (a && a->getTag() == tag) return a;
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return std::size_t(std::count_if(entry->actions.begin(), entry->actions.end(),
                                     [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Entries added during the loop are stepped from the next frame on.
    std::size_t count = entries_.size();
    for (std::size_t e = 0; e < count; ++e) {
        Entry* entry = entries_[e].get();
        if (!entry->target || entry->paused) continue;
        Node* target = entry->target;
        target->retain();  // a step may remove the node from the stage
        for (std::size_t i = 0; i < entry->actions.size() && entry->target; ++i) {
            Action* action = entry->actions[i];
            if (!action) continue;
            action->retain();
            action->step(dt);
            // The step may have stopped this action (or all of the node's actions).
            if (entry->target && entry->actions[i] == action && action->isDone())
                drop(*entry, i, true);
            action->release();
            if (entry->paused) break;
        }
        target->release();  // may free the node, which drops its entry
    }
    updating_ = false;
    compact();
}

void ActionManager::tidy(Entry& entry) {
    std::erase(entry.actions, nullptr);
    if (entry.target && entry.actions.empty()) {
        byTarget_.erase(entry.target);
        entry.target = nullptr;
    }
    if (!entry.target) ++retired_;
    if (dropping_ == 0 && 2 * retired_ > entries_.size()) compact();
}

void ActionManager::compact() {
    for (auto& entry : entries_) {
        std::erase(entry->actions, nullptr);
        if (entry->target && entry->actions.empty()) {
            byTarget_.erase(entry->target);
            entry->target = nullptr;
        }
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->target; });
    retired_ = 0;
}

void ActionManager::clear() {
    for (auto& entry : entries_) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) drop(*entry, i, false);
        entry->target = nullptr;
    }
    byTarget_.clear();
    if (!updating_) compact();
}

}  // namespace engine
