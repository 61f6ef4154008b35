#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "physics/MovingBodies.h"
#include "physics/GravitySource.h"
#include "physics/ScoredBody.h"
#include "physics/Simulation.h"
#include "physics/Messages.h"
#include "core/Units.h"

// A small level on a headless engine: the real factories put objects into a fresh world, the step
// runs directly, and the posted messages come back as copies. Removed sprites are released as the
// play scene would release them.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        texture = new engine::Texture("objects", 4, 4, std::vector<std::uint8_t>(64, 255));
        batch = new engine::Node();
        field = new engine::Node();
        NewLevel(false);
    }

    void TearDown() override {
        Drain();
        physics::Sim().messages.Close();
        physics::Sim().ReleaseWorld();
        batch->release();
        field->release();
        texture->release();
        engine::AutoreleasePool::drain();
    }

    // Starts over with a level of the given kind (true: losing every protected object loses).
    void NewLevel(bool losesWithoutProtected) {
        if (physics::Sim().world) {
            Drain();
            physics::Sim().messages.Close();
            physics::Sim().ReleaseWorld();
        }
        physics::Sim().NewWorld(losesWithoutProtected);
        physics::Sim().messages.Open();
    }

    // One 1/60-s tick; the messages it posted, in order.
    std::vector<WorldMessage> Tick() {
        {
            std::lock_guard worldLock(physics::Sim().worldLock);
            physics::Sim().world->Step(core::kStepSeconds);
        }
        return Drain();
    }

    std::vector<WorldMessage> Drain() {
        std::vector<WorldMessage> copies;
        physics::Sim().messages.Drain([&](const WorldMessage& m) {
            copies.push_back(m);
            if (m.type == physics::MessageType::Remove) {
                auto* sprite = static_cast<BodySprite*>(m.object);
                sprite->removeFromParentAndCleanup(true);
                sprite->release();
            }
        });
        return copies;
    }

    static std::vector<physics::MessageType> Types(const std::vector<WorldMessage>& messages) {
        std::vector<physics::MessageType> types;
        for (const WorldMessage& m : messages) types.push_back(m.type);
        return types;
    }

    static int Count(const std::vector<WorldMessage>& messages, physics::MessageType type) {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                              [type](const WorldMessage& m) { return m.type == type; }));
    }

    static const WorldMessage* First(const std::vector<WorldMessage>& messages, physics::MessageType type) {
        for (const WorldMessage& m : messages) {
            if (m.type == type) return &m;
        }
        return nullptr;
    }

    // Pixels of the design area for a point in metres.
    static engine::Vec2 Px(float xMetres, float yMetres) {
        return {xMetres * core::kPixelsPerMetre, yMetres * core::kPixelsPerMetre};
    }

    static void Place(BodySprite* object, b2Vec2 metres, b2Vec2 velocity = {0, 0}) {
        b2Body* body = object->GetBody();
        body->SetTransform(metres, body->GetAngle());
        body->SetLinearVelocity(velocity);
        body->SetAngularVelocity(0);
    }

    GravitySource* AddPlanet(physics::Species species, b2Vec2 metres, float range, float damping = 0.01f,
                             float mass = 100) {
        return physics::Sim().world->AddPlanet(batch, texture, 0, Px(metres.x, metres.y), species, field, range,
                                      damping, mass);
    }

    ScoredBody* AddScored(physics::Species species, b2Vec2 metres) {
        return physics::Sim().world->AddScoredBody(batch, texture, Px(metres.x, metres.y), species);
    }

    WeaponSprite* AddWeapon(b2Vec2 metres) {
        return physics::Sim().world->AddWeapon(batch, texture, Px(metres.x, metres.y));
    }

    // A shot in flight after its launch tick, then put at `metres` with `velocity`.
    ShotSprite* AddShot(b2Vec2 metres, b2Vec2 velocity = {0, 0});

    engine::Texture* texture = nullptr;
    engine::Node* batch = nullptr;
    engine::Node* field = nullptr;
};
