#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Geometry.h"
#include "physics/Messages.h"
#include "physics/ObjectKinds.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine
class ScoredBody;
class BodySprite;
class GravitySource;
class ShotSprite;
class TeleportableBody;
class WeaponSprite;
struct TeleporterPair;

// The physics world of the level being played and everything that happens in it: the game's own
// gravity law (the Box2D world's gravity is zero), what each contact does, when the shot is lost
// and when the level is won or lost. The step runs on the logic thread under the simulation's
// world lock and reports to the play scene only through messages; it knows no scene.
//
// Constructing a world starts a level; destroying it removes and releases every sprite of the
// level and the Box2D world with its bodies.
class World {
public:
    // Tuning of the world and its step.
    static constexpr float kGravityConstant = 85.0f;
    static constexpr float kRangeMargin = 0.05f;       // added to a planet's range multiple
    static constexpr float kWeaponKnockSpeed = 6.5f;   // m/s
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 2;
    // Play field of the shot, metres.
    static constexpr float kFieldMinX = -25.0f, kFieldMaxX = 230.0f;
    static constexpr float kFieldMinY = -38.0f, kFieldMaxY = 146.0f;
    // The cannon's push, applied for one step.
    static constexpr float kLaunchForce = 2300.0f;

    // `losesWithoutProtected`: the level is lost when no protected object remains.
    World(bool losesWithoutProtected, MessageQueue& messages);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One tick; the caller holds the world lock.
    void Step(float dt);

    // Object factories. Positions are design pixels; `parent` gets the sprite, `circleParent` the
    // range circle. Called while the logic thread is stopped (level build).
    GravitySource* AddPlanet(engine::Node* parent, engine::Texture* texture, std::uint8_t size,
                             const engine::Vec2& position, physics::Species species,
                             engine::Node* circleParent, float range, float damping, float mass);
    TeleporterPair* AddTeleporter(engine::Node* parent, engine::Texture* texture, engine::Node* circleParent,
                                  const engine::Vec2& positionA, const engine::Vec2& positionB, float range,
                                  float damping, float mass);
    ScoredBody* AddScoredBody(engine::Node* parent, engine::Texture* texture, const engine::Vec2& position,
                                  physics::Species species);
    WeaponSprite* AddWeapon(engine::Node* parent, engine::Texture* texture, const engine::Vec2& position);
    // Fires a shot from `position` towards `direction` (any length), with the decoration of
    // `cannon`; a shot in flight is ended first (its explosion and removal are handed over at
    // once). The caller holds the world lock. Null once the outcome is decided.
    ShotSprite* FireShot(engine::Node* parent, engine::Texture* texture, const engine::Vec2& position,
                         b2Vec2 direction, bool isSteered, int cannon);

    b2World& Box2d() { return box2d; }
    // A body at a design-pixel position (÷ 5 into metres), angle 0.
    b2Body* NewBodyAt(b2BodyType type, const engine::Vec2& pixels, bool isBullet = false);

    MessageQueue& messages;
    const bool losesWithoutProtected;
    bool isDecided = false;     // the outcome is decided: the world is frozen
    bool isLaunchTick = false;  // a shot was just fired: the next step only pushes it
    // Steps this level's world has taken since it was made; a decided world takes no more.
    // Written by the stepping thread, read by any (a script waits on it).
    std::atomic<int> ticks{0};
    b2Vec2 launchForce{0, 0};

    std::vector<TeleportableBody*> playObjects;          // shot and weapons
    std::vector<BodySprite*> gravitySources;             // planets, teleporter ends, black holes
    std::vector<std::unique_ptr<TeleporterPair>> teleporters;
    std::vector<BodySprite*> scoredBodies;              // targets, protected objects
    // The shot in flight, at most one. Read by the main thread outside the world lock.
    std::atomic<ShotSprite*> shot{nullptr};

private:
    // The phases of one tick, in order.
    void UpdateBodies(float stepRatio);
    void RemoveShotOutsideField();
    void ApplyGravity();
    void HandleContacts();
    void DecideOutcome();

    void PostSprite(physics::MessageType type, BodySprite* sprite, float x = 0, float y = 0, float z = 0,
                    physics::MessageSound sound = physics::MessageSound::Heard);
    void PostPlain(physics::MessageType type, float x = 0, float y = 0, float z = 0);
    // A play object ends: its body goes, the scene is told to remove it (with a burst where it
    // was, when asked), and a shot is no longer the one in flight. The caller takes it off the
    // registry.
    void EndPlayObject(TeleportableBody* object, bool withExplosion);
    void EndShotWithLevel(bool withExplosion);
    void ReplaceShotInFlight();
    bool AnyOfSpecies(physics::Species species) const;

    class ContactScan;  // what one play object's contacts do in a tick

    // One contact of a play object as it stood before any of the object's contacts was handled.
    struct ContactSeen {
        b2Body* other;
        physics::Species species;  // of the other body's sprite
        bool isTouching;
    };
    // Fills `contactsSeen` from the body's contact list, in its order.
    void CopyContacts(b2Body* body);
    std::vector<ContactSeen> contactsSeen;  // reused from object to object and tick to tick

    b2World box2d{b2Vec2(0, 0)};
};

namespace physics {

// Removes the first entry equal to `object` from a registry; the object itself is left alone.
template <class Entry, class Object>
void RemoveFromRegistry(std::vector<Entry*>& registry, Object* object) {
    auto it = std::find(registry.begin(), registry.end(), object);
    if (it != registry.end()) registry.erase(it);
}

}  // namespace physics
