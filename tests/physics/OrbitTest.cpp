/*
 * Orbits and the damage pictures of planets are checked here. StartOrbit puts an object on its
 * circle at once, and each Tick then advances the angle and sets the body around a fixed point or
 * around the present place of a centre object. Radii and fixed centres are given in pixels, body
 * positions in metres at 5 pixels per metre. The damage tests need no ticks: ShowDamage itself
 * counts the state down, changes the picture and starts the actions.
 */
#include <cmath>

#include "WorldFixture.h"
#include "physics/Simulation.h"

#include "physics/ObjectKinds.h"
#include "core/draw/RangeCircle.h"

namespace {

using OrbitTest = WorldTest;

constexpr float kTwoPi = 6.283185307179586f;

TEST_F(OrbitTest, FixedPointOrbitIgnoresWhereTheFactoryPutTheObject) {
    ScoredBody* target = AddScored(physics::Species::Target, {0, 0});
    // The arguments are the centre object, the radius, the radians per tick, the starting angle,
    // whether the angle grows, whether the object turns with the orbit, and the fixed centre used
    // when there is no centre object. Here 500 + 100 gives x = 600 pixels, or 120 m.
    target->StartOrbit(nullptr, 100, 0.01f, 0, true, false, {500, 270});
    EXPECT_EQ(target->getPosition(), engine::Vec2(600, 270));
    EXPECT_EQ(target->GetBody()->GetPosition(), b2Vec2(120, 54));
    EXPECT_EQ(target->GetOrbitCentre(), nullptr);

    Tick();
    const b2Vec2 p = target->GetBody()->GetPosition();
    EXPECT_NEAR(p.x, 100 + 20 * std::cos(0.01f), 1e-4f);
    EXPECT_NEAR(p.y, 54 + 20 * std::sin(0.01f), 1e-4f);
}

TEST_F(OrbitTest, OnlyTheGrowingAngleWrapsAtTwoPi) {
    ScoredBody* up = AddScored(physics::Species::Target, {0, 0});
    ScoredBody* down = AddScored(physics::Species::Target, {0, 0});
    // Half a step below a full turn, so the first tick carries the angle past 2π and the second
    // has to deal with it. The other orbit starts half a step above 0 and crosses it in the first
    // tick.
    up->StartOrbit(nullptr, 50, 0.01f, kTwoPi - 0.005f, true, false, {480, 270});
    down->StartOrbit(nullptr, 50, 0.01f, 0.005f, false, false, {480, 270});

    Tick();
    EXPECT_NEAR(up->GetOrbitAngle(), kTwoPi + 0.005f, 1e-5f);  // reached 2π: wraps on the next step
    EXPECT_NEAR(down->GetOrbitAngle(), -0.005f, 1e-6f);
    Tick();
    // The angle goes back to 0 before the step is added, so the 0.005 beyond the full turn is
    // dropped. Subtracting 2π would have given 0.015.
    EXPECT_NEAR(up->GetOrbitAngle(), 0.01f, 1e-6f);
    EXPECT_NEAR(down->GetOrbitAngle(), -0.015f, 1e-6f);
    // With the two ticks above that makes 702 steps, so the angle ends near 0.005 − 7.02 = −7.015,
    // well below −2π.
    for (int i = 0; i < 700; ++i) Tick();
    EXPECT_LT(down->GetOrbitAngle(), -kTwoPi);  // a shrinking angle never wraps
}

TEST_F(OrbitTest, TurningWithTheOrbitOrKeepingAngleZero) {
    ScoredBody* still = AddScored(physics::Species::Target, {0, 0});
    still->setRotation(33);
    still->StartOrbit(nullptr, 50, 0.02f, 1, true, false, {480, 270});
    ScoredBody* turning = AddScored(physics::Species::Target, {0, 0});
    turning->StartOrbit(nullptr, 50, 0.02f, 1, true, true, {480, 270});
    EXPECT_FLOAT_EQ(still->getRotation(), 33);
    // A turning object stands at its orbit angle less a quarter turn, so at the top of the circle
    // its angle is 0. Here that is about −0.571 radians, which the sprite shows as +32.7 degrees
    // because its rotation has the opposite sign.
    EXPECT_NEAR(turning->getRotation(), -(1 - core::kPi / 2) * 57.29578f, 1e-3f);
    EXPECT_NEAR(turning->GetBody()->GetAngle(), 1 - core::kPi / 2, 1e-6f);

    Tick();
    EXPECT_FLOAT_EQ(still->GetBody()->GetAngle(), 0);
    EXPECT_FLOAT_EQ(still->getRotation(), 33);  // the step leaves the sprite to the scene
    EXPECT_NEAR(turning->GetBody()->GetAngle(), 1.02f - core::kPi / 2, 1e-5f);
}

TEST_F(OrbitTest, FollowsACentreObjectThatMoves) {
    GravitySource* planet = AddPlanet(physics::Species::Planet, {100, 54}, 1.5f);
    ScoredBody* moon = AddScored(physics::Species::Target, {0, 0});
    // A quarter turn puts the moon 150 pixels straight above the planet, at 270 + 150 = 420. The
    // {0, 0} at the end has no effect when a centre object is given.
    moon->StartOrbit(planet, 150, 0.01f, core::kPi / 2, true, false, {0, 0});
    EXPECT_NEAR(moon->getPosition().x, 500, 1e-3f);
    EXPECT_NEAR(moon->getPosition().y, 420, 1e-3f);
    ASSERT_NE(planet->GetRangeCircle(), nullptr);

    // Moves the body directly, and the moon must circle the new place in the very next tick, with
    // no lag.
    planet->GetBody()->SetTransform({110, 60}, 0);
    Tick();
    const b2Vec2 p = moon->GetBody()->GetPosition();
    EXPECT_NEAR(p.x, 110 + 30 * std::cos(core::kPi / 2 + 0.01f), 1e-4f);
    EXPECT_NEAR(p.y, 60 + 30 * std::sin(core::kPi / 2 + 0.01f), 1e-4f);
}

// A circled target that the shot destroys is removed and released by the scene; its moon must go
// on circling the place it was last seen instead of reading a freed object.
TEST_F(OrbitTest, CircleGoesOnAroundACentreTheSceneHasRemoved) {
    ScoredBody* centre = AddScored(physics::Species::Target, {100, 54});
    AddScored(physics::Species::Target, {10, 10});  // keeps the level from being won
    ScoredBody* moon = AddScored(physics::Species::Protected, {0, 0});
    moon->StartOrbit(centre, 100, 0.01f, 0, true, false, {0, 0});
    AddShot({100, 54});
    int hits = 0;
    // Stops at the first tick that reports the hit, so the number of steps the moon has made isn't
    // fixed.
    for (int i = 0; i < 5 && hits == 0; ++i) hits = Count(Tick(), physics::MessageType::TargetHit);
    ASSERT_EQ(hits, 1);  // the centre is gone, its sprite released

    for (int i = 0; i < 3; ++i) Tick();
    const b2Vec2 p = moon->GetBody()->GetPosition();
    // Uses the moon's own angle for that reason. The centre stays at (100, 54), where the
    // destroyed target stood.
    EXPECT_NEAR(p.x, 100 + 20 * std::cos(moon->GetOrbitAngle()), 1e-3f);
    EXPECT_NEAR(p.y, 54 + 20 * std::sin(moon->GetOrbitAngle()), 1e-3f);
}

TEST_F(OrbitTest, OrbitingGravitySourceMovesItsRangeCircle) {
    GravitySource* planet = AddPlanet(physics::Species::Planet, {0, 0}, 1.5f);
    planet->StartOrbit(nullptr, 100, 0, 0, true, false, {400, 300});
    // No tick has run: StartOrbit alone must bring the circle along, to 400 + 100 in x.
    EXPECT_EQ(planet->GetRangeCircle()->GetCentre(), engine::Vec2(500, 300));
}

using DamageTest = WorldTest;

TEST_F(DamageTest, PlanetRowsMoveDownToTheFinalStillPicture) {
    // The rectangles are the final pictures for each size. They share one row at y = 306, which is
    // three steps of 102, and lie side by side.
    const std::pair<std::uint8_t, engine::Rect> sizes[] = {
        {0, {0, 306, 100, 100}}, {1, {100, 306, 80, 80}}, {2, {180, 306, 60, 60}}};
    for (auto [size, still] : sizes) {
        GravitySource* planet = physics::Sim().world->AddPlanet(batch, texture, size, {480, 270}, physics::Species::Planet,
                                                       field, 1.5f, 0.01f, 100);
        // Kept from before the first hit, as each expected frame is measured from it: 102 pixels
        // down after one hit, 204 after two.
        const engine::Rect intact = planet->GetDamageFrame();
        for (int hit = 1; hit <= 2; ++hit) {
            planet->ShowDamage();
            EXPECT_EQ(planet->GetDamageState(), 3 - hit);
            EXPECT_EQ(planet->GetDamageFrame(), engine::Rect(intact.origin.x, intact.origin.y + 102.0f * hit,
                                                         intact.size.width, intact.size.height));
            EXPECT_EQ(planet->getTextureRect(), planet->GetDamageFrame());
            // Still 2 after the second hit, so the actions of the first don't pile up beside the
            // new ones.
            EXPECT_EQ(planet->numberOfRunningActions(), 2);  // the animation and the shudder
        }
        planet->ShowDamage();
        EXPECT_EQ(planet->GetDamageState(), 0);
        EXPECT_EQ(planet->getTextureRect(), still) << int(size);
        EXPECT_EQ(planet->numberOfRunningActions(), 1);  // only the shudder

        // Clears the shudder of the third hit, so that a count of 0 below proves the fourth hit
        // starts nothing.
        planet->stopAllActions();
        planet->ShowDamage();  // a fourth hit changes nothing
        EXPECT_EQ(planet->getTextureRect(), still);
        EXPECT_EQ(planet->numberOfRunningActions(), 0);
    }
}

TEST_F(DamageTest, OnlyPlanetsShowDamage) {
    GravitySource* sources[] = {AddPlanet(physics::Species::RepellingPlanet, {50, 50}, 1.5f),
                                AddPlanet(physics::Species::BlackHole, {120, 50}, 1.5f),
                                physics::Sim().world->AddTeleporter(batch, texture, field, Px(20, 90), Px(150, 90),
                                                             2, 0.1f, 10)->first};
    for (GravitySource* source : sources) {
        const engine::Rect before = source->getTextureRect();
        // A source may already have actions running before it is hit, so the count is compared
        // with its earlier value and not with 0.
        const int actions = source->numberOfRunningActions();
        source->ShowDamage();
        EXPECT_EQ(source->GetDamageState(), 3);
        EXPECT_EQ(source->getTextureRect(), before);
        EXPECT_EQ(source->numberOfRunningActions(), actions);
    }
}

}  // namespace
