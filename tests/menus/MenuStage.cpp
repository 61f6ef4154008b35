/*
 * Runs the game without a window for the menu tests, feeding it touches, keys and frames and
 * reading back scenes, sounds and files. One stage serves the whole process: the constructor makes
 * the scratch directories and pictures once, Restart brings the game back to a known state for a
 * test, and Clear removes everything at the end. Presses take effect inside Tap, while fades move
 * only when Frames or Wait runs the director.
 */
#include "MenuStage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "app/GameApplication.h"
#include "core/GameState.h"
#include "engine/base/Frame.h"
#include "engine/base/Ref.h"
#include "art/ArtRegions.h"
#include "engine/render/ImageCodec.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "core/SharedArt.h"
#include "menus/SceneDirectory.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr float kFrame = engine::kFrameSeconds;
constexpr float kDesignHeight = HeadlessStage::kHeight;

}  // namespace

MenuStage& MenuStage::instance() {
    static MenuStage stage;
    return stage;
}

MenuStage::MenuStage() {
    // The process id keeps test runs going on at the same time out of each other's directories.
    const auto base = std::filesystem::temp_directory_path() / ("morva-menus-" + std::to_string(getpid()));
    assets_ = base / "assets";
    writable_ = base / "data";
    std::filesystem::create_directories(assets_);
    std::filesystem::create_directories(writable_);
    WritePictures();
    // The pictures are plain: the stage's unscrambling leaves a picture that is no scrambled one
    // alone. Every test starts from Restart, which loads the shared art again or not.
    stage_.Start(assets_.string(), writable_.string());
}

// After the last test, while the engine's singletons still live: the stage leaves nothing behind.
class MenuStageTeardown : public testing::Environment {
public:
    void TearDown() override { MenuStage::instance().Clear(); }
};
// Initialised before main, which registers the teardown without any test naming it; the test
// framework owns and deletes the environment.
const testing::Environment* const kTeardown = testing::AddGlobalTestEnvironment(new MenuStageTeardown);

void MenuStage::Clear() {
    // Scenes go first, then the stage beneath them, then the files. The parent of assets_ is the
    // base directory, so the data directory goes with it.
    Stop();
    stage_.Stop();
    std::filesystem::remove_all(assets_.parent_path());
}

void MenuStage::WritePictures() {
    constexpr int kSide = 8;
    // Four bytes a pixel: 8 * 8 * 4 = 256 bytes, each of them 200.
    const std::vector<unsigned char> pixels(kSide * kSide * 4, 200);
    // Scenes cut rectangles by number, so any picture will do under each of the game's file names;
    // the generated art itself is checked by the asset tests.
    auto write = [&](const char* name) {
        engine::writePngFile((assets_ / name).string(), kSide, kSide, pixels);
    };
    for (const char* file : art::kAllPictureFiles) write(file);
}

void MenuStage::Stop() {
    // Set before the reset, so that a scene leaving during the tear-down no longer finds MainMenu
    // here.
    core::Game().sceneState = core::SceneCode::Startup;
    engine::Director::instance().reset();
}

// The order matters: the scenes are gone before the shared art is released, and the old save file
// before the game state is reset.
void MenuStage::Restart(bool loadShared) {
    Stop();
    core::Art().ReleaseAll();
    std::filesystem::remove_all(writable_);
    std::filesystem::create_directories(writable_);
    core::Game().Reset();
    core::Game().sceneMaker = &menus::MakeScene;
    if (loadShared) core::Art().LoadStartUp();
    // Replaced after the steps above, so that a test's recording holds none of the calls they
    // made.
    stage_.audio = engine::RecordingAudioEngine{};
    stage_.boxes.clear();
}

void MenuStage::StartGame() {
    Restart(false);
    GameApplication::startUp();
}

std::vector<std::string> MenuStage::AudioCalls() const {
    const std::string prefix = assets_.string() + "/";
    std::vector<std::string> calls;
    for (std::string call : stage_.audio.calls()) {
        // With the prefix cut out a call reads "playEffect androidMusic/button.ogg"; one without a
        // path, such as "stopBackgroundMusic", passes unchanged.
        if (auto at = call.find(prefix); at != std::string::npos) call.erase(at, prefix.size());
        calls.push_back(call);
    }
    return calls;
}

bool MenuStage::SaveFileExists() const { return std::filesystem::exists(writable_ / "MorvaV2.vok"); }

void MenuStage::Run(engine::Scene* scene) { engine::Director::instance().runWithScene(scene); }

void MenuStage::Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(kFrame);
}

// The fraction is dropped and one frame added: 2.5 frame lengths give 3 frames, exactly 2 also
// give 3, and 0 gives 1.
void MenuStage::Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

void MenuStage::Tap(engine::Vec2 at) {
    auto& view = engine::GLView::instance();
    // Design y counts up from the bottom and window y down from the top, so 10 becomes the height
    // minus 10. Nothing is scaled, so the window must have the design size.
    view.handleTouchBegin(at.x, kDesignHeight - at.y);
    view.handleTouchEnd(at.x, kDesignHeight - at.y);
}

void MenuStage::Swipe(engine::Vec2 from, engine::Vec2 to) {
    auto& view = engine::GLView::instance();
    view.handleTouchBegin(from.x, kDesignHeight - from.y);
    // One move covers the whole distance, with no frame between press and release.
    view.handleTouchMove(to.x, kDesignHeight - to.y);
    view.handleTouchEnd(to.x, kDesignHeight - to.y);
}

void MenuStage::Back() { engine::GLView::instance().handleBackKey(); }

engine::Layer* MenuStage::FindLayer() const {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) scene = fade->getInScene();
    if (!scene) return nullptr;
    // Only the first Layer child is returned, so Layer() gives null when that one is of another
    // type, even if a later child would fit.
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<engine::Layer*>(child)) return layer;
    return nullptr;
}

engine::Scene* MenuStage::FadingTo() const {
    // Casting a null pointer gives null, so with no scene running this is null as well, and
    // FadeSeconds is 0.
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::instance().getRunningScene());
    return fade ? fade->getInScene() : nullptr;
}

float MenuStage::FadeSeconds() const {
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::instance().getRunningScene());
    return fade ? fade->getDuration() : 0;
}
