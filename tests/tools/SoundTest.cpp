// The generated sounds: Ogg Vorbis at 44.1 kHz, never clipping, music that loops, chimes that rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>
#include <string_view>
#include <vector>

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
        const std::string_view name = file;
        if (name == art::kMusicMenu || name == art::kMusicFlight) continue;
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

// Power spectrum of a sound, summed over Hann-windowed frames of 4096 samples.
struct Spectrum {
    double binHz;
    std::vector<double> power;
    double Share(double fromHz) const {
        double above = 0, all = 0;
        for (size_t k = 1; k < power.size(); ++k) {
            all += power[k];
            if (k * binHz >= fromHz) above += power[k];
        }
        return above / all;
    }
    double CentroidHz() const {
        double weighted = 0, all = 0;
        for (size_t k = 1; k < power.size(); ++k) {
            weighted += power[k] * k * binHz;
            all += power[k];
        }
        return weighted / all;
    }
};

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t j = 0; j < len / 2; ++j, w *= step) {
                const std::complex<double> u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
            }
        }
    }
}

Spectrum SpectrumOf(const Sound& s) {
    constexpr size_t kFrame = 4096;
    Spectrum out{static_cast<double>(s.rate) / kFrame, std::vector<double>(kFrame / 2, 0.0)};
    for (size_t start = 0; start < s.samples.size(); start += kFrame / 2) {
        std::vector<std::complex<double>> a(kFrame);
        for (size_t i = 0; i < kFrame && start + i < s.samples.size(); ++i)
            a[i] = s.samples[start + i] * (0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / kFrame));
        Fft(a);
        for (size_t k = 1; k < kFrame / 2; ++k) out.power[k] += std::norm(a[k]);
    }
    return out;
}

// How long a sound is heard: until its 10 ms peaks stay below 1 % of the loudest.
double SoundingSeconds(const Sound& s) {
    const size_t window = static_cast<size_t>(s.rate / 100);
    std::vector<float> peaks;
    for (size_t i = 0; i + window <= s.samples.size(); i += window) {
        float p = 0;
        for (size_t j = i; j < i + window; ++j) p = std::max(p, std::fabs(s.samples[j]));
        peaks.push_back(p);
    }
    const float loudest = *std::max_element(peaks.begin(), peaks.end());
    size_t last = 0;
    for (size_t i = 0; i < peaks.size(); ++i)
        if (peaks[i] > loudest * 0.01f) last = i;
    return static_cast<double>(last + 1) / 100;
}

// A phone's small speaker plays little below about 300 Hz: a sound whose energy lies down there
// is heard thin or not at all, so every sound keeps a good part of it higher up.
TEST(GeneratedSounds, EverySoundCarriesEnergyWhereAPhoneSpeakerPlays) {
    for (const char* file : art::kAllSounds) {
        SCOPED_TRACE(file);
        EXPECT_GE(SpectrumOf(LoadSound(file)).Share(300), 0.35);
    }
}

// The effects of play can come close together, so each must be told from the others by its
// brightness or by how long it rings (a distance in octaves of centroid plus the log of the ratio of
// sounding times).
TEST(GeneratedSounds, PlayEffectsAreDistinct) {
    const char* effects[] = {art::kSoundButton,       art::kSoundFire,    art::kSoundExplosion, art::kSoundSwallowed,
                             art::kSoundPlanetDamaged, art::kSoundPenalty, art::kSoundWeaponKnock};
    struct Look {
        double centroid, seconds;
    };
    std::vector<Look> looks;
    for (const char* file : effects) {
        const Sound s = LoadSound(file);
        looks.push_back({SpectrumOf(s).CentroidHz(), SoundingSeconds(s)});
    }
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b) {
            const double apart = std::fabs(std::log2(looks[a].centroid / looks[b].centroid)) +
                                 std::fabs(std::log(looks[a].seconds / looks[b].seconds));
            EXPECT_GE(apart, 0.3) << effects[a] << " and " << effects[b] << " sound alike";
        }
}

TEST(GeneratedSounds, NoTwoSoundsAreTheSame) {
    std::set<std::vector<std::uint8_t>> seen;
    for (const char* file : art::kAllSounds)
        EXPECT_TRUE(seen.insert(assettest::ReadBytes(assettest::AssetsDir() / file)).second) << file;
}

}  // namespace
