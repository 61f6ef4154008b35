/*
 * Tests when EffectStore reads and decodes its effects, with fake files in place of real ones.
 * FakeFiles supplies the two callbacks the store is built from and counts the decodes by first
 * letter; its mutex guards those counts and the gate, since the store's thread and the test's may
 * both be decoding. The tests cover an effect that overtakes the queue, failures in both decoding
 * modes, and preloading without a thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/EffectStore.h"

using engine::audio::EffectStore;
using engine::audio::Pcm;

namespace {

// Files are their names' first byte; a decode makes one frame of that value. The decoder can
// be held at a gate, so a test can ask for an effect while the thread is still busy before it.
struct FakeFiles {
    std::mutex lock;
    std::condition_variable opened;
    bool gateOpen = true;
    std::map<std::string, int> decodes;

    // The path's first letter becomes the file's whole content, and the decoder picks its
    // behaviour from it: w waits at the gate, x fails, any other letter decodes.
    EffectStore::Read Reader() {
        return [](const std::string& path, std::string* error) -> std::optional<std::vector<std::uint8_t>> {
            if (path.rfind("missing", 0) == 0) {
                *error = "no such file";
                return std::nullopt;
            }
            return std::vector<std::uint8_t>{std::uint8_t(path[0])};
        };
    }
    // The callback keeps a pointer to this object, so the FakeFiles must outlive the store. The
    // tests declare it first for that reason.
    EffectStore::Decode Decoder() {
        return [this](const std::vector<std::uint8_t>& bytes, std::string* error) -> std::shared_ptr<const Pcm> {
            std::unique_lock held(lock);
            // Waiting gives up the lock, so other effects can decode and Open can get in while
            // this one is held.
            if (bytes[0] == 'w') opened.wait(held, [this] { return gateOpen; });  // the slow one
            // Counted after the gate but before the failure, so a held decode does not show yet
            // and a failed one does.
            ++decodes[std::string(1, char(bytes[0]))];
            if (bytes[0] == 'x') {
                *error = "not a sound";
                return nullptr;
            }
            auto pcm = std::make_shared<Pcm>();
            pcm->samples = {std::int16_t(bytes[0]), std::int16_t(bytes[0])};
            return pcm;
        };
    }
    void Open() {
        {
            // The flag changes under the lock, so a decoder cannot check it, miss the notification
            // and then sleep for good.
            std::lock_guard held(lock);
            gateOpen = true;
        }
        opened.notify_all();
    }
};

TEST(EffectStore, AnEffectAskedForBeforeItsTurnIsDecodedThereAndThen) {
    FakeFiles files;
    files.gateOpen = false;  // the thread is stuck on the first effect
    EffectStore store(files.Reader(), files.Decoder(), EffectStore::Decoding::InBackground);
    // Opened before the store waits for its thread, also when a check below fails.
    struct OpenGate {
        FakeFiles& files;
        ~OpenGate() { files.Open(); }
    } openAtTheEnd{files};
    std::string error;
    for (const char* path : {"w.ogg", "a.ogg", "b.ogg", "c.ogg"}) ASSERT_TRUE(store.preload(path, &error));

    // The effect w cannot finish while the gate is shut and c was queued behind it, so c can only
    // be ready here if it is decoded out of turn.
    auto sound = store.sound("c.ogg", &error);
    ASSERT_NE(sound, nullptr) << "ready when asked for, not when the thread gets to it";
    EXPECT_EQ(sound->samples[0], 'c');

    files.Open();
    // The gate has to be open by now, or this request would never return.
    auto slow = store.sound("w.ogg", &error);  // waits for the thread's decode
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->samples[0], 'w');
    // Asking for all four again makes sure each decode has finished before the counts are read. A
    // name that was never decoded would read as 0, because the map adds it on lookup.
    for (const char* path : {"w.ogg", "a.ogg", "b.ogg", "c.ogg"}) store.sound(path, &error);
    std::lock_guard held(files.lock);
    for (const char* name : {"w", "a", "b", "c"}) EXPECT_EQ(files.decodes[name], 1) << name << " decoded once";
}

TEST(EffectStore, ProblemsAreNamedWhereTheyAreFound) {
    for (auto decoding : {EffectStore::Decoding::InBackground, EffectStore::Decoding::WhenPreloaded}) {
        FakeFiles files;
        EffectStore store(files.Reader(), files.Decoder(), decoding);
        std::string error;
        EXPECT_FALSE(store.preload("missing.ogg", &error));
        EXPECT_EQ(error, "no such file") << "a missing file is named by its preload";
        // Cleared so that the next message must come from the request and not be left over from
        // the preload.
        error.clear();
        EXPECT_EQ(store.sound("missing.ogg", &error), nullptr);
        EXPECT_EQ(error, "no such file");

        error.clear();
        // The preload's own answer is not checked, as only the later request has to fail in both
        // modes.
        store.preload("x.ogg", &error);
        EXPECT_EQ(store.sound("x.ogg", &error), nullptr);
        EXPECT_EQ(error, "not a sound") << "a file that does not decode is named when it is asked for";
    }
}

TEST(EffectStore, WithoutAThreadAPreloadDecodesAtOnce) {
    FakeFiles files;
    EffectStore store(files.Reader(), files.Decoder(), EffectStore::Decoding::WhenPreloaded);
    std::string error;
    store.preload("a.ogg", &error);
    {
        // Read before any request for a.ogg, so the one decode can only be the preload's.
        std::lock_guard held(files.lock);
        EXPECT_EQ(files.decodes["a"], 1);
    }
    EXPECT_NE(store.sound("a.ogg", &error), nullptr);
    EXPECT_NE(store.sound("b.ogg", &error), nullptr) << "an effect never preloaded is decoded when asked for";
}

}  // namespace
