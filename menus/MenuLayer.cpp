/*
 * Holds what the menu scenes share: input is switched on at entry but taken only after the fade,
 * and two common exits both end in LeaveFor.
 */
#include "menus/MenuLayer.h"
#include "core/GameState.h"

#include "core/SharedArt.h"
#include "core/Sound.h"
#include "menus/ChapterSelectPageTwoScene.h"
#include "menus/ChapterSelectScene.h"
#include "play/PlayScene.h"

void MenuLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void MenuLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    isReady = true;
}

void MenuLayer::LeaveForPlay(float seconds) {
    sound::StopMusic();
    sound::PlayButtonSound();
    // The chapter's art must be loaded before LeaveFor, which builds the play scene at once.
    core::Art().LoadChapter();
    LeaveFor(core::ScenePlay, &PlayScene::scene, seconds);
}

// With four chapters, 0 to 2 return to page one and 3 to page two.
void MenuLayer::LeaveForChapterSelect(float seconds) {
    // The last chapter has the second page to itself.
    if (core::Game().chapter == core::kChapterCount - 1)
        LeaveFor(core::SceneChapterSelectPageTwo, &ChapterSelectPageTwoScene::scene, seconds);
    else
        LeaveFor(core::SceneChapterSelect, &ChapterSelectScene::scene, seconds);
}
