/*
 * Steps a small physics world one tick at a time on the test's own thread, then checks the bodies
 * and the messages that the tick posted. A case adds its objects through the fixture, calls Tick()
 * and reads the returned copies; velocity and damping are read from the bodies themselves. Places
 * are set in metres and reported in pixels, 5 to the metre. Tick() also releases the sprites named
 * in Remove messages, so a removed object's pointer may be compared afterwards but not used. Cases
 * that need the world to run on keep a target, since a level without one is decided at once.
 */
#include "WorldFixture.h"
#include "physics/Simulation.h"

#include "physics/ObjectKinds.h"

namespace {

using StepTest = WorldTest;

// The bound itself belongs to the field: a shot at x = 230 m stays, one at 230.01 m goes.
TEST_F(StepTest, ShotOnTheFieldEdgeStaysAndBeyondItIsRemoved) {
    AddScored(physics::Species::Target, {100, -30});  // keeps the level running
    ShotSprite* shot = AddShot({230, 50});
    auto messages = Tick();
    EXPECT_EQ(Count(messages, physics::MessageType::ShotLeftField), 0);
    EXPECT_EQ(physics::Sim().ShotInFlight(), shot);

    Place(shot, {230.01f, 50});
    messages = Tick();
    ASSERT_EQ(Count(messages, physics::MessageType::ShotLeftField), 1);
    const WorldMessage* removal = First(messages, physics::MessageType::Remove);
    ASSERT_NE(removal, nullptr);
    // The sprite is already released here, so only its address is compared. The step through
    // BodySprite matters because the fixture casts the message's pointer back to that type.
    EXPECT_EQ(removal->object, static_cast<void*>(static_cast<BodySprite*>(shot)));
    EXPECT_EQ(removal->sound, physics::MessageSound::Quiet);  // the flight music fades instead of stopping
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
    EXPECT_TRUE(physics::Sim().world->playObjects.empty());
}

TEST_F(StepTest, FieldBoundsOnEverySide) {
    AddScored(physics::Species::Target, {100, 60});
    // Each row pairs a point on a bound, which stays, with one 0.01 m beyond it, which leaves: x
    // from -25, y from -38 to 146. The upper x bound has its own test above.
    const std::pair<b2Vec2, bool> cases[] = {{{-25, 50}, false},    {{-25.01f, 50}, true},
                                             {{100, -38}, false},   {{100, -38.01f}, true},
                                             {{100, 146}, false},   {{100, 146.01f}, true}};
    for (auto [at, leaves] : cases) {
        // The launch tick inside AddShot runs at (-20, -30), within these bounds, and its messages
        // are dropped, so what is counted below comes from the next tick alone.
        AddShot(at);
        const auto messages = Tick();
        EXPECT_EQ(Count(messages, physics::MessageType::ShotLeftField), leaves ? 1 : 0) << at.x << "," << at.y;
    }
}

TEST_F(StepTest, ShotExactlyAtTheRangeIsPulledAndJustOutsideIsNot) {
    AddScored(physics::Species::Target, {10, 140});
    // A 100-pixel planet has rangeUnit 10 m: with range 2 the pull reaches 10 × 2.05 = 20.5 m.
    GravitySource* planet = AddPlanet(physics::Species::Planet, {100, 54}, 2, 0.25f);
    ASSERT_FLOAT_EQ(planet->GetRangeUnit(), 10);
    // The shot stands 120.5 - 100 = 20.5 m from the planet, just at the reach. Its speed of 2
    // along y leaves x free to show the pull, and makes the expected damping 0.25 × 4 = 1.
    ShotSprite* shot = AddShot({120.5f, 54}, {0, 2});
    Tick();
    b2Body* body = shot->GetBody();
    EXPECT_LT(body->GetLinearVelocity().x, 0);
    EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0.25f * 4);  // damping × speed²

    Place(shot, {120.52f, 54}, {0, 2});
    // Clears the damping of 1 left by the tick before; otherwise the last check could not tell an
    // untouched value from a newly written one.
    body->SetLinearDamping(0);
    Tick();
    EXPECT_FLOAT_EQ(body->GetLinearVelocity().x, 0);
    EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0);  // outside every range the damping is left alone
}

TEST_F(StepTest, InverseSquareAndInverseDistanceLaws) {
    AddScored(physics::Species::Target, {10, 140});
    // Planet damping 0 leaves the pull as the only thing that changes the shot's speed.
    GravitySource* planet = AddPlanet(physics::Species::Planet, {100, 54}, 3, 0, 100);
    ShotSprite* shot = AddShot({120, 54});
    const float shotMass = shot->GetBody()->GetMass();
    Tick();
    // F = 1.6 × 85 × 100 / 20², applied for one step.
    const float squareLaw = 1.6f * 85 * 100 / 400;
    // The shot starts at rest, so its speed after one tick is force / mass / 60. The minus is
    // there because the planet lies on the lower x side.
    EXPECT_NEAR(-shot->GetBody()->GetLinearVelocity().x, squareLaw / shotMass / 60, 1e-4f);

    // Switching the law also changes the mass from 100 to 5. At 20 m both laws then give the same
    // force: 1.6 × 85 × 100 / 400 = 34 and 1.6 × 85 × 5 / 20 = 34.
    planet->SetInverseSquare(false);
    EXPECT_FLOAT_EQ(planet->GetMass(), 5);
    // Back to 20 m and to rest, so that the speed read next is again the gain of a single step.
    Place(shot, {120, 54});
    Tick();
    const float distanceLaw = 1.6f * 85 * 5 / 20;
    EXPECT_NEAR(-shot->GetBody()->GetLinearVelocity().x, distanceLaw / shotMass / 60, 1e-4f);
}

TEST_F(StepTest, RepellingPlanetPushesAndKeepsTheDampingItFound) {
    AddScored(physics::Species::Target, {10, 140});
    AddPlanet(physics::Species::RepellingPlanet, {100, 54}, 3, 0.5f);
    ShotSprite* shot = AddShot({115, 54}, {0, 3});
    b2Body* body = shot->GetBody();
    // Set after AddShot, so the launch tick cannot change it. An attracting planet with damping
    // 0.5 would have written 0.5 × 3² = 4.5 over it.
    body->SetLinearDamping(0.7f);
    Tick();
    EXPECT_GT(body->GetLinearVelocity().x, 0);
    EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0.7f);
}

// Repeating a setting must not scale the mass again: 100 / 20 = 5, and a second division would
// leave 0.25. Switching back restores the full 100.
TEST_F(StepTest, SetisDoubleRinChangesTheMassOnlyOnAChange) {
    GravitySource* planet = AddPlanet(physics::Species::Planet, {100, 54}, 3, 0, 100);
    planet->SetInverseSquare(false);
    planet->SetInverseSquare(false);
    EXPECT_FLOAT_EQ(planet->GetMass(), 5);
    planet->SetInverseSquare(true);
    planet->SetInverseSquare(true);
    EXPECT_FLOAT_EQ(planet->GetMass(), 100);
}

TEST_F(StepTest, LevelWithoutTargetsIsWonOnItsFirstTick) {
    const auto messages = Tick();
    // Comparing the whole list shows that the win is the only message of that tick.
    EXPECT_EQ(Types(messages), std::vector<physics::MessageType>{physics::MessageType::LevelWon});
    EXPECT_TRUE(physics::Sim().world->isDecided);
    EXPECT_TRUE(Tick().empty());  // the world is frozen
}

TEST_F(StepTest, TheTickCountCountsStepsUntilTheLevelIsDecided) {
    AddScored(physics::Species::Target, {100, -30});
    EXPECT_EQ(physics::Sim().world->ticks.load(), 0);
    Tick();
    Tick();
    EXPECT_EQ(physics::Sim().world->ticks.load(), 2);
    NewLevel(false);  // a new level's world counts from nothing, and without targets is won at once
    Tick();
    // The tick that decides the level is itself counted, hence 1 and not 0.
    EXPECT_EQ(physics::Sim().world->ticks.load(), 1);
    Tick();
    EXPECT_EQ(physics::Sim().world->ticks.load(), 1) << "a decided world steps no more";
}

TEST_F(StepTest, LosingTheProtectedObjectsOutweighsWinning) {
    NewLevel(true);
    // AddShot drops the messages of its launch tick, so this test also relies on the level not
    // being decided until the tick after it.
    ShotSprite* shot = AddShot({50, 50}, {3, 0});
    auto messages = Tick();
    // No target and no protected object: lost, not won, and the shot goes with an explosion.
    EXPECT_EQ(Count(messages, physics::MessageType::LevelLost), 1);
    EXPECT_EQ(Count(messages, physics::MessageType::LevelWon), 0);
    EXPECT_EQ(Count(messages, physics::MessageType::Explosion), 1);
    const WorldMessage* removal = First(messages, physics::MessageType::Remove);
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->object, static_cast<void*>(static_cast<BodySprite*>(shot)));
    // The outcome comes last, so a reader has handled the explosion and the removal before it
    // learns of the loss.
    EXPECT_EQ(messages.back().type, physics::MessageType::LevelLost);
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
    // A decided world takes no new shot; callers get null.
    EXPECT_EQ(physics::Sim().world->FireShot(batch, texture, {100, 100}, {1, 0}, false, 0), nullptr);
}

TEST_F(StepTest, ProtectedObjectLeftMeansWonWhenTheTargetsAreGone) {
    NewLevel(true);
    AddScored(physics::Species::Protected, {100, 100});
    const auto messages = Tick();
    EXPECT_EQ(Count(messages, physics::MessageType::LevelWon), 1);
    EXPECT_EQ(Count(messages, physics::MessageType::LevelLost), 0);
}

TEST_F(StepTest, EveryBodyReportsItsPositionAndGravitySourcesTheirCircle) {
    AddScored(physics::Species::Target, {10, 140});
    GravitySource* planet = AddPlanet(physics::Species::Planet, {100, 54}, 1.5f);
    ShotSprite* shot = AddShot({20, 20}, {3, 4});
    const auto messages = Tick();
    int shotPositions = 0, planetPositions = 0, circles = 0, speeds = 0;
    for (const WorldMessage& m : messages) {
        if (m.type == physics::MessageType::Position && m.object == static_cast<BodySprite*>(shot)) {
            ++shotPositions;
            // 20 m × 5 = 100 pixels, the place where the tick found the shot. A step at 3 m/s
            // would move it by 0.25 pixels, so a position taken after the move would fail here.
            EXPECT_FLOAT_EQ(m.x, 100);
            EXPECT_FLOAT_EQ(m.y, 100);
            EXPECT_NEAR(m.z, -53.13f, 0.01f);  // points where it flies: atan2(4, 3), clockwise
        }
        if (m.type == physics::MessageType::Position && m.object == static_cast<BodySprite*>(planet)) ++planetPositions;
        if (m.type == physics::MessageType::MoveCircle) {
            ++circles;
            // The circle is addressed by its own node, not by the planet, and is centred on the
            // planet: 100 × 5 = 500 and 54 × 5 = 270.
            EXPECT_EQ(m.object, planet->GetRangeCircle());
            EXPECT_FLOAT_EQ(m.x, 500);
            EXPECT_FLOAT_EQ(m.y, 270);
        }
        if (m.type == physics::MessageType::ShotSpeed) {
            ++speeds;
            // The length of the velocity (3, 4), in metres per second.
            EXPECT_FLOAT_EQ(m.x, 5);
        }
    }
    EXPECT_EQ(shotPositions, 1);
    EXPECT_EQ(planetPositions, 1);
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(speeds, 1);
}

// A body that stands still is reported once, where the scene takes its position from the world;
// after that a message would change nothing, so none is posted. What moves is reported every tick,
// and the shot always (each report is a point of its trail).
TEST_F(StepTest, OnlyWhatMovedIsReportedAgain) {
    AddScored(physics::Species::Target, {10, 140});
    GravitySource* still = AddPlanet(physics::Species::Planet, {100, 54}, 1.5f);
    GravitySource* orbiting = AddPlanet(physics::Species::Planet, {60, 54}, 1.5f);
    // {300, 270} is this planet's own place, (60, 54) m, in pixels.
    orbiting->StartOrbit(nullptr, 100, 0.01f, 0, true, false, {300, 270});
    ScoredBody* target = AddScored(physics::Species::Target, {150, 100});
    ShotSprite* shot = AddShot({20, 20}, {0, 0});
    // Matches by address, so bodies must be passed as BodySprite pointers. A planet and its range
    // circle are different objects and are counted apart.
    auto positionsOf = [](const std::vector<WorldMessage>& messages, const void* object) {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), [object](const WorldMessage& m) {
            return (m.type == physics::MessageType::Position || m.type == physics::MessageType::MoveCircle) && m.object == object;
        }));
    };
    for (int tick = 0; tick < 4; ++tick) {
        const auto messages = Tick();
        // AddShot has already run the launch tick, yet the still bodies' first report is expected
        // only now, in the first tick after it.
        const int once = tick == 0 ? 1 : 0;
        EXPECT_EQ(positionsOf(messages, static_cast<BodySprite*>(still)), once) << tick;
        EXPECT_EQ(positionsOf(messages, still->GetRangeCircle()), once) << tick;
        EXPECT_EQ(positionsOf(messages, static_cast<BodySprite*>(target)), once) << tick;
        EXPECT_EQ(positionsOf(messages, static_cast<BodySprite*>(orbiting)), 1) << tick;
        EXPECT_EQ(positionsOf(messages, orbiting->GetRangeCircle()), 1) << tick;
        EXPECT_EQ(positionsOf(messages, static_cast<BodySprite*>(shot)), 1) << tick;
    }
    // Moved by anything, a still body is reported again, and once more only.
    Place(still, {101, 54});
    // Place shifts the planet by 1 m and gives it no speed, so the first tick finds a new place
    // and the second finds the same one.
    EXPECT_EQ(positionsOf(Tick(), static_cast<BodySprite*>(still)), 1);
    EXPECT_EQ(positionsOf(Tick(), static_cast<BodySprite*>(still)), 0);
}

}  // namespace
