/*
 * Answers the buttons and the back key that pause, resume, restart or leave the level. Handlers
 * that leave the scene go through LeaveFor, while a restart, a retry and the next level of the
 * same chapter reuse the scene through RestartInPlace. The veil's visibility tells whether a panel
 * is up, and the visible menus tell which one it is.
 */
#include "core/GameState.h"
#include "engine/scene/Menu.h"
#include "core/SceneFlow.h"
#include "play/PlayScene.h"
#include "core/draw/PanelVeil.h"
#include "core/Sound.h"
#include "core/PlayLayout.h"
#include "art/ArtRegions.h"
#include "levels/LevelCatalogue.h"

// Once isReady is false, AcceptsInput refuses further presses during the fade and update does
// nothing more. The new sceneState has to be set before the scenes change, because onExit reads it
// to choose the music.
void PlayScene::LeaveFor(int sceneState, float fadeSeconds) {
    // The next scene is made before the code changes, as it was when the scenes were named here.
    engine::Scene* next = core::MakeScene(sceneState, core::ScenePlay);
    core::Game().sceneState = sceneState;
    isReady = false;
    core::ReplaceScene(next, fadeSeconds);
}

bool PlayScene::IsPanelShown() const { return panels.veil && panels.veil->isVisible(); }

void PlayScene::OnRestartOrPause(engine::Ref* sender) {
    if (!AcceptsInput()) return;
    if (sender == hud.restart.item) {
        sound::PlayButtonSound();
        RestartInPlace();
        return;
    }
    PauseOrLeaveSummary();
}

// A won summary shows the next-level button and a lost one the retry button, so either of them
// marks a summary.
bool PlayScene::IsSummaryOpen() const { return panels.nextLevel.menu->isVisible() || panels.retry.menu->isVisible(); }

bool PlayScene::IsPauseMenuOpen() const { return core::Game().isPaused && panels.resume.menu->isVisible(); }

void PlayScene::onBackKey() {
    if (!AcceptsInput()) return;
    // The back key closes the pause menu it opened.
    if (IsPauseMenuOpen()) {
        OnContinue(nullptr);
        return;
    }
    PauseOrLeaveSummary();
}

// The summary is tested before the veil because it shows the veil too; the other way round, the
// way to the level select would never be reached. With the pause menu already up, only the click
// is heard.
void PlayScene::PauseOrLeaveSummary() {
    sound::PlayButtonSound();
    // From a summary, pausing leads back to the level select.
    if (IsSummaryOpen()) {
        LeaveFor(core::SceneLevelSelect, core::kSceneFadeSeconds);
        return;
    }
    if (panels.veil->isVisible()) return;
    OpenPauseMenu();
}

// Unlike PauseOrLeaveSummary it makes no sound and leaves an open summary alone.
void PlayScene::PauseWhileAway() {
    if (!AcceptsInput() || IsPanelShown()) return;
    OpenPauseMenu();
}

void PlayScene::OpenPauseMenu() {
    ShowPanel();
    core::Game().isPaused = true;
    // Muted, not stopped, so that a flight sound can go on when OnContinue restores flightVolume.
    // The fade does not move that value meanwhile, as update returns early while paused.
    sound::SetMusicVolume(0);
    BuildPanelFrame(art::kHudPauseTitle.rect, layout::kZPanelPauseTitle);
    for (Button* button : PauseButtons()) button->menu->setVisible(true);
}

void PlayScene::OnContinue(engine::Ref*) {
    sound::PlayButtonSound();
    core::Game().isPaused = false;
    HidePanel();
    for (Button* button : PauseButtons()) button->menu->setVisible(false);
    if (core::Game().soundOn) sound::SetMusicVolume(effects.flightVolume);
}

void PlayScene::OnMainMenu(engine::Ref*) {
    if (!AcceptsInput()) return;
    sound::PlayButtonSound();
    // The main menu's turntable shows the first page's chapters only.
    if (core::Game().chapter == 3) core::Game().chapter = 2;
    LeaveFor(core::SceneMainMenu, core::kSceneFadeSeconds);
}

void PlayScene::OnChooseLevel(engine::Ref*) {
    if (!AcceptsInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneLevelSelect, core::kSceneFadeSeconds);
}

void PlayScene::OnShop(engine::Ref*) {
    if (!AcceptsInput()) return;
    sound::StopMusic();
    sound::PlayButtonSound();
    LeaveFor(core::SceneShop, core::kSceneFadeSeconds);
}

void PlayScene::OnRetry(engine::Ref*) {
    sound::PlayButtonSound();
    RestartInPlace();
}

void PlayScene::OnNextLevel(engine::Ref*) {
    sound::PlayButtonSound();
    // Both count from 0, so the last level of a chapter is kLevelsPerChapter - 1. Finishing it in
    // chapter 0 sets chapter 1, level 0 and opens the level select.
    const int chapter = core::Game().chapter, level = core::Game().level;
    if (level < core::kLevelsPerChapter - 1) {
        core::Game().level = level + 1;
        // RestartInPlace leaves the speed as it is, which is why a retry keeps the player's choice
        // and only this path resets it.
        SetSpeed(1);  // a new level starts at the normal speed
        RestartInPlace();
    } else if (chapter >= core::kChapterCount - 1) {
        // After the very last level the story closes the game.
        LeaveFor(core::SceneStory, core::kStoryFadeSeconds);
    } else {
        core::Game().chapter = chapter + 1;
        core::Game().level = 0;
        LeaveFor(core::SceneLevelSelect, core::kSceneFadeSeconds);
    }
}
