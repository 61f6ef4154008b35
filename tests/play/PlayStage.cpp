#include "PlayStage.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>

#include <unistd.h>

#include "core/GameState.h"
#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Scene.h"
#include "physics/Messages.h"
#include "physics/MovingBodies.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"

namespace {

constexpr float kDesignHeight = HeadlessStage::kHeight;

// The scene cuts its rectangles by number, so any picture will do under each of the game's file
// names; the generated art itself is checked by the asset tests. The stand-ins are scrambled like
// the real files, so the game's unscrambling runs on every load.
void WriteStandIn(const std::filesystem::path& file) {
    // The picture is 8 × 8 pixels of 4 bytes, so 256 bytes, all set to 200.
    constexpr int kSide = 8;
    const std::vector<std::uint8_t> pixels(kSide * kSide * 4, 200);
    ASSERT_TRUE(engine::writePngFile(file.string(), kSide, kSide, pixels));
    std::vector<std::uint8_t> bytes;
    {
        // The inner scope closes the reader before the same path is opened for writing below.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ScrambleImageData(bytes.data(), static_cast<int>(bytes.size()), kImageKey);
    // The unnamed stream truncates the file, writes it and closes it by the end of this statement.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

void WriteStandIns(const std::filesystem::path& assets) {
    for (const char* file : art::kAllPictureFiles) WriteStandIn(assets / file);
}

}  // namespace

void PlayStage::SetUpTestSuite() {
    // The process id keeps test processes that run at the same time out of each other's files.
    scratch = std::filesystem::temp_directory_path() / ("morva-play-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch / "assets");
    std::filesystem::create_directories(scratch / "data");
    WriteStandIns(scratch / "assets");
    ASSERT_TRUE(stage.Start((scratch / "assets").string(), (scratch / "data").string()));
}

void PlayStage::TearDownTestSuite() {
    stage.Stop();
    std::filesystem::remove_all(scratch);
}

void PlayStage::SetUp() {
    core::Game().Reset();
    game = stage.EnterPlayScene(core::LevelAddress{0, 0});
    ASSERT_NE(game, nullptr);
    TakeAudioCalls();
}

void PlayStage::TearDown() {
    // A loose shot still on the stage was never removed: its world reference goes here.
    for (ShotSprite* shot : std::exchange(looseShots, {})) {
        if (shot->getParent()) shot->release();
        shot->release();
    }
    if (!game) return;
    Frames(60);  // a fade that a leaving action started runs to its end
    core::Game().sceneState = core::SceneCode::LevelSelect;
    engine::Director::instance().replaceScene(engine::Scene::create());
    Frames(2);
    EXPECT_TRUE(physics::Sim().threadStopped.load()) << "the logic thread still runs after exit";
    game = nullptr;
}

PlayScene* PlayStage::FindGame() { return HeadlessStage::RunningPlayScene(); }

void PlayStage::Frames(int n, bool paced) {
    for (int i = 0; i < n; ++i) {
        engine::Director::instance().mainLoop(kFrame);
        // 16667 µs is about 1/60 s, so 60 paced frames take at least a second of real time.
        if (paced) std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
}

// Design points count y upwards and the view counts it downwards, so y = 100 is sent as
// kDesignHeight - 100.
void PlayStage::TouchBegin(engine::Vec2 p) { engine::GLView::instance().handleTouchBegin(p.x, kDesignHeight - p.y); }
void PlayStage::TouchMove(engine::Vec2 p) { engine::GLView::instance().handleTouchMove(p.x, kDesignHeight - p.y); }
void PlayStage::TouchEnd(engine::Vec2 p) { engine::GLView::instance().handleTouchEnd(p.x, kDesignHeight - p.y); }

void PlayStage::PlayLevel(core::LevelAddress at) {
    std::optional<play::PlayedLevel> level = play::PlayedLevel::FromCatalogue(at);
    ASSERT_TRUE(level.has_value());
    game->ClearLevel();
    game->BuildLevel(std::move(*level));
}

LevelData PlayStage::OneTargetAhead() {
    LevelData level;
    level.losesWithoutProtected = false;
    level.objects.push_back(levels::Target({500, 270}));
    return level;
}

void PlayStage::StepUntilDecided() {
    for (int tick = 0; tick < 60 * 10 && !game->Summary().IsLevelOver(); ++tick) {
        {
            std::lock_guard worldLock(physics::Sim().worldLock);
            physics::Sim().world->Step(kFrame);
        }
        game->HandleMessages();
    }
}

ShotSprite* PlayStage::LooseShot(bool steered) {
    // Made with the reference the world would hold, which a removal message hands over and
    // releases; the stage keeps one of its own so that it can tell at the end whether that happened.
    auto* shot = new ShotSprite(nullptr, steered);
    engine::Director::instance().getRunningScene()->addChild(shot, 2);
    shot->retain();
    looseShots.push_back(shot);
    return shot;
}

void PlayStage::FlyThrough(ShotSprite* shot, const std::vector<engine::Vec2>& points) {
    std::vector<WorldMessage> moves;
    for (engine::Vec2 p : points) moves.push_back({shot, physics::MessageType::Position, p.x, p.y, 0});
    Handle(moves);
}

void PlayStage::Handle(const std::vector<WorldMessage>& messages) {
    {
        // The lock ends with this block, which leaves HandleMessages free to take it.
        std::lock_guard messageLock(physics::Sim().messages.handOverLock);
        for (const WorldMessage& m : messages) physics::Sim().messages.handedOver.push_back(m);
    }
    game->HandleMessages();
}

void PlayStage::Tap(engine::Vec2 p) {
    TouchBegin(p);
    TouchEnd(p);
}

std::vector<std::string> PlayStage::TakeAudioCalls() {
    const std::string prefix = (scratch / "assets").string() + "/";
    std::vector<std::string> calls;
    for (std::string call : stage.audio.takeCalls()) {
        // Only the first occurrence of the prefix is cut out; calls without it pass unchanged.
        if (auto at = call.find(prefix); at != std::string::npos) call.erase(at, prefix.size());
        calls.push_back(std::move(call));
    }
    return calls;
}

void PlayStage::ReadyToFireWithoutThread() {
    Frames(61);
    physics::Sim().StopLogicThread();
}
