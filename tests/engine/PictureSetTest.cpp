// Picture sets by density: which set a frame takes, where the cache finds a set's files, and a
// switch that moves the pictures over without moving a sprite.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/platform/GLView.h"
#include "engine/render/PictureSet.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

TEST(PictureSetChoice, TakesTheSmallestSetMagnifiedLessThanOneAndAHalfTimesWithinTheHostsSets) {
    struct Case {
        float pixelScale;
        int smallest, largest;
        int set;
    };
    // A browser's page that downloaded only the 2x set keeps it however small the frame.
    for (Case c : {Case{0.5f, 1, 3, 1}, Case{1.0f, 1, 3, 1}, Case{1.49f, 1, 3, 1}, Case{1.5f, 1, 3, 2},
                   Case{2.0f, 1, 3, 2}, Case{2.99f, 1, 3, 2}, Case{3.0f, 1, 3, 3}, Case{6.0f, 1, 3, 3},
                   Case{4.0f, 1, 2, 2}, Case{2.0f, 1, 1, 1}, Case{9.0f, 1, 5, 3}, Case{0.5f, 2, 2, 2},
                   Case{1.0f, 2, 2, 2}, Case{4.0f, 2, 2, 2}}) {
        EXPECT_EQ(ChoosePictureSet(c.pixelScale, {c.smallest, c.largest}), c.set)
            << c.pixelScale << " in " << c.smallest << ".." << c.largest;
    }
    // The 1x pictures lie in the assets directory itself, so their set adds nothing to the path.
    EXPECT_EQ(PictureSetFolder(1), "");
    EXPECT_EQ(PictureSetFolder(2), "2x/");
}

// Adds the folders of the denser sets to the engine fixture, with helpers to write a picture in
// two densities and to run a switch to its end. The cache and the view are shared by the whole
// process, so whatever a test changes on them has to be put back.
class PictureSetTest : public EngineTest {
protected:
    TextureCache& cache = TextureCache::instance();

    void SetUp() override {
        // The base makes the private assets directory, so it has to run before the folders are
        // created inside it.
        EngineTest::SetUp();
        std::filesystem::create_directories(assets / "2x");
        std::filesystem::create_directories(assets / "3x");
    }
    void TearDown() override {
        GLView::instance().setFrameSize(kDesignSize.width, kDesignSize.height);
        EngineTest::TearDown();
        // The base has emptied the cache by now, so the set goes back to 1 with no texture left to
        // move.
        cache.usePictureSet(1);
    }

    // The same picture in two sets: 1× of `units`, 2× of twice the texels.
    void writeBoth(const std::string& name, int width, int height) {
        // Red for 1x and green for 2x, so a single texel tells which file a texture came from.
        writePicture(name, width, height, {255, 0, 0, 255});
        writePicture("2x/" + name, width * 2, height * 2, {0, 255, 0, 255});
    }

    // Runs the switch to its end (its pictures decode on another thread).
    void finishSwitch() {
        // Each call may move the switch forward and returns false once nothing is left to do. The
        // limit on calls makes a stuck switch fail the checks that follow instead of hanging the
        // run.
        for (int call = 0; call < kMostCalls && cache.advancePictureSetSwitch(); ++call) Pause();
    }
    static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
    // Enough for a few small pictures to decode on a loaded machine.
    static constexpr int kMostCalls = 5000;
};

TEST_F(PictureSetTest, ASetsFileGivesDenserTexelsOverTheSameUnitsAndAMissingOneFallsBackTo1x) {
    writeBoth("atlas.png", 8, 4);
    writePicture("only1x.png", 5, 3);
    // At 2 texels a unit, 5 texels would be 2.5 units wide, so this file is refused and the error
    // names it.
    writePicture("2x/odd.png", 5, 3);  // not a whole number of texels a unit
    // Chosen before anything is loaded, so each picture is looked for in the 2x folder first.
    cache.usePictureSet(2);

    Texture* atlas = cache.addImage("atlas.png");
    ASSERT_NE(atlas, nullptr) << cache.lastError();
    EXPECT_EQ(atlas->texelScale(), 2);
    EXPECT_EQ(atlas->pixelsWide(), 16);
    // 16 by 8 texels at 2 a unit cover the same 8 by 4 units as the 1x file.
    EXPECT_EQ(atlas->contentSize(), Size(8, 4));
    EXPECT_EQ(atlas->pixels()[1], 255) << "the 2x file's texels (green)";

    Texture* only = cache.addImage("only1x.png");
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->texelScale(), 1);
    EXPECT_EQ(only->contentSize(), Size(5, 3));

    EXPECT_EQ(cache.addImage("odd.png"), nullptr);
    EXPECT_NE(cache.lastError().find("odd.png"), std::string::npos) << cache.lastError();
}

TEST_F(PictureSetTest, ASwitchMovesOnePictureACallKeepingEveryTextureAndItsUnits) {
    writeBoth("a.png", 8, 4);
    writeBoth("b.png", 6, 6);
    Texture* a = cache.addImage("a.png");
    Texture* b = cache.addImage("b.png");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->texelScale(), 1);

    // Only asks for the set. pictureSet() gives the new one at once, while textures already loaded
    // keep their old texels until the calls below move them.
    cache.requestPictureSet(2);
    EXPECT_EQ(cache.pictureSet(), 2);
    Texture* late = nullptr;
    int moved = 0, previous = 0;
    for (int call = 0; call < kMostCalls && cache.advancePictureSetSwitch(); ++call) {
        Pause();
        // Counts how many of the two textures have reached 2x. It may grow by one at most from one
        // pass to the next.
        const int now = (a->texelScale() == 2) + (b->texelScale() == 2);
        EXPECT_LE(now - previous, 1) << "one picture a call at most";
        previous = now;
        // Written and loaded on the first pass only, when the switch is already under way.
        if (!late) {
            writeBoth("late.png", 4, 4);
            late = cache.addImage("late.png");  // loaded during the switch: from the new set
        }
        moved = now;
    }
    // Counted again because the call that ends the loop can move the last picture itself, and the
    // body does not run after it.
    moved = (a->texelScale() == 2) + (b->texelScale() == 2);
    EXPECT_EQ(moved, 2);
    EXPECT_FALSE(cache.isSwitchingPictureSet());
    EXPECT_EQ(cache.textureForKey("a.png"), a) << "the same texture, so every sprite keeps it";
    EXPECT_EQ(a->contentSize(), Size(8, 4));
    EXPECT_EQ(b->contentSize(), Size(6, 6));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->texelScale(), 2);

    // And back.
    cache.requestPictureSet(1);
    finishSwitch();
    EXPECT_EQ(a->texelScale(), 1);
    // Back to 8 texels across, so the denser ones were really replaced and not just given another
    // scale.
    EXPECT_EQ(a->pixelsWide(), 8);
    EXPECT_EQ(a->pixels()[0], 255) << "the 1x file's texels (red)";
}

// Every quad the frame drew, in design units with its texture coordinates.
std::vector<Quad> DrawnQuads(const NullRenderer& renderer) {
    // Kept in drawing order, so two frames can be compared quad by quad.
    std::vector<Quad> quads;
    for (const auto& draw : renderer.draws())
        if (draw.call == NullRenderer::Call::Quads) quads.insert(quads.end(), draw.quads.begin(), draw.quads.end());
    return quads;
}

// Compares exactly, with no tolerance, so a sprite that shifts by the smallest fraction counts as
// moved. Only positions and texture coordinates are looked at.
bool SameQuads(const std::vector<Quad>& a, const std::vector<Quad>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Walks the four corners as an array from bl, which needs the corners to be the same type,
        // side by side in Quad with bl first.
        const QuadVertex* p = &a[i].bl;
        const QuadVertex* q = &b[i].bl;
        for (int c = 0; c < 4; ++c)
            if (!(p[c].position == q[c].position) || p[c].u != q[c].u || p[c].v != q[c].v) return false;
    }
    return true;
}

TEST_F(PictureSetTest, AResizeAcrossAThresholdSwitchesTheSetWithEverySpriteInPlaceAndWaitsWhileHeld) {
    writeBoth("whole.png", 64, 32);
    writeBoth("atlas.png", 40, 20);
    writeBoth("digits.png", 40, 8);  // ten cells of 4 × 8
    GLView& view = GLView::instance();
    view.setDesignResolutionSize(kDesignSize.width, kDesignSize.height, ResolutionPolicy::ShowAll);
    view.setFrameSize(960, 540);
    Director& director = Director::instance();
    director.setOpenGLView(&view);
    bool held = false;
    // The first argument is the smallest and largest set allowed. The second is asked whether
    // pictures may move now, and it reads held by reference, so the test can change the answer
    // between frames.
    director.setPictureSets({1, 3}, [&] { return !held; });
    ASSERT_EQ(cache.pictureSet(), 1);

    Scene* scene = Scene::create();
    Sprite* whole = Sprite::create("whole.png");
    whole->setPosition({300, 200});
    whole->setScale(1.5f);
    // A part of the picture, given in units. Its left edge at 10 of 40 units is a quarter of the
    // way across, as texel 20 of 80 is in the 2x file, so the texture coordinates must not change
    // with the set.
    Sprite* cut = Sprite::create("atlas.png", Rect(10, 5, 20, 10));
    cut->setPosition({600, 300});
    cut->setRotation(30);
    LabelAtlas* label = LabelAtlas::create("0123", "digits.png", 4, 8, '0');
    label->setPosition({100, 400});
    ASSERT_TRUE(whole && cut && label);
    scene->addChild(whole);
    scene->addChild(cut);
    scene->addChild(label);
    director.runWithScene(scene);
    frames(2);
    const std::vector<Quad> before = DrawnQuads(renderer);
    // One quad for each of the two sprites and one for each of the label's four digits.
    ASSERT_EQ(before.size(), 6u);

    // A shot in flight: the frame grows, but no picture moves until it is over.
    held = true;
    view.setFrameSize(1920, 1080);
    for (int frame = 0; frame < 50; ++frame) {  // time enough to decode, were it allowed
        frames(1);
        Pause();
    }
    // The new set is already chosen while held. Only the loaded textures have to wait.
    EXPECT_EQ(cache.pictureSet(), 2);
    EXPECT_EQ(whole->getTexture()->texelScale(), 1);
    held = false;
    // Runs at least two frames whatever the cache says, then goes on until the switch is over.
    for (int frame = 0; frame < kMostCalls && (frame < 2 || cache.isSwitchingPictureSet()); ++frame) {
        frames(1);
        Pause();
        // Checked on every frame, because halfway through some textures are at 2x and others still
        // at 1x.
        EXPECT_TRUE(SameQuads(DrawnQuads(renderer), before)) << "frame " << frame << " of the switch";
    }
    frames(3);
    for (const char* file : {"whole.png", "atlas.png", "digits.png"}) EXPECT_EQ(cache.textureForKey(file)->texelScale(), 2) << file;
    EXPECT_TRUE(SameQuads(DrawnQuads(renderer), before));

    // Back to a small frame.
    view.setFrameSize(1200, 675);
    // A frame has to run before the director can act on the new size. Without the two frames
    // granted here, the loop could end before the switch begins.
    for (int frame = 0; frame < kMostCalls && (frame < 2 || cache.isSwitchingPictureSet()); ++frame) {
        frames(1);
        Pause();
    }
    EXPECT_EQ(whole->getTexture()->texelScale(), 1);
    EXPECT_TRUE(SameQuads(DrawnQuads(renderer), before));
}

}  // namespace
