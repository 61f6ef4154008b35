/*
 * Swaps the engine's renderer, sound and message boxes for members of the stage, loads the art and
 * steps the director by hand to bring up a play scene. Start has to run before EnterPlayScene,
 * which relies on the hooks, sizes and art it sets up. The engine is handed the addresses of the
 * stage's own members, so the stage must outlive their use, and Stop takes the sound and message
 * boxes out again.
 */
#include "tools/headless/HeadlessStage.h"

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "core/GameState.h"
#include "core/SharedArt.h"
#include "engine/base/Frame.h"
#include "engine/base/Ref.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "menus/SceneDirectory.h"
#include "play/PlayScene.h"

namespace {
std::string AsDirectory(std::string path) {
    // The empty test comes first because back() on an empty string is undefined.
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}
}  // namespace

bool HeadlessStage::Start(const std::string& assetsDir, const std::string& writableDir) {
    // Set before the loading that can fail, so that Stop still cleans up after Start has returned
    // false.
    isStarted = true;
    engine::FileUtils::instance().setAssetsPath(AsDirectory(assetsDir));
    engine::FileUtils::instance().setWritablePath(AsDirectory(writableDir));
    // The key and the hook have to be in place before LoadStartUp below reads the first pictures.
    SetImageUnscramble(true, kImageKey);
    engine::TextureCache::instance().setImageBytesHook(UnscrambleImageData);
    engine::AudioEngine::setInstance(&audio);
    engine::MessageBox::setInstance(&boxes);
    engine::GLView::instance().setFrameSize(kWidth, kHeight);
    engine::GLView::instance().setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ShowAll);
    engine::Director::instance().setRenderer(&renderer);
    core::Game().sceneMaker = &menus::MakeScene;
    core::Art().LoadStartUp();
    return core::Art().hudAtlas != nullptr;
}

void HeadlessStage::Stop() {
    if (!isStarted) return;
    isStarted = false;
    engine::Director::instance().reset();
    core::Art().ReleaseAll();
    engine::TextureCache::instance().removeAllTextures();
    engine::AutoreleasePool::drain();
    engine::AudioEngine::setInstance(nullptr);
    engine::MessageBox::setInstance(nullptr);
}

PlayScene* HeadlessStage::EnterPlayScene(core::LevelAddress at) {
    std::optional<play::PlayedLevel> level = play::PlayedLevel::FromCatalogue(at);
    return level ? EnterPlayScene(std::move(*level)) : nullptr;
}

PlayScene* HeadlessStage::EnterPlayScene(play::PlayedLevel level) {
    // The art must be there before the scene is made, and the chapter must be read before `level`
    // is moved from.
    core::Art().LoadChapter(level.ArtChapter());
    core::Game().sceneState = core::SceneCode::Play;
    engine::Director::instance().runWithScene(PlayScene::scene(std::move(level)));
    // The entry, and the end of the entry transition.
    engine::Director::instance().mainLoop(engine::kFrameSeconds);
    engine::Director::instance().mainLoop(engine::kFrameSeconds);
    return RunningPlayScene();
}

PlayScene* HeadlessStage::RunningPlayScene() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    // Looks at direct children only; a play layer nested deeper would not be found.
    for (engine::Node* child : scene->getChildren())
        if (auto* game = dynamic_cast<PlayScene*>(child)) return game;
    return nullptr;
}

