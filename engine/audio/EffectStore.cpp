/*
 * Keeps one entry per path and turns its bytes into sound under a once_flag, whichever thread gets
 * there first. Both preload and sound find or read the entry on the caller's thread; preload then
 * decodes it or queues it for the thread running decodeQueued. The queue and the stopping flag are
 * shared under queueLock_.
 */
#include "engine/audio/EffectStore.h"

#include <utility>

namespace engine::audio {

EffectStore::EffectStore(Read read, Decode decode, Decoding decoding)
    : read_(std::move(read)), decode_(std::move(decode)), decoding_(decoding) {}

EffectStore::~EffectStore() {
    {
        // Set under the lock so that the thread cannot miss the wake-up between checking stopping_
        // and going to sleep. Queued entries are dropped, but a decode already running finishes
        // before the join returns.
        std::lock_guard lock(queueLock_);
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    if (decoder_.joinable()) decoder_.join();
}

std::shared_ptr<EffectStore::Entry> EffectStore::entry(const std::string& path, std::string* error) {
    if (auto found = entries_.find(path); found != entries_.end()) return found->second;
    auto bytes = read_(path, error);
    if (!bytes) return nullptr;  // not kept: the file may turn up later
    auto made = std::make_shared<Entry>();
    made->bytes = std::move(*bytes);
    entries_.emplace(path, made);
    return made;
}

void EffectStore::decode(Entry& entry) {
    std::call_once(entry.decoded, [&] {
        entry.pcm = decode_(entry.bytes, &entry.error);
        // Emptied after a failure too: the decode is not tried again, and later callers find a
        // null pcm and the stored error.
        entry.bytes = {};
    });
}

bool EffectStore::preload(const std::string& path, std::string* error) {
    const bool known = entries_.count(path) != 0;
    std::shared_ptr<Entry> found = entry(path, error);
    if (!found) return false;
    if (known) return true;
    if (decoding_ == Decoding::WhenPreloaded) {
        decode(*found);
        if (!found->pcm && error) *error = found->error;
        return found->pcm != nullptr;
    }
    {
        std::lock_guard lock(queueLock_);
        queue_.push_back(found);
    }
    queued_.notify_one();
    if (!decoder_.joinable()) decoder_ = std::thread([this] { decodeQueued(); });
    return true;
}

std::shared_ptr<const Pcm> EffectStore::sound(const std::string& path, std::string* error) {
    std::shared_ptr<Entry> found = entry(path, error);
    if (!found) return nullptr;
    decode(*found);  // at once if its turn has not come, or waits for the thread decoding it
    if (!found->pcm && error) *error = found->error;
    return found->pcm;
}

void EffectStore::decodeQueued() {
    for (;;) {
        std::shared_ptr<Entry> next;
        {
            std::unique_lock lock(queueLock_);
            queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs outside the lock, so preload can go on queueing during a long decode.
        decode(*next);
    }
}

}  // namespace engine::audio
