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
#include "tools/levelcheck/LevelFairness.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// Every build starts the random score bonus from the same seed, so results repeat.
constexpr long kBonusSeed = 20240607;
// Hit effects and floating texts finish after a few seconds of frames; one long frame after
// this many builds lets them go, so that a long search does not pile them up.
constexpr int kBuildsPerCleanupFrame = 64;
constexpr float kCleanupFrameSeconds = 10.0f;

// The headless stage lives as long as the process.
HeadlessStage stage;
std::filesystem::path writable;

// A knocked weapon flies on and scores after the shot is gone; it is followed until it has
// slowed to a drift or left the field (nothing can bring it back: only the shot is pulled).
constexpr float kWeaponAtRest = 0.5f;  // m/s

bool WeaponInFlight() {
    if (!physics::Sim().world) return false;
    for (TeleportableBody* object : physics::Sim().world->playObjects) {
        const b2Body* body = object->GetBody();
        if (object->GetSpecies() != physics::Species::Weapon || !body) continue;
        const b2Vec2 p = body->GetPosition();
        const bool inField = p.x >= World::kFieldMinX && p.x <= World::kFieldMaxX &&
                             p.y >= World::kFieldMinY && p.y <= World::kFieldMaxY;
        if (inField && body->GetLinearVelocity().Length() > kWeaponAtRest) return true;
    }
    return false;
}

// The body that can score now: the shot in flight, else a weapon it knocked on; null when neither.
const b2Body* ScoringBody() {
    if (ShotSprite* shot = physics::Sim().ShotInFlight())
        if (shot->GetBody()) return shot->GetBody();
    if (physics::Sim().world)
        for (TeleportableBody* object : physics::Sim().world->playObjects)
            if (object->GetSpecies() == physics::Species::Weapon && object->GetBody() &&
                object->GetBody()->GetLinearVelocity().Length() > kWeaponAtRest)
                return object->GetBody();
    return nullptr;
}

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

engine::Vec2 HeadlessPlay::CannonAt(int tick) {
    const float seconds = static_cast<float>(tick) * core::kLogicTickMs / 1000;
    const float t = std::min(1.0f, seconds / layout::kCannonSlideSeconds);
    const float eased = engine::EaseElasticOut::curve(t, layout::kCannonSlidePeriod);
    return layout::kCannonStartPos + (layout::kCannonPos - layout::kCannonStartPos) * eased;
}

engine::Vec2 HeadlessPlay::FingerFor(double degrees) {
    // The finger stays a few pixels inside the screen's edges.
    constexpr double kRight = engine::kDesignSize.width - 10, kTop = engine::kDesignSize.height - 10, kBottom = 10;
    const double cx = layout::kCannonPos.x, cy = layout::kCannonPos.y;
    const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    double reach = 1e9;
    if (c > 1e-9) reach = std::min(reach, (kRight - cx) / c);
    if (s > 1e-9) reach = std::min(reach, (kTop - cy) / s);
    if (s < -1e-9) reach = std::min(reach, (cy - kBottom) / -s);
    double bestError = 1e9, bestX = 0, bestY = 0;
    for (double r = reach; r > reach - 40; r -= 0.25) {
        const double x = std::round(cx + r * c), y = std::round(cy + r * s);
        const double error = std::fabs(std::atan2(y - cy, x - cx) - a);
        if (error < bestError) {
            bestError = error;
            bestX = x;
            bestY = y;
        }
    }
    return {static_cast<float>(bestX), static_cast<float>(bestY)};
}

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

void HeadlessPlay::EnterScene() {
    if (game_) return;
    // Entering the scene builds the level at the current address and, at the end of the entry,
    // starts the logic thread; ClearLevel stops it again.
    game_ = stage.EnterPlayScene();
    if (!game_) std::abort();  // the engine was not started: a programming error of the caller
}

void HeadlessPlay::BuildCatalogueLevel(int chapter, int level) {
    core::Game().chapter = chapter;
    core::Game().level = level;
    EnterScene();
    ClearLevel();
    game_->BuildCurrentLevel();
}

void HeadlessPlay::BuildLevel(const LevelData& level) {
    EnterScene();
    ClearLevel();
    game_->BuildLevel(level);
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
    const float radians = static_cast<float>(shot.angle) * kPi / 180;
    b2Vec2 direction(std::cos(radians), std::sin(radians));
    if (shot.waitTicks < kSteadyAimTick) {
        const engine::Vec2 towards = FingerFor(shot.angle) - CannonAt(shot.waitTicks);
        direction = b2Vec2(towards.x, towards.y);
    }
    if (game_->FireShot(levelcheck::kMuzzle, direction, false)) {
        // The launch step, then the flight until the shot is gone or the level is decided.
        auto record = [path] {
            if (!path) return;
            if (const b2Body* body = ScoringBody()) {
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
        while ((physics::Sim().ShotInFlight() || WeaponInFlight()) && !IsDecided() &&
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
bool HeadlessPlay::IsWon() const { return game_->Panels().isLevelOver && game_->Panels().isLevelWon; }
int HeadlessPlay::Score() const { return game_->Score(); }
int HeadlessPlay::Stars() const { return game_->Stars(); }
int HeadlessPlay::TargetsLeft() const { return CountSpecies(physics::Species::Target); }
int HeadlessPlay::ProtectedLeft() const { return CountSpecies(physics::Species::Protected); }
