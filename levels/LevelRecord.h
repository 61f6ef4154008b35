#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "physics/ObjectKinds.h"

// The record of one level as the catalogue holds it. Positions and radii are play-field pixels
// (960 × 540, origin bottom-left), angles radians, rotations degrees.

// An orbit: the arguments of CSpriteRadian::SetRadianMove.
struct STOrbitData {
    static constexpr int kNoCentre = -1;

    int centre = kNoCentre;     // index of an earlier object of the same level, or kNoCentre
    float radius = 0;           // pixels
    float speed = 0;            // radians per 1/60-s step
    float startAngle = 0;       // radians
    bool counterClockwise = true;
    bool turnWithOrbit = false;
    engine::Vec2 centrePoint;   // fixed centre, used only without a centre object
};

enum class STObjectKind : std::uint8_t {
    Planet,      // planet, repelling planet or black hole (CG_AddPlanet)
    Teleporter,  // a pair of ends (CG_AddPlanetDouble)
    Attack,      // target or protected object (CG_AddAttackObjects)
    Weapon,      // a loose body (CG_AddWeaponObject)
};

enum class STGravityLaw : std::uint8_t { InverseSquare, InverseDistance };

// Every level passes this drag to its gravity sources.
inline constexpr float EX_LevelDamping = 0.0001f;

// One body of a level. Which fields matter depends on the kind.
struct STLevelObject {
    STObjectKind kind = STObjectKind::Planet;
    std::uint8_t species = EX_SpeciesPlanet;  // planets 0, 1, 7; attack objects 5, 6
    std::uint8_t size = 0;                    // species-0 planets: 0 = 100 px, 1 = 80 px, 2 = 60 px
    engine::Vec2 position;                    // the teleporter's first end
    engine::Vec2 secondPosition;              // the teleporter's second end
    float range = 0;                          // multiple of the body radius
    float damping = EX_LevelDamping;
    float mass = 0;                           // as passed to the factory, before the law's division
    STGravityLaw law = STGravityLaw::InverseSquare;
    std::optional<STOrbitData> orbit;         // a teleporter's orbit moves its first end

    // The same object, put on an orbit around an earlier object of the level.
    STLevelObject Around(int centre, float radius, float speed, float startAngle, bool counterClockwise,
                         bool turnWithOrbit) const;
    // The same object, put on an orbit around a fixed point.
    STLevelObject AroundPoint(engine::Vec2 centrePoint, float radius, float speed, float startAngle,
                              bool counterClockwise, bool turnWithOrbit) const;
};

// Rows of a level's object list.
STLevelObject EX_Planet(std::uint8_t size, engine::Vec2 position, float range, float mass,
                        STGravityLaw law = STGravityLaw::InverseSquare);
STLevelObject EX_RepellingPlanet(engine::Vec2 position, float range, float mass,
                                 STGravityLaw law = STGravityLaw::InverseSquare);
STLevelObject EX_BlackHole(engine::Vec2 position, float range, float mass,
                           STGravityLaw law = STGravityLaw::InverseSquare);
STLevelObject EX_Teleporter(engine::Vec2 first, engine::Vec2 second);
STLevelObject EX_Target(engine::Vec2 position);
STLevelObject EX_Protected(engine::Vec2 position);
STLevelObject EX_Weapon(engine::Vec2 position);

// A picture of a hint, cut from the play scene's UI atlas.
struct STHintPicture {
    engine::Rect rect;      // in the UI atlas
    engine::Vec2 position;  // the hint: play-field pixels; its child: from the hint's lower-left corner
    float rotation = 0;     // degrees
    bool blink = false;     // fades out over 1 s and in over 1 s, forever
};

struct STLevelHint {
    STHintPicture picture;
    std::optional<STHintPicture> child;
};

// One level.
struct STLevelData {
    bool isPositive = true;  // lost as soon as no protected object is left
    std::optional<STLevelHint> hint;
    std::vector<STLevelObject> objects;  // created in this order
};
