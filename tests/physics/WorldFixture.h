#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "physics/MovingBodies.h"
#include "physics/FixedBodies.h"
#include "physics/World.h"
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
        Cmessage::FreeAllMsg(true);
        CVOKGame::CG_Release();
        batch->release();
        field->release();
        texture->release();
        engine::AutoreleasePool::drain();
    }

    // Starts over with a level of the given kind (true: losing every protected object loses).
    void NewLevel(bool isPositive) {
        if (CVOKGame::staticP_World) {
            Drain();
            Cmessage::FreeAllMsg(true);
            CVOKGame::CG_Release();
        }
        CVOKGame::CG_New(isPositive);
        Cmessage::CreateVectorMSG();
    }

    // One 1/60-s tick; the messages it posted, in order.
    std::vector<VOK_Message> Tick() {
        {
            std::lock_guard worldLock(Cmessage::EX_lockOBJ);
            CVOKGame::CG_Step(EX_StandardStep);
        }
        return Drain();
    }

    std::vector<VOK_Message> Drain() {
        std::vector<VOK_Message> copies;
        std::lock_guard messageLock(Cmessage::EX_lockMSG);
        if (!Cmessage::Vector_Interactive) return copies;
        for (VOK_Message* m : *Cmessage::Vector_Interactive) {
            copies.push_back(*m);
            if (m->type == EX_MsgRemove) {
                auto* sprite = static_cast<CSpriteBox*>(m->object);
                sprite->removeFromParentAndCleanup(true);
                sprite->release();
            }
            delete m;
        }
        Cmessage::Vector_Interactive->clear();
        return copies;
    }

    static std::vector<int> Types(const std::vector<VOK_Message>& messages) {
        std::vector<int> types;
        for (const VOK_Message& m : messages) types.push_back(m.type);
        return types;
    }

    static int Count(const std::vector<VOK_Message>& messages, int type) {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                              [type](const VOK_Message& m) { return m.type == type; }));
    }

    static const VOK_Message* First(const std::vector<VOK_Message>& messages, int type) {
        for (const VOK_Message& m : messages) {
            if (m.type == type) return &m;
        }
        return nullptr;
    }

    // Pixels of the design area for a point in metres.
    static engine::Vec2 Px(float xMetres, float yMetres) {
        return {xMetres * EX_PixelsPerMetre, yMetres * EX_PixelsPerMetre};
    }

    static void Place(CSpriteBox* object, b2Vec2 metres, b2Vec2 velocity = {0, 0}) {
        b2Body* body = object->GetbodyTheMain();
        body->SetTransform(metres, body->GetAngle());
        body->SetLinearVelocity(velocity);
        body->SetAngularVelocity(0);
    }

    CSpritePlanet* AddPlanet(std::uint8_t species, b2Vec2 metres, float range, float damping = 0.01f,
                             float mass = 100) {
        return CVOKGame::CG_AddPlanet(batch, texture, 0, Px(metres.x, metres.y), species, field, range,
                                      damping, mass);
    }

    CSpriteAttack* AddAttack(std::uint8_t species, b2Vec2 metres) {
        return CVOKGame::CG_AddAttackObjects(batch, texture, Px(metres.x, metres.y), species);
    }

    CSpriteWeapon* AddWeapon(b2Vec2 metres) {
        return CVOKGame::CG_AddWeaponObject(batch, texture, Px(metres.x, metres.y));
    }

    // A shot in flight after its launch tick, then put at `metres` with `velocity`.
    CSpriteBullet* AddShot(b2Vec2 metres, b2Vec2 velocity = {0, 0});

    engine::Texture* texture = nullptr;
    engine::Node* batch = nullptr;
    engine::Node* field = nullptr;
};
