/*
 * Launching a shot and building the gravity sources are checked here, from the first push to the
 * settings of ranges, rings and teleporter ends. FireShot creates the shot and the next Tick gives
 * it its push, or leaves it at rest if it is steered. Messages posted outside a tick are fetched
 * with Drain, which also clears the queue before a test looks at one tick alone. Firing depends on
 * the level still being undecided, so the tests that fire add a distant target first.
 */
#include <cmath>

#include "WorldFixture.h"
#include "physics/Simulation.h"

#include "physics/ObjectKinds.h"
#include "core/draw/RangeCircle.h"

namespace {

using FiringTest = WorldTest;

TEST_F(FiringTest, LaunchTickOnlyPushesTheShot) {
    AddScored(physics::Species::Target, {150, 140});
    AddPlanet(physics::Species::Planet, {40, 54}, 3);
    // Fired from inside the planet's range and touching it: the launch tick still posts nothing.
    ShotSprite* shot = physics::Sim().world->FireShot(batch, texture, Px(40, 54), b2Vec2(3, 0), false, 0);
    ASSERT_NE(shot, nullptr);
    // Clears what the setup posted, so that the empty result below speaks for the launch tick
    // alone.
    Drain();
    EXPECT_TRUE(Tick().empty());
    EXPECT_FALSE(physics::Sim().world->isLaunchTick);

    // 2300 N for one 1/60-s step on 1.5912 kg.
    b2Body* body = shot->GetBody();
    EXPECT_NEAR(body->GetMass(), 1.5912f, 1e-4f);
    // 2300 / 60 / 1.5912 is about 24.1. The direction {3, 0} has length 3 but doesn't triple the
    // speed, so only its bearing counts.
    EXPECT_NEAR(body->GetLinearVelocity().Length(), 24.1f, 0.05f);
    EXPECT_NEAR(body->GetLinearVelocity().y, 0, 1e-5f);
    // The sprite keeps a mass value of its own, apart from the 1.5912 kg of the body that the push
    // works on.
    EXPECT_FLOAT_EQ(shot->GetMass(), 1.6f);
    // At 24 m/s the shot covers about 0.4 m in a step. A bullet body gets continuous collision
    // against moving bodies too, so it doesn't skip through them.
    EXPECT_TRUE(body->IsBullet());
}

TEST_F(FiringTest, ZeroDirectionFiresAlongTheBarrel) {
    AddScored(physics::Species::Target, {150, 140});
    ShotSprite* shot = physics::Sim().world->FireShot(batch, texture, Px(20, 54), b2Vec2(0, 0), false, 0);
    Tick();
    const b2Vec2 v = shot->GetBody()->GetLinearVelocity();
    // Scaling a zero vector to unit length would divide by zero, and a NaN velocity would then
    // spread into the position. The shot must fall back to +x instead.
    EXPECT_FALSE(std::isnan(v.x));
    EXPECT_GT(v.x, 24);
    EXPECT_FLOAT_EQ(shot->getRotation(), 0);
}

TEST_F(FiringTest, FiringAgainReplacesTheShotInFlightSilently) {
    AddScored(physics::Species::Target, {150, 140});
    ShotSprite* first = physics::Sim().world->FireShot(batch, texture, Px(20, 54), b2Vec2(1, 1), false, 0);
    Tick();
    Tick();
    // Copied before the second shot is fired, because that removes the first one. From then on the
    // test uses only its address.
    const engine::Vec2 wasAt = first->getPosition();
    ShotSprite* second = physics::Sim().world->FireShot(batch, texture, Px(20, 54), b2Vec2(1, 0), false, 0);
    // Drain and not Tick: the replacement is reported by FireShot itself, with the explosion ahead
    // of the removal.
    const auto messages = Drain();
    ASSERT_EQ(Types(messages), (std::vector<physics::MessageType>{physics::MessageType::Explosion, physics::MessageType::Remove}));
    EXPECT_EQ(messages[0].x, wasAt.x);
    EXPECT_EQ(messages[0].y, wasAt.y);
    EXPECT_EQ(messages[0].sound, physics::MessageSound::Quiet);  // no explosion sound
    EXPECT_EQ(messages[1].object, static_cast<void*>(static_cast<BodySprite*>(first)));
    EXPECT_EQ(messages[1].sound, physics::MessageSound::Heard);  // the flight music stops at once
    EXPECT_EQ(physics::Sim().ShotInFlight(), second);
    // The new shot is listed once and nothing else is left, so the old entry was replaced and not
    // merely joined.
    EXPECT_EQ(std::count(physics::Sim().world->playObjects.begin(), physics::Sim().world->playObjects.end(),
                         second),
              1);
    EXPECT_EQ(physics::Sim().world->playObjects.size(), 1u);
}

TEST_F(FiringTest, SteeredShotStartsAtRestWithAnEffectAtTheCannon) {
    AddScored(physics::Species::Target, {150, 140});
    ShotSprite* shot = physics::Sim().world->FireShot(batch, texture, {100, 270}, b2Vec2(1, 0), true, 0);
    ASSERT_TRUE(shot->IsSteered());
    const auto messages = Tick();
    ASSERT_EQ(Types(messages), std::vector<physics::MessageType>{physics::MessageType::Explosion});
    EXPECT_EQ(messages[0].x, 100);
    EXPECT_EQ(messages[0].y, 270);
    EXPECT_EQ(messages[0].sound, physics::MessageSound::Quiet);
    EXPECT_EQ(shot->GetBody()->GetLinearVelocity(), b2Vec2(0, 0));

    // Held at the wheel's velocity, never pulled.
    AddPlanet(physics::Species::Planet, {45, 54}, 3);  // in range (25 m), not touching
    // The shot stands at x = 20 and the planet at x = 45. Any pull would add to the x velocity and
    // show as a difference from 2.
    shot->SetSteeredVelocity({2, -1});
    Tick();
    const b2Vec2 v = shot->GetBody()->GetLinearVelocity();
    EXPECT_NEAR(v.x, 2, 1e-5f);
    EXPECT_NEAR(v.y, -1, 1e-5f);
}

TEST_F(FiringTest, ShotWithZeroVelocityPointsAlongPlusX) {
    AddScored(physics::Species::Target, {150, 140});
    ShotSprite* shot = AddShot({50, 50});
    // Turned by 1 radian first, so that the angle of 0 can only come from the tick.
    shot->GetBody()->SetTransform({50, 50}, 1.0f);
    Tick();
    EXPECT_FLOAT_EQ(shot->GetBody()->GetAngle(), 0);
}

TEST_F(FiringTest, NothingIsFiredOnceTheLevelIsDecided) {
    Tick();  // no target: won
    ASSERT_TRUE(physics::Sim().world->isDecided);
    EXPECT_EQ(physics::Sim().world->FireShot(batch, texture, {100, 100}, b2Vec2(1, 0), false, 0), nullptr);
    // The tick above has already handed over the messages of the win, so anything found here would
    // come from the refused shot.
    EXPECT_TRUE(Drain().empty());
}

TEST_F(FiringTest, PlanetFactoryMakesOnlyPlanetsRepellersAndBlackHoles) {
    for (physics::Species species : {physics::Species::TeleporterEnd, physics::Species::Target, physics::Species::Shot}) {
        EXPECT_EQ(AddPlanet(species, {50, 50}, 2), nullptr) << int(species);
    }
    // A refused species must leave nothing behind, neither a body in the Box2D world nor an entry
    // in the list.
    EXPECT_EQ(physics::Sim().world->Box2d().GetBodyCount(), 0);
    EXPECT_TRUE(physics::Sim().world->gravitySources.empty());
}

// A black hole's ring pulses from the hole's own edge out to its range: the pulse ratio is 1 / range.
TEST_F(FiringTest, ABlackHolesRingPulsesBetweenItsEdgeAndItsRange) {
    for (float range : {2.0f, 3.5f}) {
        SCOPED_TRACE(range);
        GravitySource* hole = AddPlanet(physics::Species::BlackHole, {50, 50}, range);
        ASSERT_NE(hole, nullptr);
        const RangeCircle* ring = hole->GetRangeCircle();
        ASSERT_NE(ring, nullptr);
        const float edge = hole->getTextureRect().size.width / 2;
        EXPECT_FLOAT_EQ(ring->GetRingRadius(), edge * range);
        // Radius times ratio gives the hole's edge again: at range 2 the ring is twice the edge
        // and the ratio is 0.5, at range 3.5 the ratio is about 0.286.
        EXPECT_FLOAT_EQ(ring->GetPulseRatio(), 1 / range);
        EXPECT_TRUE(ring->GetIsInward());
        ASSERT_NE(hole->GetBlackHoleEffect(), nullptr);
    }
}

TEST_F(FiringTest, TeleporterEndsShareTheirSettings) {
    TeleporterPair* pair = physics::Sim().world->AddTeleporter(batch, texture, field, {100, 100}, {800, 400}, 2.5f, 0.3f, 40);
    for (GravitySource* end : {pair->first, pair->second}) {
        EXPECT_EQ(end->GetSpecies(), physics::Species::TeleporterEnd);
        EXPECT_FLOAT_EQ(end->GetRange(), 2.5f);
        EXPECT_FLOAT_EQ(end->GetDamping(), 0.3f);
        EXPECT_FLOAT_EQ(end->GetMass(), 40);
        EXPECT_FLOAT_EQ(end->GetRangeUnit(), 5);  // (60 − 10) / 2 / 5
        EXPECT_EQ(end->getTextureRect(), pair->first->getTextureRect());
        // A sensor reports overlaps but doesn't push bodies away, so a shot can enter the end.
        EXPECT_TRUE(end->GetBody()->GetFixtureList()->IsSensor());
    }
    // One pair adds two separate entries to the list, the first end ahead of the second.
    ASSERT_EQ(physics::Sim().world->gravitySources.size(), 2u);
    EXPECT_EQ((physics::Sim().world->gravitySources)[0], pair->first);
}

}  // namespace
