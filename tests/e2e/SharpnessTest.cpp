#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "MorvaRun.h"

#include <stb/stb_image.h>

// Pictures stay as crisp at every frame size as the 1× pictures are at 960 × 540: the main menu,
// level 1-1 and its summary rendered at three sizes, their edges measured in the screenshots.

using namespace taps;

namespace {

// A rectangle of the design (units, origin bottom-left) that holds an edge worth measuring.
struct Area {
    const char* what;
    float x0, y0, x1, y1;
};

// The title's letters and the planet's rim on the main menu; level 1-1's planet; the summary's
// title.
constexpr Area kMenuAreas[] = {{"main menu title", 170, 180, 730, 380}, {"main menu planet", 690, 250, 790, 390}};
constexpr Area kPlayAreas[] = {{"level 1-1 planet", 490, 180, 610, 300}};
constexpr Area kSummaryAreas[] = {{"summary title", 340, 265, 620, 360}};

// The screenshot's luminance, rows from the top.
struct Luminance {
    int width = 0, height = 0;
    std::vector<float> value;
    float at(int x, int y) const { return value[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

Luminance Load(const std::string& file) {
    Luminance l;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &l.width, &l.height, &channels, 4);
    EXPECT_NE(pixels, nullptr) << file;
    if (!pixels) return l;
    l.value.resize(std::size_t(l.width) * std::size_t(l.height));
    for (std::size_t i = 0; i < l.value.size(); ++i)
        l.value[i] = 0.299f * pixels[4 * i] + 0.587f * pixels[4 * i + 1] + 0.114f * pixels[4 * i + 2];
    stbi_image_free(pixels);
    return l;
}

// The mean gradient magnitude (luminance per frame pixel) along the area's edges: the steepest
// pixels, as many as an edge one pixel wide covers. That is 5 % of the area's pixels at one
// pixel per unit, and grows with the frame's scale (an edge grows in length, not in width):
// a picture magnified twice spreads each edge over two pixels at half the slope.
double EdgeSharpness(const Luminance& l, const Area& a) {
    const double scale = l.width / 960.0;
    const int x0 = int(a.x0 * scale), x1 = int(a.x1 * scale);
    const int y0 = int((540 - a.y1) * scale), y1 = int((540 - a.y0) * scale);
    std::vector<float> gradients;
    for (int y = std::max(y0, 1); y < std::min(y1, l.height - 1); ++y)
        for (int x = std::max(x0, 1); x < std::min(x1, l.width - 1); ++x) {
            const float gx = (l.at(x + 1, y) - l.at(x - 1, y)) / 2, gy = (l.at(x, y + 1) - l.at(x, y - 1)) / 2;
            gradients.push_back(std::sqrt(gx * gx + gy * gy));
        }
    const double unitsArea = double(a.x1 - a.x0) * double(a.y1 - a.y0);
    const std::size_t count = std::min(gradients.size(), std::size_t(0.05 * unitsArea * scale));
    if (count == 0) return 0;
    std::partial_sort(gradients.begin(), gradients.begin() + long(count), gradients.end(), std::greater<>());
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += gradients[i];
    return sum / double(count);
}

std::string IntoLevelOne() {
    return std::string("tap ") + kStartButton + "\nwait 1.5\ntap " + kFrontChapter + "\nwait 1.5\ntap " + kLevelOne +
           "\nwait 1.2\ntap " + kStoryPicture + "\nwait 3.5\n";
}

// Level 1-1's recorded shot (the aim turned up by 15.9 degrees) at speed x3, flown to the win.
std::string RecordedShot() {
    std::string keys = "tap 185 40\ntap 185 40\n";  // the speed button: x2, x3
    for (int i = 0; i < 15; ++i) keys += "key shift+up\n";
    for (int i = 0; i < 9; ++i) keys += "key up\n";
    return keys + "key space\nticks 100000\n";
}

struct Size {
    int width, height;
};

TEST(Sharpness, EdgesAreAsCrispAtEveryFrameSizeAsThe1xPicturesAt1x) {
    struct Scene {
        const char* shot;
        const Area* areas;
        std::size_t count;
    };
    const Scene scenes[] = {{"menu.png", kMenuAreas, std::size(kMenuAreas)},
                            {"play.png", kPlayAreas, std::size(kPlayAreas)},
                            {"summary.png", kSummaryAreas, std::size(kSummaryAreas)}};
    const std::string script = "wait 1.5\nscreenshot menu.png\n" + IntoLevelOne() + "screenshot play.png\n" +
                               RecordedShot() + "wait 3\nscreenshot summary.png\nstate summary.json\nquit\n";
    const Size sizes[] = {{960, 540}, {1920, 1080}, {2880, 1620}};
    // The three runs side by side: each is a process of its own.
    std::vector<std::unique_ptr<MorvaRun>> runs;
    std::vector<std::future<int>> statuses;
    for (Size size : sizes) {
        runs.push_back(std::make_unique<MorvaRun>("sharpness_" + std::to_string(size.width)));
        statuses.push_back(std::async(std::launch::async, [&run = *runs.back(), &script, size] {
            return run.run(script, {"--size", std::to_string(size.width) + "x" + std::to_string(size.height)});
        }));
    }
    std::vector<std::vector<double>> reference;  // per scene and area, at 960 × 540
    for (std::size_t r = 0; r < std::size(sizes); ++r) {
        const Size size = sizes[r];
        MorvaRun& run = *runs[r];
        SCOPED_TRACE(run.dir().filename().string());
        ASSERT_EQ(statuses[r].get(), 0) << run.errors();
        auto summary = run.state("summary.json");
        ASSERT_TRUE(summary);
        ASSERT_TRUE((*summary)["play"]["panelShown"].flag) << "the level's summary is up";
        for (std::size_t s = 0; s < std::size(scenes); ++s) {
            const Luminance l = Load(run.file(scenes[s].shot).string());
            ASSERT_EQ(l.width, size.width);
            if (reference.size() <= s) reference.emplace_back();
            for (std::size_t i = 0; i < scenes[s].count; ++i) {
                const double sharpness = EdgeSharpness(l, scenes[s].areas[i]);
                if (size.width == 960) {
                    reference[s].push_back(sharpness);
                    continue;
                }
                EXPECT_NEAR(sharpness, reference[s][i], 0.1 * reference[s][i]) << scenes[s].areas[i].what;
            }
        }
    }
}

}  // namespace
