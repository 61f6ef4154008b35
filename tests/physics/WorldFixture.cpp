#include "WorldFixture.h"
#include "physics/Simulation.h"

namespace {
// Where a new shot waits out its launch tick, away from every object the tests place. A shot
// created on top of an object would already touch it after the launch tick's world step.
const b2Vec2 kLaunchSpot{-20, -30};
}  // namespace

ShotSprite* WorldTest::AddShot(b2Vec2 metres, b2Vec2 velocity) {
    ShotSprite* shot = physics::Sim().world->FireShot(batch, texture, Px(kLaunchSpot.x, kLaunchSpot.y), b2Vec2(1, 0), false, 0);
    Tick();  // the launch tick
    Place(shot, metres, velocity);
    return shot;
}
