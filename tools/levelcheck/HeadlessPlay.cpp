#include "tools/levelcheck/HeadlessPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <unistd.h>

#include "core/GameState.h"
#include "art/Sheets.h"
#include "engine/action/ActionEase.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/scene/SpriteBatch.h"
#include "core/SharedArt.h"
#include "core/Units.h"
#include "physics/BodySprite.h"
#include "physics/MovingBodies.h"
#include "physics/ObjectKinds.h"
#include "physics/Simulation.h"
#include "physics/Messages.h"
#include "play/PlayScene.h"
#include "levels/LevelBuild.h"
#include "progress/save/SaveGame.h"
#include "tools/headless/HeadlessStage.h"
#include "editor/rules/LevelFairness.h"

namespace {

// Every build starts the random score bonus from the same seed, so results repeat.
constexpr long kBonusSeed = 20240607;
// Hit effects and floating texts finish after a few seconds of frames; one long frame after
// this many builds lets them go, so that a long search does not pile them up.
constexpr int kBuildsPerCleanupFrame = 64;
constexpr float kCleanupFrameSeconds = 10.0f;

// The headless stage lives as long as the process.
HeadlessStage stage;
std::filesystem::path writable;

// The bodies in play that would go through a teleporter they touch.
std::vector<const TeleportableBody*> ArmedForTeleport() {
    std::vector<const TeleportableBody*> armed;
    if (physics::Sim().world)
        for (TeleportableBody* object : physics::Sim().world->playObjects)
            if (object->GetBody() && object->CanTeleport()) armed.push_back(object);
    return armed;
}

// How many of `armed` are still in play but were disarmed: each went through a teleporter.
int Teleported(const std::vector<const TeleportableBody*>& armed) {
    int teleported = 0;
    if (physics::Sim().world)
        for (TeleportableBody* object : physics::Sim().world->playObjects)
            teleported += object->GetBody() && !object->CanTeleport() &&
                          std::find(armed.begin(), armed.end(), object) != armed.end();
    return teleported;
}

int CountSpecies(physics::Species species) {
    int count = 0;
    if (physics::Sim().world)
        for (BodySprite* object : physics::Sim().world->scoredBodies) count += object->GetSpecies() == species;
    return count;
}

}  // namespace

bool HeadlessPlay::StartEngine(const std::string& assetsDir, std::string* error) {
    if (!std::filesystem::exists(std::filesystem::path(assetsDir) / art::kFileHudAtlas)) {
        if (error) *error = "no generated pictures in " + assetsDir + " (build the assets first)";
        return false;
    }
    writable = std::filesystem::temp_directory_path() / ("morva-levelcheck-" + std::to_string(getpid()));
    std::filesystem::create_directories(writable);
    const bool loaded = stage.Start(assetsDir, writable.string());
    core::Game().save->Reset(true);
    if (!loaded) {
        if (error) *error = "the pictures in " + assetsDir + " could not be loaded";
        return false;
    }
    return true;
}

void HeadlessPlay::StopEngine() {
    stage.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(writable, ignored);
}

HeadlessPlay::HeadlessPlay() = default;

HeadlessPlay::~HeadlessPlay() {
    if (!game_) return;
    ClearLevel();
    engine::Director::instance().reset();
    engine::AutoreleasePool::drain();
}

void HeadlessPlay::ClearLevel() {
    // The play scene's own teardown: thread, messages, world, marks, texts and trail effects.
    game_->ClearLevel();
    if (++builds_ % kBuildsPerCleanupFrame == 0) engine::Director::instance().mainLoop(kCleanupFrameSeconds);
    engine::AutoreleasePool::drain();
    stage.audio.takeCalls();
    srand48(kBonusSeed);
}

void HeadlessPlay::EnterScene(const play::PlayedLevel& level) {
    if (game_) return;
    // Entering the scene builds its level and, at the end of the entry, starts the logic thread;
    // ClearLevel stops it again.
    game_ = stage.EnterPlayScene(level);
    if (!game_) std::abort();  // the engine was not started: a programming error of the caller
}

void HeadlessPlay::BuildCatalogueLevel(int chapter, int level) {
    std::optional<play::PlayedLevel> played = play::PlayedLevel::FromCatalogue({chapter, level});
    if (!played) std::abort();  // an address outside the catalogue: a programming error of the caller
    Play(std::move(*played));
}

void HeadlessPlay::BuildLevel(const LevelData& level) { Play(play::PlayedLevel::FromElsewhere(level)); }

void HeadlessPlay::Play(play::PlayedLevel level) {
    EnterScene(level);
    ClearLevel();
    game_->BuildLevel(std::move(level));
}

void HeadlessPlay::Step() {
    {
        std::lock_guard worldLock(physics::Sim().worldLock);
        physics::Sim().world->Step(core::kStepSeconds);
    }
    game_->HandleMessages();
}

ShotResult HeadlessPlay::Fire(const PlannedShot& shot, std::vector<engine::Vec2>* path) {
    ShotResult result;
    for (int tick = 0; tick < shot.waitTicks && !IsDecided(); ++tick) Step();
    const int targets = TargetsLeft(), kept = ProtectedLeft(), score = Score();
    if (game_->FireShot(levels::kMuzzle, levels::AimDirection(shot.waitTicks, shot.angle), false)) {
        // The launch step, then the flight until the shot is gone or the level is decided.
        auto record = [path] {
            if (!path) return;
            if (const b2Body* body = levels::ScoringBody(*physics::Sim().world)) {
                const b2Vec2 p = core::kPixelsPerMetre * body->GetPosition();
                path->push_back({p.x, p.y});
            }
        };
        // A body goes through a teleporter on the step that disarms it.
        auto step = [this, &result] {
            const std::vector<const TeleportableBody*> armed = ArmedForTeleport();
            Step();
            result.teleports += Teleported(armed);
        };
        step();
        record();
        while ((physics::Sim().ShotInFlight() || levels::WeaponInFlight(*physics::Sim().world)) && !IsDecided() &&
               result.ticks < kShotTickLimit) {
            step();
            record();
            ++result.ticks;
        }
    }
    result.targetsHit = targets - TargetsLeft();
    result.protectedHit = kept - ProtectedLeft();
    result.points = Score() - score;
    return result;
}

bool HeadlessPlay::IsDecided() const { return physics::Sim().world->isDecided; }
bool HeadlessPlay::IsWon() const { return game_->Summary().IsLevelOver() && game_->Summary().IsLevelWon(); }
int HeadlessPlay::Score() const { return game_->Score(); }
int HeadlessPlay::Stars() const { return game_->Stars(); }
int HeadlessPlay::TargetsLeft() const { return CountSpecies(physics::Species::Target); }
int HeadlessPlay::ProtectedLeft() const { return CountSpecies(physics::Species::Protected); }
