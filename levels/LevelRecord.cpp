#include "levels/LevelRecord.h"

namespace {
// Every teleporter of the game pulls alike.
constexpr float kTeleporterRange = 4.5f;
constexpr float kTeleporterMass = 50.0f;

STLevelObject GravitySource(std::uint8_t species, std::uint8_t size, engine::Vec2 position, float range,
                            float mass, STGravityLaw law) {
    STLevelObject object;
    object.kind = STObjectKind::Planet;
    object.species = species;
    object.size = size;
    object.position = position;
    object.range = range;
    object.mass = mass;
    object.law = law;
    return object;
}

STLevelObject AttackObject(std::uint8_t species, engine::Vec2 position) {
    STLevelObject object;
    object.kind = STObjectKind::Attack;
    object.species = species;
    object.position = position;
    return object;
}
}  // namespace

STLevelObject STLevelObject::Around(int centre, float radius, float speed, float startAngle,
                                    bool counterClockwise, bool turnWithOrbit) const {
    STLevelObject orbiting = *this;
    orbiting.orbit = STOrbitData{centre, radius, speed, startAngle, counterClockwise, turnWithOrbit, {}};
    return orbiting;
}

STLevelObject STLevelObject::AroundPoint(engine::Vec2 centrePoint, float radius, float speed,
                                         float startAngle, bool counterClockwise,
                                         bool turnWithOrbit) const {
    STLevelObject orbiting = *this;
    orbiting.orbit = STOrbitData{STOrbitData::kNoCentre, radius,        speed,      startAngle,
                                 counterClockwise,       turnWithOrbit, centrePoint};
    return orbiting;
}

STLevelObject EX_Planet(std::uint8_t size, engine::Vec2 position, float range, float mass, STGravityLaw law) {
    return GravitySource(EX_SpeciesPlanet, size, position, range, mass, law);
}

STLevelObject EX_RepellingPlanet(engine::Vec2 position, float range, float mass, STGravityLaw law) {
    return GravitySource(EX_SpeciesRepellingPlanet, 0, position, range, mass, law);
}

STLevelObject EX_BlackHole(engine::Vec2 position, float range, float mass, STGravityLaw law) {
    return GravitySource(EX_SpeciesBlackHole, 0, position, range, mass, law);
}

STLevelObject EX_Teleporter(engine::Vec2 first, engine::Vec2 second) {
    STLevelObject object;
    object.kind = STObjectKind::Teleporter;
    object.position = first;
    object.secondPosition = second;
    object.range = kTeleporterRange;
    object.mass = kTeleporterMass;
    return object;
}

STLevelObject EX_Target(engine::Vec2 position) { return AttackObject(EX_SpeciesTarget, position); }

STLevelObject EX_Protected(engine::Vec2 position) { return AttackObject(EX_SpeciesProtected, position); }

STLevelObject EX_Weapon(engine::Vec2 position) {
    STLevelObject object;
    object.kind = STObjectKind::Weapon;
    object.position = position;
    return object;
}
