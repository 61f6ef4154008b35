/*
 * Checks how the view fits the 960 by 540 design area into frames of other shapes, and how it
 * converts points between window and design. The table compares viewport, scale and conversions
 * for each frame and policy; a separate test follows viewports given in design points through to
 * the renderer.
 */
#include "EngineFixture.h"
#include "engine/platform/GLView.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

struct ViewCase {
    const char* name;
    float width, height;  // frame pixels; height ÷ width is the screen's ratio
    ResolutionPolicy policy;
    RectI viewport;
    float scaleX, scaleY;
};

class ViewMapping : public EngineTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    // The view is one shared object that the base fixture does not reset, so its size and policy
    // are put back here for later tests.
    void TearDown() override {
        GLView::instance().setFrameSize(960, 540);
        GLView::instance().setDesignResolutionSize(960, 540, ResolutionPolicy::ShowAll);
        EngineTest::TearDown();
    }
};

TEST_P(ViewMapping, ViewportScaleAndTouchConversion) {
    const ViewCase& c = GetParam();
    GLView& view = GLView::instance();
    view.setFrameSize(c.width, c.height);
    view.setDesignResolutionSize(960, 540, c.policy);
    EXPECT_EQ(view.getViewPortRect(), c.viewport);
    EXPECT_NEAR(view.getScaleX(), c.scaleX, 1e-4);
    EXPECT_NEAR(view.getScaleY(), c.scaleY, 1e-4);
    EXPECT_EQ(view.getVisibleSize(), (Size{960, 540}));

    // The design area's corners and centre, from window pixels (y down) and back.
    const Vec2 points[] = {{0, 0}, {960, 540}, {480, 270}, {100, 400}};
    for (Vec2 design : points) {
        Vec2 window = view.designToWindow(design);
        Vec2 back = view.windowToDesign(window.x, window.y);
        EXPECT_NEAR(back.x, design.x, 1e-3);
        EXPECT_NEAR(back.y, design.y, 1e-3);
    }
    Vec2 bottomLeft = view.designToWindow({0, 0});
    EXPECT_NEAR(bottomLeft.x, c.viewport.x, 0.5);
    // The viewport's y counts up from the bottom while window pixels count down from the top, so
    // with a frame 768 high and a viewport at 96 the design's bottom edge is window row 672. The
    // half pixel allows for viewports rounded to whole pixels.
    EXPECT_NEAR(bottomLeft.y, c.height - c.viewport.y, 0.5);
    // The window's top-left pixel is above the design area in a letterbox.
    Vec2 topLeft = view.windowToDesign(0, 0);
    EXPECT_NEAR(topLeft.y, 540 + c.viewport.y / c.scaleY, 0.5);
}

// ShowAll uses the smaller of the two ratios and centres the rest: 1000 by 680 gives 1000 / 960, a
// height of 562.5 rounded to 563, and a bar of 58.75 rounded to 59. ExactFit fills the frame, with
// a separate scale for each axis.
INSTANTIATE_TEST_SUITE_P(
    Table, ViewMapping,
    ::testing::Values(
        ViewCase{"Ratio075ShowAll", 1024, 768, ResolutionPolicy::ShowAll, {0, 96, 1024, 576},
                 1024 / 960.0f, 1024 / 960.0f},
        ViewCase{"Ratio068ShowAll", 1000, 680, ResolutionPolicy::ShowAll, {0, 59, 1000, 563},
                 1000 / 960.0f, 1000 / 960.0f},
        ViewCase{"Ratio0625ShowAll", 1280, 800, ResolutionPolicy::ShowAll, {0, 40, 1280, 720},
                 1280 / 960.0f, 1280 / 960.0f},
        ViewCase{"Ratio0625ExactFit", 1280, 800, ResolutionPolicy::ExactFit, {0, 0, 1280, 800},
                 1280 / 960.0f, 800 / 540.0f},
        ViewCase{"Ratio075ExactFit", 1024, 768, ResolutionPolicy::ExactFit, {0, 0, 1024, 768},
                 1024 / 960.0f, 768 / 540.0f},
        ViewCase{"WiderThanDesignShowAll", 2400, 1080, ResolutionPolicy::ShowAll,
                 {240, 0, 1920, 1080}, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ViewportsInPointsLandInsideTheLetterboxAndTheDirectorRestoresTheDesignArea) {
    GLView& view = GLView::instance();
    view.setFrameSize(1024, 768);
    view.setDesignResolutionSize(960, 540, ResolutionPolicy::ShowAll);
    // The fixture's SetUp leaves the director without a view, so it must be given one before
    // mainLoop can restore the design area.
    Director::instance().setOpenGLView(&view);
    view.setViewPortInPoints(0, 0, 960, 100);
    // 100 points at a scale of 1024 / 960 are 106.7 pixels, rounded to 107, and the origin moves
    // up by the 96 pixel bar.
    EXPECT_EQ(renderer.viewport(), (RectI{0, 96, 1024, 107}));
    Director::instance().mainLoop(enginetest::kFrame);
    EXPECT_EQ(renderer.viewport(), (RectI{0, 96, 1024, 576}));
    view.setFrameSize(960, 540);
}

}  // namespace
