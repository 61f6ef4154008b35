/*
 * Puts the SDL audio engine through playing, pausing, stopping and shutting down on machines
 * without a sound card. One fixture selects SDL's dummy driver and checks the state the engine
 * reports; the other selects the disk driver and measures the samples the device was given. The
 * driver hint has to be set before open(), because SDL chooses its driver when audio starts. When
 * the driver is not available, the fixtures skip the test. Teardown ends the engine before it
 * removes the files.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/sdl/SdlAudioEngine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit WAV file of a quiet tone, `seconds` long.
void writeTone(const fs::path& path, double seconds) {
    const int rate = 22050;
    const auto samples = std::uint32_t(rate * seconds);
    // One channel of two-byte samples: 5 seconds at 22050 Hz give 110250 samples and 220500 bytes.
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Integers go out in the host's own byte order, which on a little-endian machine is the order
    // WAV uses.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes: the header is 44 bytes long, so 36 of them
    // plus the samples remain.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree
    // with each other and with the rate above.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // A step of 0.05 radians per sample is about 175 Hz, and a peak of 2000 out of 32767 keeps it
    // quiet.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(std::uint16_t(std::int16_t(2000 * std::sin(i * 0.05))));
}

// The dummy driver mixes without a sound card, so the real mixing path runs on any machine.
class SdlAudioEngineTest : public ::testing::Test {
protected:
    fs::path dir;
    SdlAudioEngine audio;

    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("morva-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        writeTone(dir / "long.wav", 5);
        // Override priority lets the test win over an SDL_AUDIODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string error;
        // A skip here passes over the test body but TearDown still runs, so end() is also called
        // on an engine that did not open.
        if (!audio.open(&error)) GTEST_SKIP() << "no dummy audio driver: " << error;
    }
    void TearDown() override {
        audio.end();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        fs::remove_all(dir);
    }
    std::string file(const char* name) const { return (dir / name).string(); }
};

// An id belongs to one playing of a sound, not to a channel, so stopping an old id twice does
// nothing to its successor. The five-second tone outlasts the test, so a sound that is no longer
// playing was stopped and did not simply run out.
TEST_F(SdlAudioEngineTest, EffectIdsStopTheirOwnSoundOnly) {
    unsigned first = audio.playEffect(file("long.wav"));
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(audio.isEffectPlaying(first));
    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));

    // The next effect may take the same mixer channel; the old id must not reach it.
    unsigned second = audio.playEffect(file("long.wav"));
    EXPECT_NE(second, first);
    audio.stopEffect(first);
    EXPECT_TRUE(audio.isEffectPlaying(second));
    audio.stopEffect(second);
    EXPECT_FALSE(audio.isEffectPlaying(second));
}

// A paused effect counts as not playing, yet its id stays valid and reports playing again after
// the resume.
TEST_F(SdlAudioEngineTest, PausedEffectsHoldAndGoOnTogether) {
    const unsigned first = audio.playEffect(file("long.wav"));
    const unsigned second = audio.playEffect(file("long.wav"));
    audio.pauseEffects();
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_FALSE(audio.isEffectPlaying(second));
    audio.resumeEffects();
    EXPECT_TRUE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));
}

// A caller gets a nonzero id even when the file cannot be loaded, and may query or stop it without
// checking first. Failures show up in lastError(), which must name the file.
TEST_F(SdlAudioEngineTest, AMissingFileIsNamedAndStillGetsAHarmlessId) {
    audio.preloadEffect(file("missing.ogg"));
    EXPECT_NE(audio.lastError().find("missing.ogg"), std::string::npos) << audio.lastError();
    unsigned id = audio.playEffect(file("missing.ogg"));
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(audio.isEffectPlaying(id));
    audio.stopEffect(id);

    // The later failure has to replace the earlier message, so the text now names the music file.
    audio.playBackgroundMusic(file("absent-music.ogg"), true);
    EXPECT_NE(audio.lastError().find("absent-music.ogg"), std::string::npos);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(SdlAudioEngineTest, MusicLoopsPausesResumesAndStops) {
    audio.playBackgroundMusic(file("long.wav"), true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << audio.lastError();
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

// Values outside the range are clamped, not refused: 1.7 is kept as 1 and -0.2 as 0. Exact
// comparison works because 0, 0.5 and 1 have exact float values.
TEST_F(SdlAudioEngineTest, VolumesStayWithinZeroToOne) {
    struct Case { float asked, kept; };
    for (Case c : {Case{0.5f, 0.5f}, Case{1.7f, 1}, Case{-0.2f, 0}, Case{0, 0}}) {
        audio.setBackgroundMusicVolume(c.asked);
        audio.setEffectsVolume(c.asked);
        EXPECT_EQ(audio.backgroundMusicVolume(), c.kept);
        EXPECT_EQ(audio.effectsVolume(), c.kept);
    }
}

// Ending is final: a later open() fails with a reason, and a second end() does nothing. Here the
// teardown calls end() a third time.
TEST_F(SdlAudioEngineTest, AfterEndEveryCallIsIgnored) {
    unsigned id = audio.playEffect(file("long.wav"));
    audio.end();
    EXPECT_FALSE(audio.isOpen());
    EXPECT_FALSE(audio.isEffectPlaying(id));
    audio.playBackgroundMusic(file("long.wav"), true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.stopEffect(id);
    audio.end();
    std::string error;
    EXPECT_FALSE(audio.open(&error));
    EXPECT_FALSE(error.empty());
}

// The disk driver writes what the device plays to a file, so a test can hear it.
class HeardAudio : public ::testing::Test {
protected:
    // The disk driver writes bare samples with no header, so the file can be read as a plain run
    // of numbers.
    fs::path output = fs::temp_directory_path() / ("morva-heard-" + std::to_string(::getpid()) + ".raw");
    SdlAudioEngine audio;

    void SetUp() override {
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // The output path above must already be in the environment when the device opens, since
        // the driver reads it then.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        std::string error;
        if (!audio.open(&error)) GTEST_SKIP() << "no disk audio driver: " << error;
    }
    void TearDown() override {
        audio.end();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        ::unsetenv("SDL_DISKAUDIOFILE");
        fs::remove(output);
    }
    static std::string asset(const char* name) { return std::string(MORVA_ASSETS_DIR) + "/androidMusic/" + name; }
    // The loudest sample the device was given, once it has closed.
    int Loudest() {
        // Closing the device completes the file before it is read. The engine cannot be opened
        // again afterwards, so this has to be a test's last use of it.
        audio.end();
        std::ifstream in(output, std::ios::binary);
        // Samples are widened to int before abs(), so -32768 becomes 32768, which 16 bits could
        // not hold.
        int loudest = 0;
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) loudest = std::max(loudest, std::abs(int(sample)));
        return loudest;
    }
};

// The start-up preloads every effect and goes on while they are decoded: the first click the
// player can make must still sound at once, not when its turn in the decoding comes.
TEST_F(HeardAudio, AnEffectPlayedRightAfterThePreloadsSoundsAtOnce) {
    // The button sound is last of the seven, so waiting its turn would delay it the longest.
    for (const char* name : {"black.ogg", "gx.ogg", "gotu3.ogg", "gw1.ogg", "gw2.ogg", "gw3.ogg", "button.ogg"})
        audio.preloadEffect(asset(name));
    const unsigned click = audio.playEffect(asset("button.ogg"));
    EXPECT_TRUE(audio.isEffectPlaying(click)) << audio.lastError();
    // The device runs in real time, so the test must wait for it to write some sound; 100 ms
    // leaves little room for a late start.
    SDL_Delay(100);
    EXPECT_GT(Loudest(), 1000);
}

// A peak above 1000, about 3 percent of full scale, tells real music from silence.
TEST_F(HeardAudio, MusicIsStreamedAndHeard) {
    audio.playBackgroundMusic(asset("menuB.ogg"), true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << audio.lastError();
    SDL_Delay(300);
    EXPECT_GT(Loudest(), 1000);
}

TEST_F(HeardAudio, MutedSoundIsSilent) {
    // Both volumes go to zero before anything starts, because a single nonzero sample in the
    // output would fail the test.
    audio.setBackgroundMusicVolume(0);
    audio.setEffectsVolume(0);
    audio.playBackgroundMusic(asset("menuB.ogg"), true);
    audio.playEffect(asset("button.ogg"));
    SDL_Delay(200);
    EXPECT_EQ(Loudest(), 0);
}

// Needs no fixture, since opening is itself what is tested here. An engine that failed to open
// still gives nonzero effect ids and accepts music and end() calls.
TEST(SdlAudioEngineOpenTest, NoSoundDeviceIsReportedNotFatal) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-sound-driver", SDL_HINT_OVERRIDE);
    SdlAudioEngine audio;
    std::string error;
    EXPECT_FALSE(audio.open(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(audio.isOpen());
    EXPECT_NE(audio.playEffect("anything.ogg"), 0u);
    audio.playBackgroundMusic("anything.ogg", true);
    audio.end();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
