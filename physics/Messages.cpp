/*
 * Manages the storage of both message lists: reserved on opening, emptied on closing, and joined
 * at each hand-over.
 */
#include "physics/Messages.h"

namespace {
// Room so that a normal tick never reallocates.
constexpr std::size_t kHandedOverReserve = 200;
constexpr std::size_t kPostedReserve = 150;
}  // namespace

void MessageQueue::Open() {
    handedOver.reserve(kHandedOverReserve);
    posted.reserve(kPostedReserve);
    isOpen = true;
}

void MessageQueue::Clear() {
    handedOver.clear();
    posted.clear();
}

void MessageQueue::Close() {
    Clear();
    isOpen = false;
}

void MessageQueue::HandOver() {
    std::lock_guard lock(handOverLock);
    // Appended, not swapped, so messages the scene hasn't drained yet survive and stay first.
    handedOver.insert(handedOver.end(), posted.begin(), posted.end());
    posted.clear();
}
