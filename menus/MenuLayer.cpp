/*
 * Gates a menu's input with isReady, raised when the entry transition has finished and lowered as
 * soon as a departure starts. The special departures, to play and to chapter select, do their own
 * preparation and then end in LeaveFor.
 */
#include "menus/MenuLayer.h"
#include "core/GameState.h"

#include "core/SharedArt.h"
#include "core/Sound.h"

void MenuLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void MenuLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    isReady = true;
}

void MenuLayer::LeaveFor(core::SceneCode destination, float seconds, std::optional<core::LevelAddress> level) {
    // Lowered before the request goes out, so a second tap during the fade fails TakesInput and
    // cannot ask for another scene.
    isReady = false;
    core::GoTo({destination, sceneCode, level}, seconds);
}

void MenuLayer::LeaveForPlay(core::LevelAddress level, float seconds) {
    sound::StopMusic();
    sound::PlayButtonSound();
    core::Art().LoadChapter(level.chapter);
    LeaveFor(core::SceneCode::Play, seconds, level);
}

void MenuLayer::LeaveForChapterSelect(float seconds) {
    // The last chapter has the second page to itself.
    if (core::Game().chapter == core::kChapterCount - 1)
        LeaveFor(core::SceneCode::ChapterSelectPageTwo, seconds);
    else
        LeaveFor(core::SceneCode::ChapterSelect, seconds);
}
