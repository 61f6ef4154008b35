#include "levels/proof/ProofWorld.h"

#include <mutex>

#include "core/Units.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteBatch.h"
#include "levels/LevelBuild.h"
#include "levels/proof/FiringRules.h"
#include "physics/BodySprite.h"
#include "physics/MovingBodies.h"
#include "physics/ObjectKinds.h"
#include "physics/World.h"
#include "progress/ScoreRules.h"

namespace {

// The sprites only stand for their bodies here: one texel is picture enough.
constexpr int kTextureSide = 4;

int CountSpecies(const World& world, physics::Species species) {
    int count = 0;
    for (const BodySprite* object : world.scoredBodies) count += object->GetSpecies() == species;
    return count;
}

}  // namespace

ProofWorld::ProofWorld() {
    texture_ = new engine::Texture("proof", kTextureSide, kTextureSide,
                                   std::vector<std::uint8_t>(kTextureSide * kTextureSide * 4, 255));
    batch_ = engine::SpriteBatch::createWithTexture(texture_);
    batch_->retain();
    field_ = new engine::Node();
}

ProofWorld::~ProofWorld() {
    Release();
    batch_->release();
    field_->release();
    texture_->release();
}

void ProofWorld::Build(const LevelData& level) {
    Release();
    // As the play scene builds a level: a new world, the queue opened, the objects placed.
    world_ = std::make_unique<World>(level.losesWithoutProtected, messages_);
    messages_.Open();
    levels::PlaceLevelObjects(*world_, level, batch_, field_);
    points_ = 0;
    won_ = false;
}

void ProofWorld::Release() {
    if (!world_) return;
    messages_.HandOver();
    HandleMessages();
    messages_.Close();
    world_.reset();
    // What the factories autoreleased goes now, as a frame of the game would let it go.
    engine::AutoreleasePool::drain();
}

void ProofWorld::HandleMessages() {
    messages_.Drain([this](const WorldMessage& m) {
        switch (m.type) {
            case physics::MessageType::Score: points_ += static_cast<int>(m.z); break;
            case physics::MessageType::LevelWon: won_ = true; break;
            case physics::MessageType::Remove: {
                // The world gives the sprite up; the scene would take it off the screen and release it.
                auto* sprite = static_cast<BodySprite*>(m.object);
                sprite->removeFromParentAndCleanup(true);
                sprite->release();
                break;
            }
            default: break;
        }
    });
}

void ProofWorld::Step() {
    world_->Step(core::kStepSeconds);
    HandleMessages();
}

ShotOutcome ProofWorld::Fire(const LevelData& level, const ProofShot& shot, std::vector<engine::Vec2>* path) {
    Build(level);
    ShotOutcome outcome;
    for (int tick = 0; tick < shot.fireTick && !world_->isDecided; ++tick) Step();
    const int targets = CountSpecies(*world_, physics::Species::Target);
    const int kept = CountSpecies(*world_, physics::Species::Protected);
    const int before = points_;
    if (world_->FireShot(batch_, texture_, levels::kMuzzle, levels::AimDirection(shot.fireTick, shot.angle), false, 0)) {
        HandleMessages();
        auto record = [this, path] {
            if (!path) return;
            if (const b2Body* body = levels::ScoringBody(*world_)) {
                const b2Vec2 p = core::kPixelsPerMetre * body->GetPosition();
                path->push_back({p.x, p.y});
            }
        };
        // The launch step, then the flight until the shot is gone or the level is decided.
        Step();
        record();
        while ((world_->shot.load() || levels::WeaponInFlight(*world_)) && !world_->isDecided &&
               outcome.ticks < levels::kShotTickLimit) {
            Step();
            record();
            ++outcome.ticks;
        }
    }
    outcome.targetsHit = targets - CountSpecies(*world_, physics::Species::Target);
    outcome.protectedHit = kept - CountSpecies(*world_, physics::Species::Protected);
    outcome.points = points_ - before;
    outcome.won = won_;
    outcome.stars = progress::StarsForScore(points_);
    return outcome;
}
