#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "physics/ObjectKinds.h"

// The record of one level as the catalogue holds it. Positions and radii are play-field pixels
// (960 × 540, origin bottom-left), angles radians, rotations degrees.

// An orbit: the arguments of OrbitingBody::StartOrbit.
struct OrbitData {
    static constexpr int kNoCentre = -1;

    int centre = kNoCentre;     // index of an earlier object of the same level, or kNoCentre
    float radius = 0;           // pixels
    float speed = 0;            // radians per 1/60-s step
    float startAngle = 0;       // radians
    bool counterClockwise = true;
    bool turnWithOrbit = false;
    engine::Vec2 centrePoint;   // fixed centre, used only without a centre object

    bool operator==(const OrbitData&) const = default;
};

enum class ObjectKind : std::uint8_t {
    Planet,      // planet, repelling planet or black hole (World::AddPlanet)
    Teleporter,  // a pair of ends (World::AddTeleporter)
    Scored,      // target or protected object (World::AddScoredBody)
    Weapon,      // a loose body (World::AddWeapon)
};

enum class GravityLaw : std::uint8_t { InverseSquare, InverseDistance };

namespace levels {

// Every level passes this drag to its gravity sources.
inline constexpr float kLevelDamping = 0.0001f;

}  // namespace levels

// One body of a level. Which fields matter depends on the kind.
struct LevelObject {
    ObjectKind kind = ObjectKind::Planet;
    physics::Species species = physics::Species::Planet;  // planets 0, 1, 7; attack objects 5, 6
    std::uint8_t size = 0;                    // species-0 planets: 0 = 100 px, 1 = 80 px, 2 = 60 px
    engine::Vec2 position;                    // the teleporter's first end
    engine::Vec2 secondPosition;              // the teleporter's second end
    float range = 0;                          // multiple of the body radius
    float damping = levels::kLevelDamping;
    float mass = 0;                           // as passed to the factory, before the law's division
    GravityLaw law = GravityLaw::InverseSquare;
    std::optional<OrbitData> orbit;         // a teleporter's orbit moves its first end

    // The same object, put on an orbit around an earlier object of the level.
    LevelObject Around(int centre, float radius, float speed, float startAngle, bool counterClockwise,
                         bool turnWithOrbit) const;
    // The same object, put on an orbit around a fixed point.
    LevelObject AroundPoint(engine::Vec2 centrePoint, float radius, float speed, float startAngle,
                              bool counterClockwise, bool turnWithOrbit) const;

    bool operator==(const LevelObject&) const = default;
};

namespace levels {

// Rows of a level's object list.
LevelObject Planet(std::uint8_t size, engine::Vec2 position, float range, float mass,
                        GravityLaw law = GravityLaw::InverseSquare);
LevelObject RepellingPlanet(engine::Vec2 position, float range, float mass,
                                 GravityLaw law = GravityLaw::InverseSquare);
LevelObject BlackHole(engine::Vec2 position, float range, float mass,
                           GravityLaw law = GravityLaw::InverseSquare);
LevelObject Teleporter(engine::Vec2 first, engine::Vec2 second);
LevelObject Target(engine::Vec2 position);
LevelObject Protected(engine::Vec2 position);
LevelObject Weapon(engine::Vec2 position);

}  // namespace levels

// A picture of a hint, cut from the play scene's UI atlas.
struct HintPicture {
    engine::Rect rect;      // in the UI atlas
    engine::Vec2 position;  // the hint: play-field pixels; its child: from the hint's lower-left corner
    float rotation = 0;     // degrees
    bool blink = false;     // fades out over 1 s and in over 1 s, forever

    bool operator==(const HintPicture&) const = default;
};

struct LevelHint {
    HintPicture picture;
    std::optional<HintPicture> child;

    bool operator==(const LevelHint&) const = default;
};

// One level.
struct LevelData {
    bool losesWithoutProtected = true;  // lost as soon as no protected object is left
    std::optional<LevelHint> hint;
    std::vector<LevelObject> objects;  // created in this order

    bool operator==(const LevelData&) const = default;
};
