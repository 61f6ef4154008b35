#include "core/GameState.h"
#include "engine/scene/Menu.h"
#include "core/SceneFlow.h"
#include "play/PlayScene.h"
#include "core/Sound.h"
#include "core/PlayLayout.h"
#include "art/ArtRegions.h"

void PlayScene::LeaveFor(core::SceneCode destination, float fadeSeconds) {
    isReady = false;
    core::GoTo({destination, core::SceneCode::Play, played.address}, fadeSeconds);
}

bool PlayScene::IsPanelShown() const { return summary.IsShown(); }

void PlayScene::OnRestart(engine::Ref*) {
    if (!AcceptsInput()) return;
    sound::PlayButtonSound();
    RestartInPlace();
}

void PlayScene::OnPause(engine::Ref*) {
    if (!AcceptsInput()) return;
    PauseOrLeaveSummary();
}

bool PlayScene::IsPauseMenuOpen() const { return core::Game().isPaused && summary.IsShown(play::PanelButton::Resume); }

void PlayScene::onBackKey() {
    if (!AcceptsInput()) return;
    // The back key closes the pause menu it opened.
    if (IsPauseMenuOpen()) {
        OnContinue(nullptr);
        return;
    }
    PauseOrLeaveSummary();
}

void PlayScene::PauseOrLeaveSummary() {
    sound::PlayButtonSound();
    // From a summary, pausing leads back to the level select.
    if (summary.IsSummaryOpen()) {
        LeaveFor(core::SceneCode::LevelSelect, core::kSceneFadeSeconds);
        return;
    }
    if (summary.IsShown()) return;
    OpenPauseMenu();
}

void PlayScene::PauseWhileAway() {
    if (!AcceptsInput() || IsPanelShown()) return;
    OpenPauseMenu();
}

void PlayScene::OpenPauseMenu() {
    core::Game().isPaused = true;
    sound::SetMusicVolume(0);
    summary.OpenPauseMenu(hud.Stars(), played.address);
}

void PlayScene::OnContinue(engine::Ref*) {
    sound::PlayButtonSound();
    core::Game().isPaused = false;
    summary.ClosePauseMenu();
    if (core::Game().soundOn) sound::SetMusicVolume(effects.FlightVolume());
}

void PlayScene::OnMainMenu(engine::Ref*) {
    if (!AcceptsInput()) return;
    sound::PlayButtonSound();
    // The main menu's turntable shows the first page's chapters only.
    if (core::Game().chapter == 3) core::Game().chapter = 2;
    LeaveFor(core::SceneCode::MainMenu, core::kSceneFadeSeconds);
}

void PlayScene::OnChooseLevel(engine::Ref*) {
    if (!AcceptsInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::LevelSelect, core::kSceneFadeSeconds);
}

void PlayScene::OnShop(engine::Ref*) {
    if (!AcceptsInput()) return;
    sound::StopMusic();
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::Shop, core::kSceneFadeSeconds);
}

void PlayScene::OnRetry(engine::Ref*) {
    sound::PlayButtonSound();
    RestartInPlace();
}

void PlayScene::OnNextLevel(engine::Ref*) {
    sound::PlayButtonSound();
    if (!played.address) {
        // A level from outside the catalogue has no next one: the level select follows.
        LeaveFor(core::SceneCode::LevelSelect, core::kSceneFadeSeconds);
        return;
    }
    const core::LevelAddress at = *played.address;
    if (!at.IsLastOfChapter()) {
        if (std::optional<play::PlayedLevel> next = play::PlayedLevel::FromCatalogue({at.chapter, at.level + 1}))
            played = std::move(*next);
        SetSpeed(1);  // a new level starts at the normal speed
        RestartInPlace();
    } else if (at.IsLastOfGame()) {
        // After the very last level the story closes the game.
        LeaveFor(core::SceneCode::Story, core::kStoryFadeSeconds);
    } else {
        // The level select of the next chapter.
        core::Game().chapter = at.chapter + 1;
        LeaveFor(core::SceneCode::LevelSelect, core::kSceneFadeSeconds);
    }
}
