/*
 * Plays strip animations on a sprite and reads which part of the texture it shows after each
 * frame. The fixture gives the sprite a starting rectangle that differs from every picture in the
 * strip, so a restored original can be told from a picture left standing. The tests cover picture
 * timing, loops, a change of texture, stopping early, zero loops and endless play.
 */
#include "EngineFixture.h"
#include "engine/action/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class AnimateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        strip = makeTexture("strip", 400, 200);
        Scene* scene = Scene::create();
        sprite = Sprite::createWithTexture(strip, {0, 100, 50, 50});
        scene->addChild(sprite);
        Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        // The base class goes first because it tears down the stage with the sprite that uses the
        // texture; only then does the test drop its own reference.
        EngineTest::TearDown();
        strip->release();
    }
    // The x of the rectangle shown after each frame.
    std::vector<float> shownEachFrame(int frameCount) {
        std::vector<float> xs;
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            xs.push_back(sprite->getTextureRect().origin.x);
        }
        return xs;
    }
    // Pictures lie side by side at x = 0, 100, 200 and so on; the 400 pixel strip has room for
    // four.
    static std::vector<Rect> row(int count) {
        std::vector<Rect> rects;
        for (int i = 0; i < count; ++i) rects.push_back({float(i * 100), 0, 100, 100});
        return rects;
    }

    Texture* strip = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, FramesShowInOrderEachForItsDelayThenTheOriginalComesBack) {
    // 55 ms a picture: boundaries fall between 60 Hz frames.
    Animation* animation = Animation::create(row(4), 0.055f, 1);
    animation->setRestoreOriginalFrame(true);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.22f);
    sprite->runAction(animate);
    // The pictures change after 3.3, 6.6 and 9.9 frames and the animation ends after 13.2. Frames
    // 1 to 3 therefore show x = 0, frames 10 to 13 show x = 300, and frame 14 is the first with
    // the original back.
    std::vector<float> xs = shownEachFrame(14);
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 0, 100, 100, 100, 200, 200, 200, 300, 300, 300, 300,
                                      0}));
    // The first picture also has x = 0, so only the whole rectangle proves that the original is
    // back.
    EXPECT_EQ(sprite->getTextureRect(), (Rect{0, 100, 50, 50}));
    EXPECT_EQ(sprite->getContentSize(), (Size{50, 50}));
}

TEST_F(AnimateTest, WithoutRestoreTheLastFrameStaysAndLoopsRepeatTheStrip) {
    Animation* animation = Animation::create(row(2), 0.1f, 3);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    std::vector<float> xs = shownEachFrame(36);
    std::vector<float> expected;
    for (int loop = 0; loop < 3; ++loop)
        for (float x : {0.0f, 100.0f})
            for (int i = 0; i < 6; ++i) expected.push_back(x);
    // Frame boundaries fall between 60 Hz frames: compare where each picture changes.
    auto changes = [](const std::vector<float>& v) {
        std::vector<float> c{v.front()};
        for (float x : v)
            if (x != c.back()) c.push_back(x);
        return c;
    };
    // Both sides shrink to 0, 100, 0, 100, 0, 100, which checks the order and the three loops
    // without fixing the exact frame of a change.
    EXPECT_EQ(changes(xs), changes(expected));
    EXPECT_EQ(xs.back(), 100);
    frames(5);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 100);
}

TEST_F(AnimateTest, FramesOnAnotherTextureAreShownAndTheOriginalTextureRestored) {
    Texture* other = makeTexture("other", 64, 64);
    Animation* animation = Animation::create(std::vector<AnimationFrame>{{other, {0, 0, 32, 32}}},
                                             0.1f, 1);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    frames(1);
    EXPECT_EQ(sprite->getTexture(), other);
    // Eleven frames in total run past the 0.1 s picture, so the restore must bring back the
    // texture as well as the rectangle.
    frames(10);
    EXPECT_EQ(sprite->getTexture(), strip);
    other->release();
}

TEST_F(AnimateTest, StoppingEarlyRestoresToo_AndZeroLoopsIsDoneAtOnce) {
    Animation* animation = Animation::create(row(4), 0.1f, 1);
    animation->setRestoreOriginalFrame(true);
    Action* a = sprite->runAction(Animate::create(animation));
    // 0.15 s is the middle of the second picture, so the stop below cuts the animation short and
    // must restore just as a normal end does.
    frames(9);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 100);
    sprite->stopAction(a);
    EXPECT_EQ(sprite->getTextureRect(), (Rect{0, 100, 50, 50}));

    // Restoring is not switched on here, so a picture shown even once would stay; the unchanged
    // rectangle proves that none was.
    Animate* none = Animate::create(Animation::create(row(4), 0.1f, 0));
    sprite->runAction(none);
    frames(1);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getTextureRect(), (Rect{0, 100, 50, 50}));
}

TEST_F(AnimateTest, ForeverAnimationsLoopOnAPlainNodeWithoutEffect) {
    Node* plain = Node::create();
    Director::instance().getRunningScene()->addChild(plain);
    plain->runAction(RepeatForever::create(Animate::create(Animation::create(row(4), 0.1f))));
    sprite->runAction(RepeatForever::create(Animate::create(Animation::create(row(4), 0.1f))));
    // Entry n is taken after frame n + 1. The samples below sit in the middle of a 0.1 s picture,
    // away from its edges: entry 32 is 0.55 s, which is 0.15 s into the second round of 0.4 s.
    std::vector<float> xs = shownEachFrame(54);
    EXPECT_EQ(xs[2], 0);     // 0.05 s
    EXPECT_EQ(xs[8], 100);   // 0.15 s
    EXPECT_EQ(xs[20], 300);  // 0.35 s
    EXPECT_EQ(xs[26], 0);    // 0.45 s: the second round
    EXPECT_EQ(xs[32], 100);
    EXPECT_EQ(plain->numberOfRunningActions(), 1u);
}

}  // namespace
