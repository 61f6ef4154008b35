#pragma once

#include <box2d/box2d.h>

#include "engine/base/Geometry.h"

// What the factories give every body: a place in the world and one fixture.

// A fixture's values; those a kind of object does not name stay at these.
struct FixtureValues {
    float density = 0;
    float friction = 0.2f;
    float restitution = 0;
    bool isSensor = false;
};

void AddFixture(b2Body* body, const b2Shape& shape, const FixtureValues& values);
