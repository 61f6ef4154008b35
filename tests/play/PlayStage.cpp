#include "PlayStage.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

#include "core/GameState.h"
#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "engine/base/Ref.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "core/SharedArt.h"
#include "physics/Simulation.h"
#include "menus/SceneDirectory.h"
#include "play/PlayScene.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr float kDesignHeight = 540;

// The scene cuts its rectangles by number, so any picture will do under each of the game's file
// names; the generated art itself is checked by the asset tests. The stand-ins are scrambled like
// the real files, so the game's unscrambling runs on every load.
void WriteStandIn(const std::filesystem::path& file) {
    constexpr int kSide = 8;
    const std::vector<std::uint8_t> pixels(kSide * kSide * 4, 200);
    ASSERT_TRUE(engine::writePngFile(file.string(), kSide, kSide, pixels));
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ScrambleImageData(bytes.data(), static_cast<int>(bytes.size()), kImageKey);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

void WriteStandIns(const std::filesystem::path& assets) {
    for (const char* file : art::kAllPictureFiles) WriteStandIn(assets / file);
}

}  // namespace

void PlayStage::SetUpTestSuite() {
    scratch = std::filesystem::temp_directory_path() / ("morva-play-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch / "assets");
    std::filesystem::create_directories(scratch / "data");
    WriteStandIns(scratch / "assets");
    engine::FileUtils::instance().setAssetsPath((scratch / "assets").string() + "/");
    engine::FileUtils::instance().setWritablePath((scratch / "data").string() + "/");
    SetImageUnscramble(true, kImageKey);
    engine::TextureCache::instance().setImageBytesHook(UnscrambleImageData);
    engine::AudioEngine::setInstance(&audio);
    engine::MessageBox::setInstance(&boxes);
    engine::GLView::instance().setFrameSize(960, 540);
    engine::GLView::instance().setDesignResolutionSize(960, 540, engine::ResolutionPolicy::ShowAll);
    engine::Director::instance().setRenderer(&renderer);
    core::Game().sceneMaker = &menus::MakeScene;
    core::Art().LoadStartUp();
}

void PlayStage::TearDownTestSuite() {
    core::Art().ReleaseAll();
    engine::TextureCache::instance().removeAllTextures();
    engine::AutoreleasePool::drain();
    std::filesystem::remove_all(scratch);
}

void PlayStage::SetUp() {
    core::Game().Reset();
    core::Art().LoadChapter();
    core::Game().sceneState = core::ScenePlay;
    engine::Director::instance().runWithScene(PlayScene::scene());
    Frames(2);  // entry and the end of the entry transition
    game = FindGame();
    ASSERT_NE(game, nullptr);
    TakeAudioCalls();
}

void PlayStage::TearDown() {
    if (!game) return;
    Frames(60);  // a fade that a leaving action started runs to its end
    core::Game().sceneState = core::SceneLevelSelect;
    engine::Director::instance().replaceScene(engine::Scene::create());
    Frames(2);
    EXPECT_TRUE(physics::Sim().threadStopped.load()) << "the logic thread still runs after exit";
    game = nullptr;
}

PlayScene* PlayStage::FindGame() {
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<PlayScene*>(child)) return layer;
    return nullptr;
}

void PlayStage::Frames(int n, bool paced) {
    for (int i = 0; i < n; ++i) {
        engine::Director::instance().mainLoop(kFrame);
        if (paced) std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
}

void PlayStage::TouchBegin(engine::Vec2 p) { engine::GLView::instance().handleTouchBegin(p.x, kDesignHeight - p.y); }
void PlayStage::TouchMove(engine::Vec2 p) { engine::GLView::instance().handleTouchMove(p.x, kDesignHeight - p.y); }
void PlayStage::TouchEnd(engine::Vec2 p) { engine::GLView::instance().handleTouchEnd(p.x, kDesignHeight - p.y); }

void PlayStage::Tap(engine::Vec2 p) {
    TouchBegin(p);
    TouchEnd(p);
}

std::vector<std::string> PlayStage::TakeAudioCalls() {
    const std::string prefix = (scratch / "assets").string() + "/";
    std::vector<std::string> calls;
    for (std::string call : audio.takeCalls()) {
        if (auto at = call.find(prefix); at != std::string::npos) call.erase(at, prefix.size());
        calls.push_back(std::move(call));
    }
    return calls;
}
