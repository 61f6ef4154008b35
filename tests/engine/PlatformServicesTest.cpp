/*
 * Checks the process-wide services that callers reach through static accessors: notifications,
 * audio, message boxes and the application object. Recording backends stand in for real ones, so a
 * test makes its calls first and then reads back what was written down. Because the state behind
 * the accessors outlives a test, the tests clear it beforehand, put a null pointer back, or let a
 * scope end.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/RecordingMessageBox.h"

using namespace engine;

namespace {

TEST(NotificationCenter, ObserversHearTheirNameAndMayRemoveThemselvesWhileCalled) {
    NotificationCenter& center = NotificationCenter::instance();
    center.clear();
    int a = 0, b = 0, other = 0;
    int ownerA = 0, ownerB = 0;
    // The addresses of the two ints serve as owner keys; their values are never read. The
    // callbacks capture locals by reference, so none may stay registered when the test returns.
    center.addObserver("event_come_to_foreground", &ownerA, [&] {
        ++a;
        center.removeObserver(&ownerB);  // b was registered after a: not called any more
    });
    center.addObserver("event_come_to_foreground", &ownerB, [&] { ++b; });
    center.addObserver("other", &ownerB, [&] { ++other; });
    center.postNotification("event_come_to_foreground");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // Removing ownerB without a name dropped both of its registrations, so this post reaches
    // nobody.
    center.postNotification("other");
    EXPECT_EQ(other, 0);
    center.removeObserver(&ownerA, "event_come_to_foreground");
    center.postNotification("event_come_to_foreground");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(center.observerCount(), 0u);
}

TEST(RecordingAudioEngine, WritesDownEveryCallAndKeepsTheState) {
    RecordingAudioEngine audio;
    audio.preloadEffect("androidMusic/button.ogg");
    unsigned first = audio.playEffect("androidMusic/button.ogg");
    unsigned second = audio.playEffect("androidMusic/button.ogg");
    // A started effect has a nonzero id, and two plays of one file get different ids, so
    // stopEffect can single one out.
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    audio.stopEffect(first);
    audio.playBackgroundMusic("androidMusic/buttle_fly.ogg", true);
    audio.setBackgroundMusicVolume(0.65f);
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // The state is clamped while the log keeps the request: the volume reads 1, the entry says 2.
    audio.setEffectsVolume(2);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1);
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.65f);
    audio.end();
    audio.playBackgroundMusic("androidMusic/menu.ogg", true);  // after end: changes nothing
    EXPECT_FALSE(audio.isMusicPlaying());
    std::vector<std::string> expected{
        "preloadEffect androidMusic/button.ogg", "playEffect androidMusic/button.ogg",
        "playEffect androidMusic/button.ogg",    "stopEffect " + std::to_string(first),
        "playBackgroundMusic androidMusic/buttle_fly.ogg loop",
        "setBackgroundMusicVolume 0.65",         "pauseBackgroundMusic",
        "resumeBackgroundMusic",                 "setEffectsVolume 2",
        "end",                                   "playBackgroundMusic androidMusic/menu.ogg loop"};
    EXPECT_EQ(audio.takeCalls(), expected);
    EXPECT_TRUE(audio.calls().empty());
}

TEST(PlatformInstances, HostBackendsReplaceTheRecordingFallbacks) {
    ASSERT_NE(AudioEngine::instance(), nullptr);  // usable before any host set-up
    RecordingMessageBox box;
    MessageBox::setInstance(&box);
    messageBox("Buying success !", "Congratulations!");
    // This comes before the ASSERT, which returns on failure and would leave the pointer aimed at
    // a destroyed local.
    MessageBox::setInstance(nullptr);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].title, "Congratulations!");
    EXPECT_EQ(box.shown()[0].text, "Buying success !");

    RecordingAudioEngine audio;
    AudioEngine::setInstance(&audio);
    AudioEngine::instance()->playEffect("a.ogg");
    AudioEngine::setInstance(nullptr);
    EXPECT_EQ(audio.calls().size(), 1u);
}

TEST(Application, RunLaunchesAndTheInstanceIsTheLiveObject) {
    struct Game : Application {
        int launched = 0;
        // True on the first call only, so a second launch would show in the result as well as in
        // the count.
        bool applicationDidFinishLaunching() override { return ++launched == 1; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    };
    EXPECT_EQ(Application::instance(), nullptr);
    {
        Game game;
        EXPECT_EQ(Application::instance(), &game);
        EXPECT_EQ(game.getTargetPlatform(), TargetPlatform::Desktop);
        game.setTargetPlatform(TargetPlatform::Tablet);
        // The enum's numbers are pinned here and for Android below, so reordering its members
        // fails the test.
        EXPECT_EQ(int(game.getTargetPlatform()), 5);
        EXPECT_TRUE(game.run());
        EXPECT_EQ(game.launched, 1);
    }
    EXPECT_EQ(Application::instance(), nullptr);
    EXPECT_EQ(int(TargetPlatform::Android), 3);
}

}  // namespace
