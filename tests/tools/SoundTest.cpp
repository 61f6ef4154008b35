// The generated sounds: Ogg Vorbis at 44.1 kHz, never clipping, music that loops, chimes that rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "art/Sounds.h"
#include "tests/tools/AssetFiles.h"

namespace {

using assettest::LoadSound;
using assettest::Sound;

double Seconds(const Sound& s) { return static_cast<double>(s.samples.size()) / s.rate; }

float Peak(const Sound& s) {
    float peak = 0;
    for (float v : s.samples) peak = std::max(peak, std::fabs(v));
    return peak;
}

TEST(GeneratedSounds, EverySoundIsOggVorbisAt44100AndStaysBelowFullScale) {
    for (const char* file : art::kAllSounds) {
        SCOPED_TRACE(file);
        const Sound s = LoadSound(file);
        EXPECT_EQ(s.rate, 44100);
        EXPECT_GT(Seconds(s), 0.05);
        EXPECT_GT(Peak(s), 0.3) << "too quiet";
        EXPECT_LT(Peak(s), 0.99) << "clips";
    }
}

TEST(GeneratedSounds, EffectsAreShortAndTheMenuMusicIsLong) {
    for (const char* file : art::kAllSounds) {
        if (file == art::kMusicMenu || file == art::kMusicFlight) continue;
        EXPECT_LT(Seconds(LoadSound(file)), 4.0) << file;
    }
    const double menu = Seconds(LoadSound(art::kMusicMenu));
    EXPECT_GE(menu, 20.0);
    EXPECT_LE(menu, 40.0);
}

// A loop clicks when its last sample jumps to its first; the jump must be no bigger than the
// steps the sound takes anyway.
TEST(GeneratedSounds, LoopingSoundsEndWhereTheyStart) {
    for (const char* file : {art::kMusicMenu, art::kMusicFlight}) {
        SCOPED_TRACE(file);
        const Sound s = LoadSound(file);
        ASSERT_GT(s.samples.size(), 1000u);
        float typicalStep = 0;
        for (size_t i = 1; i < s.samples.size(); ++i)
            typicalStep = std::max(typicalStep, std::fabs(s.samples[i] - s.samples[i - 1]));
        const float seam = std::fabs(s.samples.front() - s.samples.back());
        EXPECT_LT(seam, 0.05f);
        EXPECT_LE(seam, typicalStep);
        // No silence at the seam either: the loop does not fade out and in.
        float edge = 0;
        for (size_t i = 0; i < 2205; ++i) edge = std::max({edge, std::fabs(s.samples[i]), std::fabs(s.samples[s.samples.size() - 1 - i])});
        EXPECT_GT(edge, 0.02f);
    }
}

// Pitch from the rate of upward zero crossings over the loud start of a sound.
double PitchHz(const Sound& s) {
    const size_t n = std::min<size_t>(s.samples.size(), s.rate / 5);
    int crossings = 0;
    for (size_t i = 1; i < n; ++i) crossings += s.samples[i - 1] < 0 && s.samples[i] >= 0;
    return crossings * static_cast<double>(s.rate) / n;
}

TEST(GeneratedSounds, StarChimesRiseWithTheStar) {
    const double one = PitchHz(LoadSound(art::kSoundStar[0]));
    const double two = PitchHz(LoadSound(art::kSoundStar[1]));
    const double three = PitchHz(LoadSound(art::kSoundStar[2]));
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
}

TEST(GeneratedSounds, NoTwoSoundsAreTheSame) {
    std::set<std::vector<std::uint8_t>> seen;
    for (const char* file : art::kAllSounds)
        EXPECT_TRUE(seen.insert(assettest::ReadBytes(assettest::AssetsDir() / file)).second) << file;
}

}  // namespace
