#include "core/GameState.h"
#include "engine/scene/Menu.h"
#include "menus/LevelSelectScene.h"
#include "menus/StoryScene.h"
#include "menus/MainMenuScene.h"
#include "core/SceneFlow.h"
#include "play/PlayScene.h"
#include "core/draw/PanelVeil.h"
#include "core/Sound.h"
#include "core/PlayLayout.h"
#include "art/ArtRegions.h"
#include "menus/ShopScene.h"
#include "levels/LevelCatalogue.h"

void CGame::LeaveFor(int sceneState, engine::Scene* next, float fadeSeconds) {
    EX_SceneState_int = sceneState;
    isReady = false;
    EX_ReplaceScene(next, fadeSeconds);
}

void CGame::Callback_pauseAndinit(engine::Ref* sender) {
    if (!AcceptsInput()) return;
    if (sender == hudButtons[0].item) {
        EX_PlayButtonSound();
        RestartInPlace();
        return;
    }
    PauseOrLeaveSummary();
}

bool CGame::IsSummaryOpen() const { return btnNextLevel.menu->isVisible() || btnRetry.menu->isVisible(); }

bool CGame::IsPauseMenuOpen() const { return EX_isPause && btnContinue.menu->isVisible(); }

void CGame::onBackKey() {
    if (!AcceptsInput()) return;
    // The back key closes the pause menu it opened.
    if (IsPauseMenuOpen()) {
        Callback_Continue(nullptr);
        return;
    }
    PauseOrLeaveSummary();
}

void CGame::PauseOrLeaveSummary() {
    EX_PlayButtonSound();
    // From a summary, pausing leads back to the level select.
    if (IsSummaryOpen()) {
        LeaveFor(EX_Scene_Level, CLevelScene::scene(), kSceneFadeSeconds);
        return;
    }
    if (summaryNode->isVisible()) return;
    OpenPauseMenu();
}

void CGame::OpenPauseMenu() {
    summaryNode->setVisible(true);
    EX_isPause = true;
    play::SetMusicVolume(0);
    BuildPanelFrame(art::kHudPauseTitle.rect, play::kZPanelPauseTitle);
    for (LTButton* button : PauseButtons()) button->menu->setVisible(true);
}

void CGame::Callback_Continue(engine::Ref*) {
    EX_PlayButtonSound();
    EX_isPause = false;
    HidePanel();
    for (LTButton* button : PauseButtons()) button->menu->setVisible(false);
    if (EX_Music_B) play::SetMusicVolume(flightVolume);
}

void CGame::Callback_MainMenu(engine::Ref*) {
    if (!AcceptsInput()) return;
    EX_PlayButtonSound();
    // The main menu's turntable shows the first page's chapters only.
    if (EX_in_Chapters_num == 3) EX_in_Chapters_num = 2;
    LeaveFor(EX_Scene_MainMenu, HelloWorld::scene(), kSceneFadeSeconds);
}

void CGame::Callback_ChooseLevel(engine::Ref*) {
    if (!AcceptsInput()) return;
    EX_PlayButtonSound();
    LeaveFor(EX_Scene_Level, CLevelScene::scene(), kSceneFadeSeconds);
}

void CGame::Callback_Shop(engine::Ref*) {
    if (!AcceptsInput()) return;
    play::StopMusic();
    EX_PlayButtonSound();
    LeaveFor(EX_Scene_Shop, CShopScene::scene(EX_Scene_Play), kSceneFadeSeconds);
}

void CGame::Callback_Retry(engine::Ref*) {
    EX_PlayButtonSound();
    RestartInPlace();
}

void CGame::Callback_NextLevel(engine::Ref*) {
    EX_PlayButtonSound();
    const int chapter = EX_in_Chapters_num, level = EX_in_Checkpoint_num;
    if (level < EX_LevelsPerChapter - 1) {
        EX_in_Checkpoint_num = level + 1;
        SetSpeed(1);  // a new level starts at the normal speed
        RestartInPlace();
    } else if (chapter >= EX_ChapterCount - 1) {
        // After the very last level the story closes the game.
        LeaveFor(EX_Scene_Story, CStoryScene::scene(EX_Scene_Play), kStoryFadeSeconds);
    } else {
        EX_in_Chapters_num = chapter + 1;
        EX_in_Checkpoint_num = 0;
        LeaveFor(EX_Scene_Level, CLevelScene::scene(), kSceneFadeSeconds);
    }
}
