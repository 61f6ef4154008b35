/*
 * Builds the rows that level lists are written in. Each builder starts from a default LevelObject
 * and sets the fields its kind uses, so damping, and for most kinds the law, keep the record's
 * defaults. Around and AroundPoint then derive an orbiting row from a finished one, which lets a
 * list entry be written as a single expression.
 */
#include "levels/LevelRecord.h"

namespace {
// Every teleporter of the game pulls alike.
constexpr float kTeleporterRange = 4.5f;
constexpr float kTeleporterMass = 50.0f;

// Shared by the three gravity kinds, which differ in species. Damping is not a parameter and stays
// at kLevelDamping.
LevelObject GravitySource(physics::Species species, std::uint8_t size, engine::Vec2 position, float range,
                            float mass, GravityLaw law) {
    LevelObject object;
    object.kind = ObjectKind::Planet;
    object.species = species;
    object.size = size;
    object.position = position;
    object.range = range;
    object.mass = mass;
    object.law = law;
    return object;
}

LevelObject ScoredBody(physics::Species species, engine::Vec2 position) {
    LevelObject object;
    object.kind = ObjectKind::Scored;
    object.species = species;
    object.position = position;
    return object;
}
}  // namespace

// Works on a copy, so the row it is called on is unchanged and an orbit already present is
// replaced. The centre index is not checked here, because a single row cannot know its place in
// the list.
LevelObject LevelObject::Around(int centre, float radius, float speed, float startAngle,
                                    bool counterClockwise, bool turnWithOrbit) const {
    LevelObject orbiting = *this;
    orbiting.orbit = OrbitData{centre, radius, speed, startAngle, counterClockwise, turnWithOrbit, {}};
    return orbiting;
}

LevelObject LevelObject::AroundPoint(engine::Vec2 centrePoint, float radius, float speed,
                                         float startAngle, bool counterClockwise,
                                         bool turnWithOrbit) const {
    LevelObject orbiting = *this;
    // With kNoCentre the builder of the level passes a null centre object, and centrePoint is the
    // centre that counts.
    orbiting.orbit = OrbitData{OrbitData::kNoCentre, radius,        speed,      startAngle,
                                 counterClockwise,       turnWithOrbit, centrePoint};
    return orbiting;
}

LevelObject levels::Planet(std::uint8_t size, engine::Vec2 position, float range, float mass, GravityLaw law) {
    return GravitySource(physics::Species::Planet, size, position, range, mass, law);
}

// Size is fixed at 0, since the size steps belong to species Planet.
LevelObject levels::RepellingPlanet(engine::Vec2 position, float range, float mass, GravityLaw law) {
    return GravitySource(physics::Species::RepellingPlanet, 0, position, range, mass, law);
}

LevelObject levels::BlackHole(engine::Vec2 position, float range, float mass, GravityLaw law) {
    return GravitySource(physics::Species::BlackHole, 0, position, range, mass, law);
}

// Range and mass come from the constants above. The level file reader starts from this row too, so
// changing them also changes teleporters in files that leave those fields out.
LevelObject levels::Teleporter(engine::Vec2 first, engine::Vec2 second) {
    LevelObject object;
    object.kind = ObjectKind::Teleporter;
    object.position = first;
    object.secondPosition = second;
    object.range = kTeleporterRange;
    object.mass = kTeleporterMass;
    return object;
}

LevelObject levels::Target(engine::Vec2 position) { return ScoredBody(physics::Species::Target, position); }

LevelObject levels::Protected(engine::Vec2 position) { return ScoredBody(physics::Species::Protected, position); }

LevelObject levels::Weapon(engine::Vec2 position) {
    LevelObject object;
    object.kind = ObjectKind::Weapon;
    object.position = position;
    return object;
}
