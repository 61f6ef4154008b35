#include "EngineFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A scene's layer that notes its lifecycle in a shared log, as "name:event@frame".
struct StageLayer : Layer {
    std::vector<std::string>* log;
    std::string name;
    void note(const std::string& what) {
        log->push_back(name + ":" + what + "@" +
                       std::to_string(Director::instance().getTotalFrames()));
    }
    void onEnter() override { Layer::onEnter(); note("enter"); }
    void onExit() override { Layer::onExit(); note("exit"); }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        note("ready");
    }
};

class TransitionTest : public EngineTest {
protected:
    Scene* stage(const std::string& name) {
        Scene* scene = Scene::create();
        auto* layer = new StageLayer();
        layer->log = &log;
        layer->name = name;
        scene->addChild(layer);
        layer->release();
        return scene;
    }
    std::vector<std::string> log;
};

TEST_F(TransitionTest, RunningTheFirstSceneEntersAndFinishesAtOnce) {
    Director::instance().runWithScene(stage("menu"));
    EXPECT_EQ(log, (std::vector<std::string>{"menu:enter@0", "menu:ready@0"}));
}

struct FadeCase {
    float duration;
    int framesToReady;  // at 60 frames per second
};

class FadeLength : public TransitionTest, public ::testing::WithParamInterface<FadeCase> {};

// The new scene enters when the fade starts, the old one leaves when it ends, and only then is
// the new one told that its transition has finished.
TEST_P(FadeLength, OldOutNewInThenFinished) {
    Director& director = Director::instance();
    director.runWithScene(stage("old"));
    log.clear();
    director.replaceScene(TransitionFade::create(GetParam().duration, stage("new")));
    EXPECT_TRUE(log.empty());  // nothing happens until the next frame
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"new:enter@0"}));
    EXPECT_TRUE(director.isInTransition());
    frames(GetParam().framesToReady);
    std::string last = std::to_string(GetParam().framesToReady);
    EXPECT_EQ(log, (std::vector<std::string>{"new:enter@0", "old:exit@" + last,
                                             "new:ready@" + last}));
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(renderer.draws().size(), 0u);  // the curtain is gone
}

INSTANTIATE_TEST_SUITE_P(Table, FadeLength,
                         ::testing::Values(FadeCase{0.8f, 48}, FadeCase{0.6f, 36}));

TEST_F(TransitionTest, AFadeOfNoLengthSwapsWithinOneFrame) {
    Director& director = Director::instance();
    director.runWithScene(stage("old"));
    log.clear();
    director.replaceScene(TransitionFade::create(0, stage("new")));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"new:enter@0", "old:exit@0", "new:ready@0"}));
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(TransitionFade::create(0.8f, nullptr), nullptr);
}

TEST_F(TransitionTest, TheCurtainDarkensOverTheOldSceneThenLiftsOffTheNewOne) {
    Director& director = Director::instance();
    director.runWithScene(stage("old"));
    auto* fade = TransitionFade::create(0.8f, stage("new"), {255, 0, 0});
    director.replaceScene(fade);
    std::vector<int> opacity;
    for (int i = 0; i < 48; ++i) {
        frames(1);
        auto draws = renderer.draws();
        opacity.push_back(draws.empty() ? 0 : int(std::lround(draws.back().color.a * 255)));
        if (i == 10) {
            EXPECT_EQ(draws.back().color.r, 1);
        }
    }
    // Frame i shows the fade i/60 s in: up over 0.4 s, the scenes swap under full colour, down.
    for (int i = 0; i < 48; ++i) {
        float t = i / 60.0f;
        float expected = t < 0.4f ? t / 0.4f : 1 - (t - 0.4f) / 0.4f;
        EXPECT_NEAR(opacity[std::size_t(i)], expected * 255, 1.0) << i;
    }
}

TEST_F(TransitionTest, AReplaceDuringAFadeCompletesItFirst) {
    Director& director = Director::instance();
    director.runWithScene(stage("a"));
    director.replaceScene(TransitionFade::create(0.8f, stage("b")));
    frames(10);
    log.clear();
    director.replaceScene(TransitionFade::create(0.6f, stage("c")));
    frames(1);
    // b takes over at once (a leaves, b is ready), then the fade to c begins.
    EXPECT_EQ(log, (std::vector<std::string>{"a:exit@10", "b:ready@10", "c:enter@10"}));
    frames(36);
    EXPECT_EQ(log.back(), "c:ready@46");
    EXPECT_EQ(log[log.size() - 2], "b:exit@46");
}

// Ending the game mid-fade: both scenes leave, and the incoming one never hears that its fade
// finished (the play scene would otherwise start its logic thread on the way out).
TEST_F(TransitionTest, TearingDownDuringAFadeExitsBothScenes) {
    Director& director = Director::instance();
    director.runWithScene(stage("a"));
    director.replaceScene(TransitionFade::create(0.8f, stage("b")));
    frames(10);
    log.clear();
    director.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"a:exit@10", "b:exit@10"}));
}

TEST_F(TransitionTest, TwoRequestsInOneFrameKeepTheLatestAndFreeTheOther) {
    Director& director = Director::instance();
    director.runWithScene(stage("a"));
    frames(1);
    std::size_t before = Ref::liveCount();
    director.replaceScene(stage("dropped"));
    director.replaceScene(stage("kept"));
    frames(1);
    EXPECT_EQ(log.back(), "kept:ready@1");
    for (const std::string& line : log) EXPECT_EQ(line.find("dropped"), std::string::npos);
    EXPECT_EQ(Ref::liveCount(), before);  // a and its layer freed, kept and its layer alive
}

TEST_F(TransitionTest, BackgroundStopsUpdatesAndDrawingUntilTheForeground) {
    struct Ticker : Layer {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    Scene* scene = Scene::create();
    auto* ticker = new Ticker();
    scene->addChild(ticker);
    ticker->release();
    ticker->scheduleUpdate();
    Director& director = Director::instance();
    director.runWithScene(scene);
    frames(2);
    director.stopAnimation();
    int framesBegun = renderer.framesBegun();
    frames(5);
    EXPECT_EQ(ticker->updates, 2);
    EXPECT_EQ(renderer.framesBegun(), framesBegun);
    director.startAnimation();
    frames(1);
    EXPECT_EQ(ticker->updates, 3);

    director.end();
    frames(1);
    EXPECT_TRUE(director.isEnded());
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(Ref::liveCount(), baseline);
}

}  // namespace
