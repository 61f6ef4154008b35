/*
 * Turns a scene code into a scene by calling that class's own scene() function, so a caller that
 * holds only a number needs none of the scene headers. Nothing is kept between calls.
 */
#include "menus/SceneDirectory.h"

#include "core/GameState.h"
#include "menus/ChapterSelectPageTwoScene.h"
#include "menus/ChapterSelectScene.h"
#include "menus/HelpScene.h"
#include "menus/LicencesScene.h"
#include "menus/RecordsScene.h"
#include "menus/SettingsScene.h"
#include "menus/LevelSelectScene.h"
#include "menus/MainMenuScene.h"
#include "menus/ShopScene.h"
#include "menus/StoryScene.h"
#include "play/PlayScene.h"

namespace menus {

engine::Scene* MakeScene(int sceneCode, int origin) {
    switch (sceneCode) {
        case core::SceneMainMenu: return MainMenuScene::scene();
        case core::SceneChapterSelect: return ChapterSelectScene::scene();
        case core::SceneChapterSelectPageTwo: return ChapterSelectPageTwoScene::scene();
        // Only the shop and the story are given the origin; for the other codes it is ignored, so
        // callers may pass them any value.
        case core::SceneShop: return ShopScene::scene(origin);
        case core::SceneLevelSelect: return LevelSelectScene::scene();
        case core::SceneStory: return StoryScene::scene(origin);
        case core::ScenePlay: return PlayScene::scene();
        case core::SceneHelp: return HelpScene::scene();
        case core::SceneRecords: return RecordsScene::scene();
        case core::SceneSettings: return SettingsScene::scene();
        case core::SceneLicences: return LicencesScene::scene();
        // Callers must test for this null before they show the result.
        default: return nullptr;
    }
}

}  // namespace menus
