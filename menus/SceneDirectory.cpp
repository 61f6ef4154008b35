/*
 * Turns a scene request into a newly made scene by switching on its code. The plain menus and the
 * editor need only the code, the shop and the story are also handed the request's origin and
 * level, and a play request first has its level looked up in the catalogue.
 */
#include "menus/SceneDirectory.h"

#include "core/SceneFlow.h"
#include "editor/EditorScene.h"
#include "menus/ChapterSelectPageTwoScene.h"
#include "menus/ChapterSelectScene.h"
#include "menus/HelpScene.h"
#include "menus/LevelSelectScene.h"
#include "menus/LicencesScene.h"
#include "menus/MainMenuScene.h"
#include "menus/RecordsScene.h"
#include "menus/SettingsScene.h"
#include "menus/ShopScene.h"
#include "menus/StoryScene.h"
#include "play/PlayScene.h"
#include "play/PlayedLevel.h"

namespace menus {

namespace {
engine::Scene* PlaySceneFor(const core::SceneRequest& request) {
    if (!request.level) return nullptr;
    // The lookup can come back empty, so the result is tested before the level is moved into the
    // play scene.
    std::optional<play::PlayedLevel> level = play::PlayedLevel::FromCatalogue(*request.level);
    return level ? PlayScene::scene(std::move(*level)) : nullptr;
}
}  // namespace

engine::Scene* MakeScene(const core::SceneRequest& request) {
    using core::SceneCode;
    switch (request.code) {
        case SceneCode::Startup: return nullptr;
        case SceneCode::MainMenu: return MainMenuScene::scene();
        case SceneCode::ChapterSelect: return ChapterSelectScene::scene();
        case SceneCode::ChapterSelectPageTwo: return ChapterSelectPageTwoScene::scene();
        case SceneCode::Shop: return ShopScene::scene(request.origin, request.level);
        case SceneCode::LevelSelect: return LevelSelectScene::scene();
        case SceneCode::Story: return StoryScene::scene(request.origin, request.level);
        case SceneCode::Play: return PlaySceneFor(request);
        case SceneCode::Help: return HelpScene::scene();
        case SceneCode::Records: return RecordsScene::scene();
        case SceneCode::Settings: return SettingsScene::scene();
        case SceneCode::Licences: return LicencesScene::scene();
        case SceneCode::Editor: return EditorScene::scene();
    }
    // Reached only by a value that matches no case above; with no default label, a compiler can
    // warn when a new code is left out of the switch.
    return nullptr;
}

}  // namespace menus
