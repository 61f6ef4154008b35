/*
 * Runs node updates from a table sorted by priority. While update walks the table, additions wait
 * in pending_ and removals only set a flag; compact then erases the flagged entries and merges the
 * waiting ones. The table holds plain pointers and retains a node only around its update, so a
 * node must be unscheduled before it is destroyed.
 */
#include "engine/platform/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Scheduler::Entry* Scheduler::find(const Node* target) {
    for (auto* list : {&entries_, &pending_})
        for (Entry& e : *list)
            if (e.target == target && !e.removed) return &e;
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(const Node* target) const {
    return const_cast<Scheduler*>(this)->find(target);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) return;
    // Scheduling a node again changes only its pause flag; a new priority takes effect only if the
    // node is unscheduled first.
    if (Entry* existing = find(target)) {
        existing->paused = paused;
        return;
    }
    Entry entry{target, priority, paused, false};
    if (updating_)
        pending_.push_back(entry);
    else
        insert(entry);
}

void Scheduler::insert(const Entry& entry) {
    // upper_bound lands behind entries of equal priority: with 0, 5, 5, 9 in the table, a new 5
    // goes in at index 3.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.priority,
                               [](int p, const Entry& e) { return p < e.priority; });
    entries_.insert(at, entry);
}

void Scheduler::unscheduleUpdate(Node* target) {
    Entry* e = find(target);
    if (!e) return;  // outside an update the table is already compact
    // find skips flagged entries, so a node scheduled again during the same update gets a fresh
    // entry in pending_.
    e->removed = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const Node* target) const { return find(target) != nullptr; }

void Scheduler::pauseTarget(const Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void Scheduler::resumeTarget(const Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Indexes, not iterators: callbacks may mark entries removed (never erase them) meanwhile.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].paused) continue;
        Node* target = entries_[i].target;
        target->retain();
        target->update(dt);
        target->release();
    }
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    std::vector<Entry> pending;
    pending.swap(pending_);
    for (const Entry& e : pending)
        if (!e.removed) insert(e);
}

void Scheduler::clear() {
    for (Entry& e : entries_) e.removed = true;
    for (Entry& e : pending_) e.removed = true;
    // During an update the flags are enough: the walk skips what is left and update compacts at
    // its end.
    if (!updating_) compact();
}

std::size_t Scheduler::count() const {
    std::size_t n = 0;
    for (auto* list : {&entries_, &pending_})
        for (const Entry& e : *list) n += e.removed ? 0 : 1;
    return n;
}

}  // namespace engine
