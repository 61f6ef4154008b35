#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine::audio {

// The effects, each decoded once. A preload reads the file at once (so a missing one is named
// at once) and, with decoding in the background, leaves the decoding to a thread of its own,
// in the order asked; the game's frames go on meanwhile. An effect asked for before its turn is
// decoded there and then by the caller, and one the thread is decoding is waited for: an
// effect is never late or missing because it was preloaded.
class EffectStore {
public:
    // The file's bytes to the device's format, or null with the reason in `error`.
    using Decode = std::function<std::shared_ptr<const Pcm>(const std::vector<std::uint8_t>& bytes, std::string* error)>;
    // The file's bytes, or nothing with the reason in `error`.
    using Read = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& path, std::string* error)>;

    enum class Decoding { InBackground, WhenPreloaded };

    EffectStore(Read read, Decode decode, Decoding decoding);
    ~EffectStore();  // waits for the decoding thread
    EffectStore(const EffectStore&) = delete;
    EffectStore& operator=(const EffectStore&) = delete;

    // False with the reason in `error` if the file cannot be read; a file that does not decode
    // is named by the first sound().
    bool preload(const std::string& path, std::string* error);
    // The decoded effect (preloaded or not), or null with the reason in `error`.
    std::shared_ptr<const Pcm> sound(const std::string& path, std::string* error);

private:
    struct Entry {
        std::vector<std::uint8_t> bytes;  // let go once decoded
        std::once_flag decoded;
        std::shared_ptr<const Pcm> pcm;
        std::string error;
    };
    std::shared_ptr<Entry> entry(const std::string& path, std::string* error);
    void decode(Entry& entry);
    void decodeQueued();

    Read read_;
    Decode decode_;
    Decoding decoding_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;  // the caller's thread only

    std::mutex queueLock_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<Entry>> queue_;
    bool stopping_ = false;
    std::thread decoder_;  // started with the first background preload
};

}  // namespace engine::audio
