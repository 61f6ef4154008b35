#include <cmath>

#include "WorldFixture.h"
#include "physics/Simulation.h"

#include "physics/ObjectKinds.h"

// Rules of the step that sit on a boundary: a contact that is only a box overlap, the shot at the
// level's end, a body that turns without moving, the orbit angle at a full turn.

namespace {

using StepEdgeRulesTest = WorldTest;

// Box2D keeps a contact for two bodies whose boxes overlap even while their shapes stay apart. A
// weapon that came out of a teleporter end is not re-armed while such a contact with an end lasts,
// only once it is clear of every end.
TEST_F(StepEdgeRulesTest, AWeaponStaysDisarmedWhileATeleporterEndOnlyOverlapsItsBox) {
    AddScored(physics::Species::Target, {10, 140});
    TeleporterPair* teleporter = physics::Sim().world->AddTeleporter(batch, texture, field, Px(40, 54), Px(140, 54), 3, 0.5f, 50);
    GravitySource* end = teleporter->second;
    // Diagonally off the end: the weapon's box reaches over the corner of the end's box, its
    // outline stays metres away from the end's circle.
    const b2Vec2 nearby{149.4f, 63.4f};
    WeaponSprite* weapon = AddWeapon(nearby);
    Tick();  // the world step makes the contact
    weapon->SetCanTeleport(false);  // as if it had just come out of the end

    for (int tick = 0; tick < 3; ++tick) {
        Place(weapon, nearby);
        Tick();
        EXPECT_FALSE(weapon->CanTeleport()) << "tick " << tick;
    }
    bool overlapsOnly = false;
    for (b2ContactEdge* edge = weapon->GetBody()->GetContactList(); edge; edge = edge->next) {
        if (edge->other == end->GetBody()) overlapsOnly = !edge->contact->IsTouching();
    }
    ASSERT_TRUE(overlapsOnly) << "the fixture must hold a contact with the end that does not touch";

    Place(weapon, {100, 120});  // clear of both ends
    Tick();                     // the world step drops the contact
    Tick();
    EXPECT_TRUE(weapon->CanTeleport());
}

// The shot in flight ends with the level: with an explosion when the level is lost, quietly when
// it is won.
TEST_F(StepEdgeRulesTest, TheShotEndsWithTheLevelExplodingOnlyWhenItIsLost) {
    struct Case {
        const char* what;
        bool won;
    };
    for (const Case c : {Case{"the shot hits the last target", true},
                         Case{"a weapon hits the last protected object while the shot flies", false}}) {
        SCOPED_TRACE(c.what);
        NewLevel(true);
        if (c.won) {
            AddScored(physics::Species::Protected, {150, 140});
            AddScored(physics::Species::Target, {60, 54});
        } else {
            AddScored(physics::Species::Target, {150, 140});
            AddScored(physics::Species::Protected, {100, 100});
            AddWeapon({100, 100});
        }
        ShotSprite* shot = AddShot({60, 54});
        const physics::MessageType outcome = c.won ? physics::MessageType::LevelWon : physics::MessageType::LevelLost;
        std::vector<WorldMessage> messages;
        for (int i = 0; i < 3 && !Count(messages, outcome); ++i) messages = Tick();
        ASSERT_EQ(Count(messages, outcome), 1);
        int shotRemovals = 0;
        for (const WorldMessage& m : messages)
            if (m.type == physics::MessageType::Remove && m.object == static_cast<BodySprite*>(shot)) ++shotRemovals;
        EXPECT_EQ(shotRemovals, 1);
        EXPECT_EQ(Count(messages, physics::MessageType::Explosion), c.won ? 0 : 1);
        EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
    }
}

// A body that turns where it stands is reported again with its new rotation, once per change.
TEST_F(StepEdgeRulesTest, ABodyThatOnlyTurnedIsReportedWithItsRotation) {
    ScoredBody* target = AddScored(physics::Species::Target, {100, 54});
    auto positions = [&](const std::vector<WorldMessage>& messages) {
        std::vector<WorldMessage> mine;
        for (const WorldMessage& m : messages)
            if (m.type == physics::MessageType::Position && m.object == static_cast<BodySprite*>(target)) mine.push_back(m);
        return mine;
    };
    EXPECT_EQ(positions(Tick()).size(), 1u);
    EXPECT_TRUE(positions(Tick()).empty());

    target->GetBody()->SetTransform({100, 54}, 0.5f);
    const auto turned = positions(Tick());
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_FLOAT_EQ(turned[0].x, 500);
    EXPECT_FLOAT_EQ(turned[0].y, 270);
    EXPECT_NEAR(turned[0].z, -0.5f * 57.29578f, 1e-3f);
    EXPECT_TRUE(positions(Tick()).empty()) << "a turn is reported once";
}

// The growing angle wraps to 0 on the step after it reached 2π, and not a float before.
TEST_F(StepEdgeRulesTest, TheOrbitAngleWrapsExactlyAtTwoPi) {
    const float atTwoPi = static_cast<float>(core::kTwoPi);  // the nearest float, just above 2π
    const float belowTwoPi = std::nextafter(atTwoPi, 0.0f);  // the float just below
    ASSERT_LT(belowTwoPi, core::kTwoPi);
    ASSERT_GE(atTwoPi, core::kTwoPi);
    ScoredBody* wraps = AddScored(physics::Species::Target, {0, 0});
    ScoredBody* goesOn = AddScored(physics::Species::Target, {0, 0});
    wraps->StartOrbit(nullptr, 50, 0.01f, atTwoPi, true, false, {480, 270});
    goesOn->StartOrbit(nullptr, 50, 0.01f, belowTwoPi, true, false, {480, 270});
    Tick();
    EXPECT_FLOAT_EQ(wraps->GetOrbitAngle(), 0.01f);
    EXPECT_FLOAT_EQ(goesOn->GetOrbitAngle(), belowTwoPi + 0.01f);
    // The wrapped orbit stands where the angle says.
    const b2Vec2 p = wraps->GetBody()->GetPosition();
    EXPECT_NEAR(p.x, 96 + 10 * std::cos(0.01f), 1e-4f);
    EXPECT_NEAR(p.y, 54 + 10 * std::sin(0.01f), 1e-4f);
}

}  // namespace
