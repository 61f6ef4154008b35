#pragma once

// The peer the world-step benchmarks measure against: a plain Box2D world holding copies of the
// game world's bodies and fixtures, set up and stepped the same way, with nothing of the game
// attached.

#include <box2d/box2d.h>

#include <memory>
#include <utility>
#include <vector>

namespace bench {

using BodyPairs = std::vector<std::pair<b2Body*, b2Body*>>;  // (game body, copy)

// A copy of every body and fixture of `source`; `pairs` receives them in body-list order.
inline std::unique_ptr<b2World> BareCopy(b2World* source, BodyPairs& pairs) {
    auto world = std::make_unique<b2World>(b2Vec2(0, 0));
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(true);
    for (b2Body* body = source->GetBodyList(); body; body = body->GetNext()) {
        b2BodyDef definition;
        definition.type = body->GetType();
        definition.position = body->GetPosition();
        definition.angle = body->GetAngle();
        definition.linearVelocity = body->GetLinearVelocity();
        definition.bullet = body->IsBullet();
        definition.linearDamping = body->GetLinearDamping();
        definition.angularDamping = body->GetAngularDamping();
        b2Body* copy = world->CreateBody(&definition);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef fixtureDefinition;
            fixtureDefinition.shape = fixture->GetShape();
            fixtureDefinition.density = fixture->GetDensity();
            fixtureDefinition.friction = fixture->GetFriction();
            fixtureDefinition.restitution = fixture->GetRestitution();
            fixtureDefinition.isSensor = fixture->IsSensor();
            copy->CreateFixture(&fixtureDefinition);
        }
        pairs.emplace_back(body, copy);
    }
    return world;
}

// The copy of `game` among `pairs`, or null.
inline b2Body* CopyOf(const BodyPairs& pairs, const b2Body* game) {
    for (const auto& [original, copy] : pairs) {
        if (original == game) return copy;
    }
    return nullptr;
}

}  // namespace bench
