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

void MessageQueue::Post(std::uint8_t type, void* object, float x, float y, float z) {
    // A closed queue has nobody listening (the level is being torn down): the message is dropped.
    if (!isOpen) return;
    posted.push_back({object, type, x, y, z});
}

void MessageQueue::HandOver() {
    std::lock_guard lock(handOverLock);
    handedOver.insert(handedOver.end(), posted.begin(), posted.end());
    posted.clear();
}
