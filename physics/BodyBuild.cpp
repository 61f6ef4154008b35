/*
 * Creates Box2D bodies from pixel positions and gives them their fixtures.
 */
#include "physics/BodyBuild.h"

#include "physics/World.h"
#include "core/Units.h"

b2Body* World::NewBodyAt(b2BodyType type, const engine::Vec2& pixels, bool isBullet) {
    b2BodyDef definition;
    definition.type = type;
    // Box2D works in metres, so both coordinates are divided by the same scale.
    definition.position.Set(pixels.x / core::kPixelsPerMetre, pixels.y / core::kPixelsPerMetre);
    definition.bullet = isBullet;
    return box2d.CreateBody(&definition);
}

void AddFixture(b2Body* body, const b2Shape& shape, const FixtureValues& values) {
    b2FixtureDef fixture;
    // CreateFixture clones the shape, so the caller's may be a local variable.
    fixture.shape = &shape;
    fixture.density = values.density;
    fixture.friction = values.friction;
    fixture.restitution = values.restitution;
    fixture.isSensor = values.isSensor;
    body->CreateFixture(&fixture);
}
