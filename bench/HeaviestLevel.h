#pragma once

// The catalogue's heaviest level (the one whose world holds the most bodies) and a world of it
// with a shot just launched, shared by the benchmarks that measure the play of that level.

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/MovingBodies.h"
#include "physics/World.h"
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
    // As the player reads it: "2-14" for chapter 1, level 13.
    std::string name() const { return std::to_string(chapter + 1) + "-" + std::to_string(level + 1); }
};

// A level's world as the play scene builds it, without the scene: the factories place the
// level's objects into a batch and a field node that nothing draws.
class LevelWorld {
public:
    explicit LevelWorld(LevelAddress address) {
        const STLevelData* level = EX_FindLevel(address.chapter, address.level);
        texture_ = new engine::Texture("objects", 4, 4, std::vector<std::uint8_t>(64, 255));
        batch_ = engine::SpriteBatch::createWithTexture(texture_);
        batch_->retain();
        field_ = new engine::Node();
        CVOKGame::CG_New(level->isPositive);
        Cmessage::CreateVectorMSG();
        EX_PlaceLevelObjects(*level, batch_, field_);
    }
    ~LevelWorld() {
        Cmessage::FreeAllMsg(true);
        CVOKGame::CG_Release();
        batch_->release();
        field_->release();
        texture_->release();
    }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // Fires from the cannon towards the middle of the field and runs the launch tick. Returns
    // the shot's body, or null when the shot did not survive its first tick.
    b2Body* launchShot() {
        const engine::Vec2 towards{480 - play::kAimedShotStart.x, 270 - play::kAimedShotStart.y};
        CVOKGame::CG_AddBullet(batch_, texture_, play::kAimedShotStart, b2Vec2(towards.x, towards.y), nullptr,
                               false);
        CVOKGame::CG_Step(EX_StandardStep);
        Cmessage::FreeAllMsg(false);
        CSpriteBullet* shot = CVOKGame::staticP_MyBox.load();
        return shot ? shot->GetbodyTheMain() : nullptr;
    }

    int bodyCount() const { return CVOKGame::staticP_World->GetBodyCount(); }

private:
    engine::Texture* texture_;
    engine::SpriteBatch* batch_;
    engine::Node* field_;
};

// Every level of the catalogue is built once; the one with the most bodies wins (the first of
// equals).
inline LevelAddress FindHeaviestLevel() {
    LevelAddress heaviest;
    for (int chapter = 0; chapter < EX_ChapterCount; ++chapter) {
        for (int level = 0; level < EX_LevelsPerChapter; ++level) {
            if (!EX_FindLevel(chapter, level)) continue;
            LevelAddress address{chapter, level, 0};
            address.bodies = LevelWorld(address).bodyCount();
            if (address.bodies > heaviest.bodies) heaviest = address;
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
