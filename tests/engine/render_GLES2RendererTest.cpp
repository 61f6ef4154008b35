/*
 * Draws with the GLES2 renderer into an offscreen window and reads the frame back to check single
 * pixels, draw-call counts and GL texture names. The fixture opens a frame on a new renderer for
 * each test, while the window and its context are shared by the whole process. A test submits
 * quads or primitives and then samples them through at(), which turns design coordinates into an
 * offset in the frame's bytes. Without a GLES2 context the tests are skipped. The later tests also
 * cover lost contexts, pictures reloaded from files, screenshots and line widths.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/render/DrawPrimitives.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "render_OffscreenWindow.h"

using namespace engine;

namespace {

// The frame and the design area are the same size here, so one design unit is one pixel.
constexpr int kWidth = kOffscreenWidth;
constexpr int kHeight = kOffscreenHeight;

struct Pixel {
    int r, g, b;
};

// Builds w × h identical RGBA pixels, so a 4 × 4 texture holds 64 bytes. The caller owns the
// returned reference and must release it.
Texture* solidTexture(const char* key, int w, int h, Color4B c) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return new Texture(key, w, h, std::move(rgba));
}

// The v coordinate is 0 at the top corners and 1 at the bottom, because the first row of texture
// data is the top of the picture while design y grows upwards. The default colour leaves the
// texture's own colours unchanged.
Quad quad(Rect r, Color4B color = {}) {
    Quad q;
    q.bl = {{r.minX(), r.minY()}, 0, 1, color};
    q.br = {{r.maxX(), r.minY()}, 1, 1, color};
    q.tl = {{r.minX(), r.maxY()}, 0, 0, color};
    q.tr = {{r.maxX(), r.maxY()}, 1, 0, color};
    return q;
}

class GLES2RendererTest : public ::testing::Test {
protected:
    // Borrowed: offscreenWindow keeps it for the life of the process, so TearDown must not delete
    // it. The renderer and the white texture belong to the single test.
    SdlWindow* window = nullptr;
    std::unique_ptr<GLES2Renderer> renderer;
    Texture* white = nullptr;

    void SetUp() override {
        std::string whyNoWindow;
        window = offscreenWindow(&whyNoWindow);
        // The skip returns from SetUp with renderer and white still null. TearDown runs all the
        // same, which is why it checks white first.
        if (!window) GTEST_SKIP() << "no offscreen GLES2 context: " << whyNoWindow;
        renderer = std::make_unique<GLES2Renderer>();
        renderer->setDesignSize({kWidth, kHeight});
        renderer->setViewport({0, 0, kWidth, kHeight});
        Renderer::setCurrent(renderer.get());
        DrawPrimitives::initialize();
        white = solidTexture("white", 2, 2, {255, 255, 255, 255});
        renderer->beginFrame();
    }
    void TearDown() override {
        // Released while the renderer still exists, since letting go of a texture also frees its
        // GL name.
        if (white) white->release();
        Renderer::setCurrent(nullptr);
        renderer.reset();
    }

    // Design coordinates, y up.
    Pixel at(int x, int y) {
        EXPECT_TRUE(renderer->lastError().empty()) << renderer->lastError();
        auto frame = window->readFrame();
        // Frame rows run from the top and design y from the bottom, so y is flipped. For at(40,
        // 25) the row is 80 - 1 - 25 = 54 and the offset (54 × 120 + 40) × 4 = 26080.
        std::size_t i = (std::size_t(kHeight - 1 - y) * kWidth + std::size_t(x)) * 4;
        return {frame[i], frame[i + 1], frame[i + 2]};
    }
};

// A macro, so that a failure is reported at the line of the test that used it. The argument is
// evaluated once, which matters because at() reads back the whole frame. The tolerance of 2 leaves
// room for rounding in the blend.
#define EXPECT_PIXEL(pixel, R, G, B)            \
    do {                                        \
        Pixel p_ = (pixel);                     \
        EXPECT_NEAR(p_.r, R, 2);                \
        EXPECT_NEAR(p_.g, G, 2);                \
        EXPECT_NEAR(p_.b, B, 2);                \
    } while (0)

TEST_F(GLES2RendererTest, SpriteQuadShowsItsColourWhereItIsAndNowhereElse) {
    Texture* red = solidTexture("red", 4, 4, {255, 0, 0, 255});
    // Position, then size: the quad covers x 20 to 60 and y 10 to 40. The probes at (21, 11), (18,
    // 25) and (40, 42) lie just inside or just outside those edges.
    const Quad q = quad({20, 10, 40, 30});
    renderer->drawQuads(*red, {&q, 1}, BlendMode::Alpha);
    EXPECT_NE(red->glName(), 0u);

    EXPECT_PIXEL(at(40, 25), 255, 0, 0);
    EXPECT_PIXEL(at(21, 11), 255, 0, 0);
    EXPECT_PIXEL(at(18, 25), 0, 0, 0);
    EXPECT_PIXEL(at(40, 42), 0, 0, 0);
    EXPECT_PIXEL(at(100, 70), 0, 0, 0);
    red->release();
}

TEST_F(GLES2RendererTest, TextureTopRowIsDrawnAtTheQuadsTopAndVertexColourTints) {
    // 4 × 4: the upper two rows green, the lower two blue.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            rgba.insert(rgba.end(), {0, std::uint8_t(y < 2 ? 255 : 0), std::uint8_t(y < 2 ? 0 : 255), 255});
    Texture* split = new Texture("split", 4, 4, std::move(rgba));
    // Four texels over 40 units make 10 units each, so green should fill y 20 to 40 and blue y 0
    // to 20. An upside-down upload or v coordinate would swap the two.
    const Quad q = quad({0, 0, 40, 40});
    renderer->drawQuads(*split, {&q, 1}, BlendMode::Alpha);
    EXPECT_PIXEL(at(20, 35), 0, 255, 0);
    EXPECT_PIXEL(at(20, 5), 0, 0, 255);

    // White multiplied by the vertex colour gives the vertex colour itself, so the pixel shows the
    // tint alone.
    const Quad tinted = quad({60, 0, 40, 40}, {255, 128, 0, 255});
    renderer->drawQuads(*white, {&tinted, 1}, BlendMode::Alpha);
    EXPECT_PIXEL(at(80, 20), 255, 128, 0);
    split->release();
}

TEST_F(GLES2RendererTest, ManyQuadsOfOneTextureAreOneDrawCall) {
    std::vector<Quad> quads;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 12; ++col)
            quads.push_back(quad({float(col * 10), float(row * 10), 5, 5}, {0, 255, 255, 255}));
    // 96 squares of 5 units, spaced 10 apart, go over in a single call. The last one spans x 110
    // to 115 and y 70 to 75, so (112, 72) is inside it, while (7, 7) falls in a gap.
    renderer->drawQuads(*white, quads, BlendMode::Alpha);
    EXPECT_EQ(renderer->drawCallsThisFrame(), 1);

    EXPECT_PIXEL(at(2, 2), 0, 255, 255);
    EXPECT_PIXEL(at(112, 72), 0, 255, 255);
    EXPECT_PIXEL(at(7, 7), 0, 0, 0);
    // Ending the frame makes its count available as the last frame's; beginning the next one
    // starts the running count at zero.
    renderer->endFrame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
    renderer->beginFrame();
    EXPECT_EQ(renderer->drawCallsThisFrame(), 0);
}

TEST_F(GLES2RendererTest, AdditiveIsBrighterThanAlphaOverTheSameGround) {
    const Quad ground = quad({0, 0, 120, 80}, {100, 100, 100, 255});
    renderer->drawQuads(*white, {&ground, 1}, BlendMode::Alpha);
    // Both halves get the same source colour, so only the blend mode can make them differ. Alpha
    // 128 is 128/255, about 0.502, which gives roughly 150.2 and 200.4, well within the tolerance
    // of 3.
    const Quad left = quad({0, 0, 60, 80}, {200, 200, 200, 128});
    const Quad right = quad({60, 0, 60, 80}, {200, 200, 200, 128});
    renderer->drawQuads(*white, {&left, 1}, BlendMode::Alpha);
    renderer->drawQuads(*white, {&right, 1}, BlendMode::Additive);

    Pixel alpha = at(30, 40), additive = at(90, 40);
    EXPECT_NEAR(alpha.r, 150, 3);     // 100 + (200 − 100) × 0.5
    EXPECT_NEAR(additive.r, 200, 3);  // 100 + 200 × 0.5
    EXPECT_GT(additive.r, alpha.r);
}

TEST_F(GLES2RendererTest, ViewportLimitsTheDrawAndSqueezesTheDesignIntoIt) {
    // Upper band, as the letterbox bands use: the whole design area lands in the top 20 rows.
    renderer->setViewport({0, 60, kWidth, 20});
    EXPECT_EQ(renderer->viewport(), (RectI{0, 60, kWidth, 20}));
    const Quad all = quad({0, 0, 120, 80}, {255, 0, 255, 255});
    renderer->drawQuads(*white, {&all, 1}, BlendMode::Alpha);

    // The 80 design units are squeezed into 20 pixels, four to one, starting at y 60. Pixel y 70
    // therefore shows design y (70 - 60) × 4 = 40, and the two probes below y 60 must stay black
    // although the quad covers the whole design area.
    EXPECT_PIXEL(at(60, 70), 255, 0, 255);
    EXPECT_PIXEL(at(5, 61), 255, 0, 255);
    EXPECT_PIXEL(at(60, 55), 0, 0, 0);
    EXPECT_PIXEL(at(60, 10), 0, 0, 0);
}

TEST_F(GLES2RendererTest, PrimitivesDrawWhereExpected) {
    // Three units wide around y 10, the line reaches to about y 11.5, so the probe at y 16 is
    // clear of it.
    DrawPrimitives::setLineWidth(3);
    DrawPrimitives::setDrawColor(1, 1, 1, 1);
    DrawPrimitives::drawLine({10, 10}, {110, 10});
    DrawPrimitives::drawCircle({60, 45}, 25, 0, 64, false);

    EXPECT_PIXEL(at(60, 10), 255, 255, 255);
    EXPECT_PIXEL(at(60, 16), 0, 0, 0);
    EXPECT_PIXEL(at(85, 45), 255, 255, 255);  // right of the ring
    EXPECT_PIXEL(at(60, 70), 255, 255, 255);  // top of the ring
    EXPECT_PIXEL(at(60, 45), 0, 0, 0);        // the middle stays empty
    // The line and the circle cost one draw call each, unlike quads handed over together.
    EXPECT_EQ(renderer->drawCallsThisFrame(), 2);
}

TEST_F(GLES2RendererTest, SeparateSegmentsLeaveTheGapsEmpty) {
    // The points are taken in pairs, giving dashes from x 10 to 30 and from 60 to 80. Joined up as
    // a strip, they would also light x 45.
    const Vec2 dashes[4] = {{10, 40}, {30, 40}, {60, 40}, {80, 40}};
    DrawPrimitives::setLineWidth(3);
    DrawPrimitives::drawLines(dashes, 4);
    EXPECT_PIXEL(at(20, 40), 255, 255, 255);
    EXPECT_PIXEL(at(45, 40), 0, 0, 0);
    EXPECT_PIXEL(at(70, 40), 255, 255, 255);
    EXPECT_EQ(renderer->drawCallsThisFrame(), 1);
}

TEST_F(GLES2RendererTest, SolidRectBlendsAndFollowsTheTransform) {
    const Quad ground = quad({0, 0, 120, 80}, {200, 200, 200, 255});
    renderer->drawQuads(*white, {&ground, 1}, BlendMode::Alpha);
    // A shift of 60 units in x. The ground was drawn before it and stays put, while the rectangle
    // lands on x 60 to 90. Half-transparent black over 200 gives 100 there, and (15, 15), where
    // the rectangle would be without the shift, keeps 200.
    renderer->setTransform({1, 0, 0, 1, 60, 0});
    DrawPrimitives::drawSolidRect({0, 0}, {30, 30}, {0, 0, 0, 0.5f});

    EXPECT_PIXEL(at(75, 15), 100, 100, 100);
    EXPECT_PIXEL(at(15, 15), 200, 200, 200);
    EXPECT_PIXEL(at(75, 45), 200, 200, 200);
}

TEST_F(GLES2RendererTest, AfterALostContextTexturesAndShadersComeBack) {
    Texture* red = solidTexture("red", 2, 2, {255, 0, 0, 255});
    const Quad q = quad({0, 0, 60, 80});
    renderer->drawQuads(*red, {&q, 1}, BlendMode::Alpha);
    unsigned generationBefore = red->glGeneration();

    // Makes the renderer treat its GL objects as gone, although the window's context lives on. The
    // texture still has its pixels, so the next draw can upload it again under a new generation.
    renderer->invalidateDeviceObjects();
    renderer->beginFrame();
    // The new frame starts black, so the red checked further down can only come from the second
    // draw.
    EXPECT_PIXEL(at(30, 40), 0, 0, 0);
    renderer->drawQuads(*red, {&q, 1}, BlendMode::Alpha);
    DrawPrimitives::drawSolidRect({60, 0}, {120, 80}, {0, 0, 1, 1});
    EXPECT_NE(red->glGeneration(), generationBefore);
    EXPECT_PIXEL(at(30, 40), 255, 0, 0);
    EXPECT_PIXEL(at(90, 40), 0, 0, 255);
    red->release();
}

// A picture read from a file is held once: GL has it, the CPU copy goes. After a lost context it
// is read from the file again; if the file is gone by then, it is simply not drawn.
TEST_F(GLES2RendererTest, FilePicturesAreHeldByGlAloneAndReadAgainAfterALostContext) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("morva-gl-picture-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string previousAssets = FileUtils::instance().assetsPath();
    FileUtils::instance().setAssetsPath(dir.string());
    const std::vector<std::uint8_t> green = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    // Stored scrambled, as the game's pictures are: reading it again must go through the hook too.
    ASSERT_TRUE(writePngFile((dir / "green.png").string(), 2, 2, green));
    {
        std::ifstream in(dir / "green.png", std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        // XOR with the same byte undoes itself: the first PNG byte 0x89 becomes 0xD3 on disk and
        // 0x89 again in the hook. Without the hook the file has no valid PNG signature, so a
        // correct picture proves the hook ran.
        for (auto& b : bytes) b = char(b ^ 0x5A);
        std::ofstream(dir / "green.png", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    TextureCache& cache = TextureCache::instance();
    cache.setImageBytesHook([](std::uint8_t* data, int length) {
        for (int i = 0; i < length; ++i) data[i] ^= 0x5A;
    });
    Texture* picture = cache.addImage("green.png");
    ASSERT_NE(picture, nullptr) << cache.lastError();
    EXPECT_NE(picture->glName(), 0u);  // handed to GL as it was loaded
    EXPECT_TRUE(picture->pixels().empty());
    const Quad q = quad({0, 0, 40, 40});
    renderer->drawQuads(*picture, {&q, 1}, BlendMode::Alpha);
    EXPECT_PIXEL(at(20, 20), 0, 255, 0);

    // Made from pixels alone: nothing to read again from, so the copy stays.
    renderer->drawQuads(*white, {&q, 1}, BlendMode::Alpha);
    // 2 × 2 pixels of 4 bytes are 16 bytes, the full copy.
    EXPECT_EQ(white->pixels().size(), 16u);

    renderer->invalidateDeviceObjects();
    renderer->beginFrame();
    // The CPU copy is gone, so this draw has to read and unscramble the file again, and drop the
    // new copy after the upload.
    renderer->drawQuads(*picture, {&q, 1}, BlendMode::Alpha);
    EXPECT_PIXEL(at(20, 20), 0, 255, 0);
    EXPECT_TRUE(picture->pixels().empty());

    // Deleted before the objects are invalidated, so the next draw finds nothing to reload and
    // leaves the frame black.
    fs::remove(dir / "green.png");
    renderer->invalidateDeviceObjects();
    renderer->beginFrame();
    renderer->drawQuads(*picture, {&q, 1}, BlendMode::Alpha);
    EXPECT_PIXEL(at(20, 20), 0, 0, 0);
    EXPECT_TRUE(picture->pixels().empty());

    // The cache, its hook and the assets path are shared by the process, so they are put back for
    // later tests. The picture came from the cache and is let go here, with no release of its own.
    cache.removeAllTextures();
    cache.setImageBytesHook(nullptr);
    FileUtils::instance().setAssetsPath(previousAssets);
    fs::remove_all(dir);
}

TEST_F(GLES2RendererTest, ReleasingATextureFreesItsGlName) {
    Texture* red = solidTexture("red", 2, 2, {255, 0, 0, 255});
    const Quad q = quad({0, 0, 10, 10});
    renderer->drawQuads(*red, {&q, 1}, BlendMode::Alpha);
    // Copied out first, because the release below drops the only reference and the texture can't
    // be asked afterwards.
    GLuint name = red->glName();
    ASSERT_TRUE(glIsTexture(name));
    red->release();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(GLES2RendererTest, ScreenshotIsThePictureTheRightWayUp) {
    // Fills the upper half, y 40 to 80, so an image written upside down would have its red rows at
    // the bottom.
    const Quad top = quad({0, 40, 120, 40}, {255, 0, 0, 255});
    renderer->drawQuads(*white, {&top, 1}, BlendMode::Alpha);
    auto path = std::filesystem::temp_directory_path() /
                ("morva-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(window->writeScreenshot(path.string(), &error)) << error;

    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(path);
    auto image = decodeImage(bytes);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);
    // Points at the four RGBA bytes of a pixel; unlike at(), it counts rows from the top of the
    // image.
    auto pixel = [&](int x, int row) { return &image->rgba[(std::size_t(row) * kWidth + x) * 4]; };
    EXPECT_EQ(pixel(5, 0)[0], 255);
    EXPECT_EQ(pixel(5, kHeight - 1)[0], 0);
    EXPECT_EQ(pixel(5, kHeight - 1)[3], 255);

    // The directory doesn't exist, so writing must fail and the error must name the file.
    EXPECT_FALSE(window->writeScreenshot((path.parent_path() / "no-such-dir" / "shot.png").string(), &error));
    EXPECT_NE(error.find("shot.png"), std::string::npos);
}

}  // namespace

namespace {

// Lit rows of one column: how thick a horizontal line came out, in frame pixels.
int LitRows(const std::vector<std::uint8_t>& frame, int column) {
    // Looks at the red byte only, and each comparison adds 0 or 1. The column is in frame pixels,
    // not design units.
    int lit = 0;
    for (int row = 0; row < kHeight; ++row) lit += frame[(std::size_t(row) * kWidth + std::size_t(column)) * 4] > 128;
    return lit;
}

}  // namespace

TEST_F(GLES2RendererTest, LineWidthsAreDesignUnitsAndNeverThinnerThanTheThinnestLine) {
    // A design half the frame's size: two pixels a unit.
    renderer->setDesignSize({kWidth / 2.0f, kHeight / 2.0f});
    DrawPrimitives::setDrawColor(1, 1, 1, 1);
    DrawPrimitives::setLineWidth(3);
    DrawPrimitives::drawLine({5, 10}, {55, 10});
    // 3 units × 2 pixels are 6 rows. The line runs from frame x 10 to 110, so column 60 crosses it
    // away from its ends.
    EXPECT_EQ(LitRows(window->readFrame(), 60), 6);

    // A hair's width on a dense screen: one window pixel, four frame pixels.
    renderer->beginFrame();
    renderer->setThinnestLine(4);
    // 0.1 units would be 0.2 pixels, so the minimum takes over. It counts in frame pixels and
    // isn't scaled by the design: 4 gives 4 rows, not 8.
    DrawPrimitives::setLineWidth(0.1f);
    DrawPrimitives::drawLine({5, 10}, {55, 10});
    EXPECT_EQ(LitRows(window->readFrame(), 60), 4);
}
