#include <functional>

#include "EngineFixture.h"
#include "engine/action/ActionInterval.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A scene holding one sprite, the director leaving unchanged frames undrawn.
class UnchangedFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        picture = makeTexture("a", 8, 8);
        other = makeTexture("b", 8, 8);
        Scene* scene = Scene::create();
        sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        Director::instance().runWithScene(scene);
        Director::instance().setSkipUnchangedFrames(true);
    }
    void TearDown() override {
        Director::instance().reset();
        picture->release();
        other->release();
        EngineTest::TearDown();
    }
    // Frames the renderer was asked to draw over the next `n`.
    int drawnOf(int n) {
        const int before = renderer.framesBegun();
        frames(n);
        return renderer.framesBegun() - before;
    }

public:  // for the table of changes below
    Texture* picture = nullptr;
    Texture* other = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(UnchangedFrameTest, AStillSceneIsDrawnOnceThenLeftAsItIs) {
    EXPECT_EQ(drawnOf(1), 1);
    EXPECT_TRUE(Director::instance().drewLastFrame());
    EXPECT_EQ(drawnOf(30), 0);
    EXPECT_FALSE(Director::instance().drewLastFrame());
    // What the renderer last drew still counts as the last frame's calls.
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);
    EXPECT_GT(Director::instance().getTotalFrames(), 30u);  // the stage keeps running

    Director::instance().setSkipUnchangedFrames(false);
    EXPECT_EQ(drawnOf(5), 5);
}

// Whatever changes what the scene sends is drawn, on the very frame it changes.
TEST_F(UnchangedFrameTest, EveryChangeOnScreenIsDrawnAtOnce) {
    struct Case {
        const char* what;
        std::function<void(UnchangedFrameTest&)> change;
    };
    const Case cases[] = {
        {"position", [](UnchangedFrameTest& t) { t.sprite->setPosition(101, 100); }},
        {"colour", [](UnchangedFrameTest& t) { t.sprite->setColor({255, 0, 0}); }},
        {"opacity", [](UnchangedFrameTest& t) { t.sprite->setOpacity(128); }},
        {"picture", [](UnchangedFrameTest& t) { t.sprite->setTexture(t.other); }},
        {"hidden", [](UnchangedFrameTest& t) { t.sprite->setVisible(false); }},
        {"frame size", [](UnchangedFrameTest&) { GLView::instance().setFrameSize(1280, 720); }},
        {"asked for", [](UnchangedFrameTest&) { Director::instance().redrawNextFrame(); }},
        {"new renderer", [](UnchangedFrameTest&) { Director::instance().setRenderer(Director::instance().getRenderer()); }},
    };
    Director::instance().setOpenGLView(&GLView::instance());
    GLView::instance().setFrameSize(960, 540);
    GLView::instance().setDesignResolutionSize(960, 540, ResolutionPolicy::ShowAll);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drawnOf(2);
        ASSERT_EQ(drawnOf(1), 0);
        c.change(*this);
        EXPECT_EQ(drawnOf(1), 1);
        EXPECT_EQ(drawnOf(3), 0);  // and then it is still again
    }
    Director::instance().setOpenGLView(nullptr);
}

TEST_F(UnchangedFrameTest, AnActionIsDrawnEveryFrameItMovesAndNoLonger) {
    drawnOf(1);
    sprite->runAction(MoveBy::create(0.5f, {60, 0}));
    EXPECT_EQ(drawnOf(30), 30);
    EXPECT_LE(drawnOf(30), 1);  // the last step's frame at most
    EXPECT_EQ(drawnOf(30), 0);
}

}  // namespace
