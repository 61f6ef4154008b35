#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine
class CDrawPath;
class CGame;
class CSpriteAttack;
class CSpriteBox;
class CSpriteBullet;
class CSpriteDelivery;
class CSpritePlanet;
class CSpriteWeapon;
struct DoubleBox;

// The physics world of the level being played and everything that happens in it: the game's own
// gravity law (the world's gravity is zero), what each contact does, when the shot is lost and when
// the level is won or lost. The step runs on the logic thread under Cmessage::EX_lockOBJ and
// reports to the play scene only through messages.
class CVOKGame {
public:
    // Tuning of the world and its step.
    static constexpr float kGravityConstant = 85.0f;
    static constexpr float kRangeMargin = 0.05f;       // added to a planet's range multiple
    static constexpr float kWeaponKnockSpeed = 6.5f;   // m/s
    static constexpr float kProtectedPenalty = -3000.0f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 2;
    // Play field of the shot, metres.
    static constexpr float kFieldMinX = -25.0f, kFieldMaxX = 230.0f;
    static constexpr float kFieldMinY = -38.0f, kFieldMaxY = 146.0f;
    // The cannon's push, applied for one step.
    static constexpr float kLaunchForce = 2300.0f;

    static b2World* staticP_World;
    static CDrawPath* staticP_DrawPath;
    static bool static_isPositive;          // the level is lost when no protected object remains
    static bool static_isVictoryOrDefeat;   // the outcome is decided: the world is frozen
    static std::vector<CSpriteDelivery*>* staticP_vector_PlayObject;  // shot and weapons
    static std::vector<CSpriteBox*>* staticP_vector_PlanetGravit;     // gravity sources
    static std::vector<DoubleBox*>* staticP_vector_PlanetDelivery;    // teleporters
    static std::vector<CSpriteBox*>* staticP_vector_AttackObjects;    // targets, protected objects
    // The shot in flight, at most one. Read by the main thread outside the world lock.
    static std::atomic<CSpriteBullet*> staticP_MyBox;
    static bool static_isEmissionFPS;  // a shot was just fired: the next step only pushes it
    static b2Vec2 static_InitForce;

    // A fresh world and empty registries for a new level.
    static void CG_New(bool isPositive);
    // The shot's trail, drawn in `node` (the play field).
    static void CG_New_DrawPath(engine::Node* node);
    // Frees the level: sprites, registries, world. The logic thread must be stopped and the pending
    // messages handled first.
    static void CG_Release();
    // One tick; the caller holds Cmessage::EX_lockOBJ.
    static void CG_Step(float dt);

    // Object factories. Positions are design pixels; `parent` gets the sprite, `circleParent` the
    // range circle. Called while the logic thread is stopped (level build).
    static CSpritePlanet* CG_AddPlanet(engine::Node* parent, engine::Texture* texture, std::uint8_t size,
                                       const engine::Vec2& position, const std::uint8_t& species,
                                       engine::Node* circleParent, float range, float damping,
                                       float mass);
    static DoubleBox* CG_AddPlanetDouble(engine::Node* parent, engine::Texture* texture,
                                         engine::Node* circleParent, const engine::Vec2& positionA,
                                         const engine::Vec2& positionB, float range, float damping,
                                         float mass);
    static CSpriteAttack* CG_AddAttackObjects(engine::Node* parent, engine::Texture* texture,
                                              const engine::Vec2& position,
                                              const std::uint8_t& species);
    static CSpriteWeapon* CG_AddWeaponObject(engine::Node* parent, engine::Texture* texture,
                                             const engine::Vec2& position);
    // Fires a shot from `position` towards `direction` (any length); replaces a shot in flight.
    // Main thread, any time during play; takes the world lock. Null once the outcome is decided.
    static CSpriteBullet* CG_AddBullet(engine::Node* parent, engine::Texture* texture,
                                       const engine::Vec2& position, b2Vec2 direction, CGame* scene,
                                       bool isSteeringWheel);
};
