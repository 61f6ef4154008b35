#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MiniJson.h"
#include "MorvaRun.h"

#include <stb/stb_image.h>

// A real window under a window manager, resized and sent fullscreen and back: every picture keeps
// the design's shape, measured on level 1-1's round planet in the screenshots.

using namespace taps;

namespace {

// Level 1-1's planet: centre and radius in design units.
constexpr float kPlanetX = 550, kPlanetY = 240, kPlanetRadius = 50;

struct Radii {
    double left = 0, up = 0, down = 0;
};

// The planet's extent from its centre to the left, up and down (the friendly ship circles it on the
// right), in pixels, in a screenshot of a frame that shows the whole design (show-all).
Radii MeasurePlanet(const std::string& file, int frameWidth, int frameHeight) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    EXPECT_NE(pixels, nullptr) << file;
    if (!pixels) return {};
    EXPECT_EQ(w, frameWidth);
    EXPECT_EQ(h, frameHeight);
    const double scale = std::min(w / 960.0, h / 540.0);
    const double cx = (w - 960 * scale) / 2 + kPlanetX * scale;
    const double cy = h - ((h - 540 * scale) / 2 + kPlanetY * scale);  // rows run down
    // The planet's edge is a bright rim, brighter than the sky around it (its shaded side is
    // nearly as dark as the sky, so the rim, not the body, marks where it ends): the farthest
    // bright pixel out to a quarter beyond the radius the design gives.
    auto bright = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        const unsigned char* p = pixels + 4 * (std::size_t(y) * w + x);
        return p[0] + p[1] + p[2] > 260;
    };
    const int limit = int(kPlanetRadius * scale * 1.25);
    auto reach = [&](int dx, int dy) {
        int farthest = 0;
        for (int i = 1; i <= limit; ++i)
            if (bright(int(cx) + dx * i, int(cy) + dy * i)) farthest = i;
        return double(farthest);
    };
    Radii r{reach(-1, 0), reach(0, -1), reach(0, 1)};
    stbi_image_free(pixels);
    return r;
}

TEST(WindowResize, APlanetStaysRoundThroughAResizeAndFullscreenAndBack) {
    if (!MorvaRun::canRunInWindow()) GTEST_SKIP() << "needs xvfb-run and evilwm (scripts/install-deps)";
    MorvaRun run("window_resize");
    const std::string script = std::string("wait 1\n") + "tap " + kStartButton + "\nwait 1.2\n" + "tap " +
                               kFrontChapter + "\nwait 1.2\n" + "tap " + kLevelOne + "\nwait 1.2\n" + "tap " +
                               kStoryPicture + "\nwait 3.5\n"
                               "state start.json\n"
                               "resize 800 800\nwait 0.5\nscreenshot square.png\nstate square.json\n"
                               "key f11\nwait 0.5\nscreenshot full.png\nstate full.json\n"
                               "key f11\nwait 0.5\nscreenshot back.png\nstate back.json\nquit\n";
    ASSERT_EQ(run.runInWindow(script), 0) << run.errors();

    struct Shot {
        const char* name;
        int width, height;  // the frame the window system gave
    };
    auto start = run.state("start.json");
    ASSERT_TRUE(start);
    EXPECT_EQ((*start)["scene"].asInt(), 7);
    EXPECT_EQ((*start)["frame"]["width"].asInt(), 960);
    for (Shot shot : {Shot{"square", 800, 800}, Shot{"full", 1280, 1024}, Shot{"back", 800, 800}}) {
        SCOPED_TRACE(shot.name);
        auto state = run.state(std::string(shot.name) + ".json");
        ASSERT_TRUE(state);
        ASSERT_EQ((*state)["frame"]["width"].asInt(), shot.width);
        ASSERT_EQ((*state)["frame"]["height"].asInt(), shot.height);
        EXPECT_TRUE((*state)["border"].flag) << "a frame squarer than the design gets the border bands";
        const Radii r = MeasurePlanet(run.file(std::string(shot.name) + ".png").string(), shot.width, shot.height);
        const double expected = kPlanetRadius * std::min(shot.width / 960.0, shot.height / 540.0);
        EXPECT_NEAR(r.left, expected, expected * 0.12);
        EXPECT_NEAR(r.up, r.left, r.left * 0.08) << "stretched: the planet is no longer round";
        EXPECT_NEAR(r.down, r.left, r.left * 0.08) << "stretched: the planet is no longer round";
    }
}

}  // namespace
