/*
 * Tests the Mixer by running it a few frames at a time and comparing exact sample values. Constant
 * makes effects of one steady value and Ramp makes music whose value is its frame number, so a sum
 * shows which sounds played and how far each had got. Mix moves the mixer on, so the calls within
 * a test continue from one another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

using engine::audio::Mixer;
using engine::audio::MusicSource;
using engine::audio::Pcm;

namespace {

// `frames` stereo frames, every sample `value`.
std::shared_ptr<const Pcm> Constant(std::int16_t value, std::size_t frames) {
    auto pcm = std::make_shared<Pcm>();
    // Two samples a frame, left then right, so three frames take six samples.
    pcm->samples.assign(frames * 2, value);
    return pcm;
}

// Music counting up 1, 2, 3, ... one value a frame, `frames` long.
class Ramp : public MusicSource {
public:
    explicit Ramp(int frames) : frames_(frames) {}
    // Returns fewer frames than asked once the music runs out, then 0. Asked for 7 frames, a Ramp
    // of 3 writes 1, 2, 3 and returns 3. The place is kept between calls.
    int read(std::int16_t* stereo, int frames) override {
        int n = 0;
        for (; n < frames && at_ < frames_; ++n, ++at_) stereo[2 * n] = stereo[2 * n + 1] = std::int16_t(at_ + 1);
        return n;
    }
    // Succeeds even for music of no frames, so the mixer cannot rely on this answer to end an
    // empty loop.
    bool rewind() override {
        at_ = 0;
        return true;
    }

private:
    int frames_;
    int at_ = 0;
};

// The left samples of `frames` frames mixed now.
std::vector<int> Mix(Mixer& mixer, int frames) {
    // Filled with -1 so that a sample the mixer leaves unwritten does not pass for silence.
    std::vector<std::int16_t> out(std::size_t(frames) * 2, -1);
    mixer.mix(out.data(), frames);
    std::vector<int> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[std::size_t(i) * 2]);
    return left;
}

TEST(Mixer, EffectsAddUpAtTheirVolumeAndEndWithTheirLastFrame) {
    Mixer mixer;
    ASSERT_TRUE(mixer.play(1, Constant(1000, 3)));
    ASSERT_TRUE(mixer.play(2, Constant(500, 2)));
    // Two frames of 1000 + 500, one of 1000 alone after the shorter effect ends, then silence.
    EXPECT_EQ(Mix(mixer, 4), (std::vector<int>{1500, 1500, 1000, 0}));
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_FALSE(mixer.isPlaying(2));

    mixer.setEffectsVolume(0.5f);
    mixer.play(3, Constant(1000, 1));
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int>{500}));
    mixer.setEffectsVolume(0);
    mixer.play(4, Constant(1000, 1));
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int>{0}));
}

TEST(Mixer, LoudSumsAreClippedNotWrapped) {
    Mixer mixer;
    for (unsigned id = 1; id <= 4; ++id) mixer.play(id, Constant(id % 2 ? 30000 : -30000, 1));
    mixer.play(5, Constant(30000, 1));
    // Two pairs of 30000 and -30000 cancel out, which leaves the fifth effect whole.
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int>{30000}));
    for (unsigned id = 1; id <= 3; ++id) mixer.play(id, Constant(-20000, 1));
    // The sum is -60000. Wrapped to 16 bits it would come out as 5536.
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int>{-32768}));
}

TEST(Mixer, AFullSetOfChannelsDropsTheNextEffectAndStopReachesOnlyItsOwnId) {
    Mixer mixer;
    for (unsigned id = 1; id <= Mixer::kEffectChannels; ++id) ASSERT_TRUE(mixer.play(id, Constant(1, 100)));
    EXPECT_FALSE(mixer.play(99, Constant(1, 100)));
    EXPECT_FALSE(mixer.isPlaying(99));

    mixer.stop(3);
    EXPECT_FALSE(mixer.isPlaying(3));
    EXPECT_TRUE(mixer.isPlaying(4));
    EXPECT_TRUE(mixer.play(100, Constant(1, 100))) << "the stopped channel is free again";
    mixer.stop(3);  // an old id never reaches the sound that took its channel
    EXPECT_TRUE(mixer.isPlaying(100));
    // Every channel is busy again with a 1 in it, so the sum is the number of channels. It changes
    // if kEffectChannels does.
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int>{16}));
}

TEST(Mixer, PausedEffectsHoldTheirPlaceAndMusicGoesOn) {
    Mixer mixer;
    auto ramp = std::make_shared<Pcm>();
    for (std::int16_t v : {10, 20, 30}) ramp->samples.insert(ramp->samples.end(), {v, v});
    mixer.play(1, ramp);
    mixer.startMusic(std::make_unique<Ramp>(100), true);
    // The effect's 10 and the music's 1.
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int>{11}));
    mixer.setEffectsPaused(true);
    // A paused effect does not count as playing, though it keeps its channel and its place.
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int>{2, 3}));
    mixer.setEffectsPaused(false);
    EXPECT_TRUE(mixer.isPlaying(1));
    // The effect goes on at 20 and 30, while the music has moved on to 4 and 5.
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int>{24, 35}));
}

TEST(Mixer, MusicLoopsWithoutAGapOrEndsAndPausesWhereItIs) {
    Mixer mixer;
    mixer.startMusic(std::make_unique<Ramp>(3), true);
    // One call passes the end of the music twice, so the loop has to be joined inside a mix.
    EXPECT_EQ(Mix(mixer, 7), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    mixer.setMusicPaused(true);
    EXPECT_FALSE(mixer.isMusicPlaying());
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int>{0, 0}));
    mixer.setMusicPaused(false);
    // The last value heard was 1, and the two silent frames did not use up any music.
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int>{2, 3}));

    mixer.startMusic(std::make_unique<Ramp>(2), false);
    EXPECT_TRUE(mixer.isMusicPlaying());
    EXPECT_EQ(Mix(mixer, 4), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_FALSE(mixer.isMusicPlaying()) << "music that is not looped ends";

    // A read of 0 frames followed by a rewind that succeeds could repeat for ever, so the mixer
    // has to notice that nothing came.
    mixer.startMusic(std::make_unique<Ramp>(0), true);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int>{0, 0})) << "an empty loop ends instead of spinning";
    EXPECT_FALSE(mixer.isMusicPlaying());
}

TEST(Mixer, MusicVolumeScalesTheMusicAlone) {
    Mixer mixer;
    mixer.startMusic(std::make_unique<Ramp>(100), true);
    mixer.setMusicVolume(0.5f);
    mixer.play(1, Constant(100, 2));
    // The effect keeps its full 100. The music's 1 and 2 become 0.5 and 1, and the half is lost in
    // the whole sample.
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int>{100, 101}));
    auto stopped = mixer.stopMusic();
    EXPECT_NE(stopped, nullptr) << "the stopped music is handed back to be freed";
    EXPECT_FALSE(mixer.isMusicPlaying());
}

}  // namespace
