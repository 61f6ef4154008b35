#pragma once

// The catalogue's heaviest levels (the one whose world step costs most, measured, and the one whose
// world holds the most bodies) and a world of a level with a shot just launched, shared by the
// benchmarks that measure the play of those levels.

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/MovingBodies.h"
#include "physics/Simulation.h"
#include "physics/Messages.h"
#include "core/Units.h"
#include "core/PlayLayout.h"
#include "levels/LevelBuild.h"
#include "levels/LevelCatalogue.h"

namespace bench {

struct LevelAddress {
    int chapter = 0;
    int level = 0;
    int bodies = 0;
    double stepSeconds = 0;  // a tick of its flight, as measured when it was chosen
    // As the player reads it: "2-14" for chapter 1, level 13.
    std::string name() const { return std::to_string(chapter + 1) + "-" + std::to_string(level + 1); }
};

// A level's world as the play scene builds it, without the scene: the factories place the
// level's objects into a batch and a field node that nothing draws.
class LevelWorld {
public:
    explicit LevelWorld(LevelAddress address) : LevelWorld(*levels::FindLevel(address.chapter, address.level)) {}
    explicit LevelWorld(const LevelData& level) {
        texture_ = new engine::Texture("objects", 4, 4, std::vector<std::uint8_t>(64, 255));
        batch_ = engine::SpriteBatch::createWithTexture(texture_);
        batch_->retain();
        field_ = new engine::Node();
        physics::Sim().NewWorld(level.losesWithoutProtected);
        physics::Sim().messages.Open();
        created_ = levels::PlaceLevelObjects(level, batch_, field_);
    }
    ~LevelWorld() {
        physics::Sim().messages.Close();
        physics::Sim().ReleaseWorld();
        batch_->release();
        field_->release();
        texture_->release();
        // The factories autoreleased what they made; a frame of the game would drain them by now,
        // and a benchmark rebuilding its level thousands of times must too.
        engine::AutoreleasePool::drain();
    }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // Fires from the cannon towards the middle of the field and runs the launch tick. Returns
    // the shot's body, or null when the shot did not survive its first tick.
    b2Body* launchShot() {
        fire();
        physics::Sim().world->Step(core::kStepSeconds);
        physics::Sim().messages.Clear();
        ShotSprite* shot = physics::Sim().ShotInFlight();
        return shot ? shot->GetBody() : nullptr;
    }

    // Fires as launchShot does, without running the launch tick.
    void fire() {
        const engine::Vec2 towards{480 - layout::kAimedShotStart.x, 270 - layout::kAimedShotStart.y};
        physics::Sim().world->FireShot(batch_, texture_, layout::kAimedShotStart, b2Vec2(towards.x, towards.y), false, 0);
    }

    // What PlaceLevelObjects made, in the record's order.
    const std::vector<BodySprite*>& created() const { return created_; }

    int bodyCount() const { return physics::Sim().world->Box2d().GetBodyCount(); }

private:
    engine::Texture* texture_;
    engine::SpriteBatch* batch_;
    engine::Node* field_;
    std::vector<BodySprite*> created_;
};

// Every level of the catalogue is built once; the one with the most bodies wins (the first of
// equals): the most to draw in a frame.
inline LevelAddress FindMostBodiesLevel() {
    LevelAddress most;
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter) {
        for (int level = 0; level < core::kLevelsPerChapter; ++level) {
            if (!levels::FindLevel(chapter, level)) continue;
            LevelAddress address{chapter, level, 0};
            address.bodies = LevelWorld(address).bodyCount();
            if (address.bodies > most.bodies) most = address;
        }
    }
    return most;
}

// What the play scene does with the messages of a tick it has shown: forgets them, and lets go
// of every sprite they removed (left alone, removed sprites and their running actions pile up
// over the thousands of flights a benchmark runs).
inline void ForgetMessages() {
    physics::Sim().messages.HandOver();
    physics::Sim().messages.Drain([](const WorldMessage& m) {
        if (m.type != physics::MessageType::Remove) return;
        auto* sprite = static_cast<engine::Node*>(m.object);
        sprite->removeFromParentAndCleanup(true);
        sprite->release();
    });
}

// Every level of the catalogue is built and its shot fired as launchShot fires it and flown to its
// end; the level whose ticks cost most on average wins. Each level flies a few times and keeps its
// cheapest mean, so that a load spike on a shared machine does not choose the level; a shot that
// ends within a few ticks says nothing about a level's step and is not counted.
inline LevelAddress FindCostliestStepLevel() {
    constexpr int kRounds = 5, kFewestTicks = 20, kMostTicks = 20000;
    LevelAddress heaviest;
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter) {
        for (int level = 0; level < core::kLevelsPerChapter; ++level) {
            if (!levels::FindLevel(chapter, level)) continue;
            LevelAddress address{chapter, level, 0, std::numeric_limits<double>::infinity()};
            for (int round = 0; round < kRounds; ++round) {
                LevelWorld world(address);
                address.bodies = world.bodyCount();
                if (!world.launchShot()) break;
                int ticks = 0;
                const auto start = std::chrono::steady_clock::now();
                while (physics::Sim().ShotInFlight() && !physics::Sim().world->isDecided && ticks < kMostTicks) {
                    physics::Sim().world->Step(core::kStepSeconds);
                    ForgetMessages();
                    ++ticks;
                }
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (ticks < kFewestTicks) break;
                address.stepSeconds = std::min(address.stepSeconds, seconds / ticks);
            }
            if (address.stepSeconds != std::numeric_limits<double>::infinity() &&
                address.stepSeconds > heaviest.stepSeconds)
                heaviest = address;
        }
    }
    return heaviest;
}

// The shot's state at one moment, put back before every measured step so each step sees the
// same world.
struct ShotState {
    explicit ShotState(const b2Body* body)
        : position(body->GetPosition()), angle(body->GetAngle()), velocity(body->GetLinearVelocity()) {}
    void restore(b2Body* body) const {
        body->SetTransform(position, angle);
        body->SetLinearVelocity(velocity);
        body->SetAngularVelocity(0);
    }
    b2Vec2 position;
    float angle;
    b2Vec2 velocity;
};

}  // namespace bench
