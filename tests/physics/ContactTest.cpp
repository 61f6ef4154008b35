/*
 * Shots, weapons, targets, planets, black holes and teleporter ends are made to overlap here, and
 * the messages of the following ticks show how the world resolves each meeting. One Tick lets the
 * world step create the contact, and the next Tick's scan acts on it. In between, Place puts a
 * body back where the test needs it, so that movement from the first step doesn't spoil the
 * overlap. Bodies are placed in metres while messages carry pixels, at 5 pixels per metre. A spare
 * target stands far from the action, because a level with no target left counts as won.
 */
#include "WorldFixture.h"
#include "physics/Simulation.h"

#include "physics/ObjectKinds.h"

#include <map>
#include <utility>

namespace {

using ContactTest = WorldTest;

// Contacts appear in the world step, so an overlap set up now is seen by the scan of the next tick.
TEST_F(ContactTest, TeleporterMovesOnceThenRearmsAfterLeavingBothEnds) {
    AddScored(physics::Species::Target, {10, 140});
    // The last three numbers are the range, damping and mass that both ends share.
    TeleporterPair* teleporter = physics::Sim().world->AddTeleporter(batch, texture, field, Px(40, 54), Px(140, 54), 3, 0.5f, 50);
    ASSERT_EQ(physics::Sim().world->teleporters.size(), 1u);
    // Read from the body instead of written as {140, 54}: it is later compared with ==, which for
    // b2Vec2 is an exact comparison of both floats.
    const b2Vec2 exitAt = teleporter->second->GetBody()->GetPosition();
    ShotSprite* shot = AddShot({40, 54});
    b2Body* body = shot->GetBody();
    // Starts above zero, so the later check for 0 shows that the world resets the damping. The
    // end's own damping of 0.5 must not reach the shot either while it sits there.
    body->SetLinearDamping(0.9f);

    EXPECT_EQ(Count(Tick(), physics::MessageType::Teleported), 0);  // the contact forms in this tick's world step
    auto messages = Tick();
    ASSERT_EQ(Count(messages, physics::MessageType::Teleported), 1);
    EXPECT_EQ(Count(messages, physics::MessageType::Pulse), 2);
    EXPECT_FALSE(shot->CanTeleport());
    EXPECT_EQ(body->GetPosition(), exitAt);

    // Sitting on the end it arrived at: not sent back, not pulled, and undamped.
    for (int i = 0; i < 5; ++i) {
        Place(shot, exitAt);
        messages = Tick();
        EXPECT_EQ(Count(messages, physics::MessageType::Teleported), 0);
        EXPECT_FALSE(shot->CanTeleport());
        EXPECT_EQ(body->GetLinearVelocity(), b2Vec2(0, 0));
        EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0);
    }

    // About 82.8 m from each end, since it lies 50 m sideways and 66 m up from both.
    Place(shot, {90, 120});  // far from both ends
    Tick();                  // the world step drops the old contact
    // The scan runs before the world step, so the previous tick still met the old contact. This is
    // the first scan that finds none, and only then is the shot armed again.
    Tick();
    EXPECT_TRUE(shot->CanTeleport());
}

// A target waiting at the exit is hit in the tick the shot sits in the end it arrived at: the hit
// ends that tick's contact effects, but the shot must still not be re-armed inside the end.
TEST_F(ContactTest, AHitInsideTheExitEndDoesNotSendTheShotBack) {
    AddScored(physics::Species::Target, {10, 140});
    TeleporterPair* teleporter = physics::Sim().world->AddTeleporter(batch, texture, field, Px(40, 54), Px(140, 54), 3, 0.5f, 50);
    const b2Vec2 exitAt = teleporter->second->GetBody()->GetPosition();
    ShotSprite* shot = AddShot({40, 54});
    Tick();
    ASSERT_EQ(Count(Tick(), physics::MessageType::Teleported), 1);

    // Added only after the jump, so the target can't be hit before the shot has arrived. It lies 2
    // m above the centre of the exit end.
    AddScored(physics::Species::Target, {140, 56});  // overlaps the exit end and the shot
    // The first pass forms the contact with the target, the second handles the hit, and the last
    // two show that the shot stays disarmed afterwards.
    for (int i = 0; i < 4; ++i) {
        Place(shot, exitAt);
        const auto messages = Tick();
        EXPECT_EQ(Count(messages, physics::MessageType::Teleported), 0) << "tick " << i;
        EXPECT_FALSE(shot->CanTeleport()) << "tick " << i;
    }
    // Shows that the hit really took place; without it the loop would pass even if the target had
    // never been touched.
    EXPECT_EQ(shot->GetCombo().GetHits(), 1);
}

// Both targets lie 2 m from the shot, one on each side, so their contacts form in the same world
// step. A tick still handles only one of them, and the other waits for the next tick.
TEST_F(ContactTest, TwoTargetsTouchedInOneTickScoreOneAtATime) {
    ScoredBody* a = AddScored(physics::Species::Target, {50, 52});
    ScoredBody* b = AddScored(physics::Species::Target, {50, 56});
    AddScored(physics::Species::Target, {150, 140});
    ShotSprite* shot = AddShot({50, 54});
    Tick();
    // The target each tick removes, with the place its hit is reported at.
    auto removed = [](const std::vector<WorldMessage>& messages) {
        // EXPECT is used here because ASSERT returns without a value and so doesn't compile in a
        // lambda that returns one. The test therefore runs on after a failure, and the null checks
        // in the return keep it from reading through a missing message.
        const WorldMessage* removal = First(messages, physics::MessageType::Remove);
        const WorldMessage* hit = First(messages, physics::MessageType::TargetHit);
        EXPECT_NE(removal, nullptr);
        EXPECT_NE(hit, nullptr);
        return std::pair{removal ? removal->object : nullptr, hit ? engine::Vec2(hit->x, hit->y) : engine::Vec2()};
    };
    // The object in a message is compared as a bare address. Going through BodySprite first
    // matters because a base class part can have a different address from the whole object, and
    // void* would hide the difference.
    auto* targetA = static_cast<void*>(static_cast<BodySprite*>(a));
    auto* targetB = static_cast<void*>(static_cast<BodySprite*>(b));
    // Which target goes first is left open, so each one is stored with its own place and the test
    // looks up the one that was named.
    const std::map<void*, engine::Vec2> places{{targetA, Px(50, 52)}, {targetB, Px(50, 56)}};

    auto messages = Tick();
    ASSERT_EQ(Count(messages, physics::MessageType::TargetHit), 1);
    ASSERT_EQ(Count(messages, physics::MessageType::Score), 1);
    EXPECT_FLOAT_EQ(First(messages, physics::MessageType::Score)->z, 5000);
    EXPECT_EQ(physics::Sim().world->scoredBodies.size(), 2u);
    EXPECT_EQ(physics::Sim().ShotInFlight(), shot);  // hitting targets does not end the shot
    const auto [first, firstAt] = removed(messages);
    // Must stop the test on failure, because at() throws for a pointer that isn't in the map.
    ASSERT_TRUE(places.count(first)) << "the first removal names one of the two targets";
    EXPECT_EQ(firstAt, places.at(first));

    // Back between the two targets, so that the remaining contact still holds when the next scan
    // runs.
    Place(shot, {50, 54});
    messages = Tick();
    ASSERT_EQ(Count(messages, physics::MessageType::Score), 1);
    EXPECT_FLOAT_EQ(First(messages, physics::MessageType::Score)->z, 11000);
    EXPECT_EQ(shot->GetCombo().GetHits(), 2);
    EXPECT_EQ(physics::Sim().world->scoredBodies.size(), 1u);
    const auto [second, secondAt] = removed(messages);
    // Rules out the same target being removed twice.
    EXPECT_EQ(second, first == targetA ? targetB : targetA) << "the second removal names the other";
    EXPECT_EQ(secondAt, places.at(second));
}

TEST_F(ContactTest, TargetHitIsReportedAtTheTargetsPlace) {
    ScoredBody* target = AddScored(physics::Species::Target, {60, 40});
    AddScored(physics::Species::Target, {150, 140});
    // The shot is 1 m above the target so that the two places can be told apart: the target is at
    // 300, 200 in pixels, the shot would be at 300, 205.
    AddShot({60, 41});
    Tick();
    const auto messages = Tick();
    const WorldMessage* hit = First(messages, physics::MessageType::TargetHit);
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->x, 300);
    EXPECT_FLOAT_EQ(hit->y, 200);
    const WorldMessage* removal = First(messages, physics::MessageType::Remove);
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->object, static_cast<void*>(static_cast<BodySprite*>(target)));
}

TEST_F(ContactTest, ProtectedObjectCostsPointsEndsTheShotAndDamagesTheOrbitedPlanet) {
    AddScored(physics::Species::Target, {150, 140});
    GravitySource* planet = AddPlanet(physics::Species::Planet, {100, 54}, 1.2f);
    ScoredBody* guarded = AddScored(physics::Species::Protected, {0, 0});
    // A radius of 100 pixels is 20 m, and angle 0 puts the object at (120, 54). With speed 0 it
    // stays there, right where the shot is placed.
    guarded->StartOrbit(planet, 100, 0, 0, true, false, {0, 0});  // 20 m to the planet's right
    ShotSprite* shot = AddShot({120, 54});
    Tick();
    Place(shot, {120, 54});
    const auto messages = Tick();
    ASSERT_EQ(Count(messages, physics::MessageType::ProtectedHit), 1);
    const WorldMessage* score = First(messages, physics::MessageType::Score);
    ASSERT_NE(score, nullptr);
    EXPECT_FLOAT_EQ(score->z, -3000);
    const WorldMessage* damaged = First(messages, physics::MessageType::PlanetDamaged);
    ASSERT_NE(damaged, nullptr);
    // The damage names the object that the protected one circles, which the test knows only
    // through StartOrbit.
    EXPECT_EQ(damaged->object, static_cast<void*>(static_cast<BodySprite*>(planet)));
    EXPECT_EQ(Count(messages, physics::MessageType::Remove), 2);  // the shot and the protected object
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
}

TEST_F(ContactTest, ShotEndsOnPlanetsButOnlyPlanetsTakeDamage) {
    // The number is how many damage messages each species should cause. Both species end the shot
    // with an audible explosion, so damage is the only difference between the cases.
    const std::pair<physics::Species, int> cases[] = {{physics::Species::Planet, 1}, {physics::Species::RepellingPlanet, 0}};
    for (auto [species, damage] : cases) {
        NewLevel(false);
        AddScored(physics::Species::Target, {150, 140});
        AddPlanet(species, {100, 54}, 1.2f);
        ShotSprite* shot = AddShot({108, 54});
        Tick();
        const auto messages = Tick();
        EXPECT_EQ(Count(messages, physics::MessageType::PlanetDamaged), damage) << int(species);
        const WorldMessage* explosion = First(messages, physics::MessageType::Explosion);
        ASSERT_NE(explosion, nullptr);
        EXPECT_EQ(explosion->sound, physics::MessageSound::Heard);  // with its sound
        EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
        (void)shot;
    }
}

TEST_F(ContactTest, ShotSetsAWeaponMovingAndHandsOverItsCombo) {
    AddScored(physics::Species::Target, {150, 140});
    WeaponSprite* weapon = AddWeapon({60, 54});
    // Flies along +x towards the weapon 8 m away, so a push in the shot's direction shows up in
    // the x velocity alone.
    ShotSprite* shot = AddShot({52, 54}, {5, 0});
    // A count other than zero tells a combo that was handed over from one that has just begun.
    shot->GetCombo().SetHits(2);
    Tick();
    const auto messages = Tick();
    EXPECT_EQ(Count(messages, physics::MessageType::Explosion), 1);
    EXPECT_EQ(Count(messages, physics::MessageType::Remove), 1);
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
    EXPECT_EQ(weapon->GetCombo().GetHits(), 2);
    ASSERT_EQ(physics::Sim().world->playObjects.size(), 1u);
    EXPECT_EQ(physics::Sim().world->playObjects.front(), weapon);
    // The shot's push: the weapon, at rest before, flies on the way the shot went.
    b2Body* body = weapon->GetBody();
    EXPECT_GT(body->GetLinearVelocity().x, 1);
    // Taken after the hit has been handled, so the following tick must actually carry the weapon
    // further and not merely leave it with a velocity.
    const float xBefore = body->GetPosition().x;
    Tick();
    EXPECT_GT(body->GetPosition().x, xBefore);
}

TEST_F(ContactTest, WeaponSwallowedByABlackHoleLeavesAGhostWhereItWas) {
    AddScored(physics::Species::Target, {150, 140});
    GravitySource* hole = AddPlanet(physics::Species::BlackHole, {80, 54}, 2);
    WeaponSprite* weapon = AddWeapon({84, 54});
    Tick();
    Place(weapon, {84, 54});
    // Place sets no angle, so the rotation is given separately. It must be in place before the
    // tick that swallows the weapon, as the ghost takes it over.
    weapon->GetBody()->SetTransform({84, 54}, 0.5f);
    const auto messages = Tick();
    EXPECT_EQ(Count(messages, physics::MessageType::Swallowed), 1);
    const WorldMessage* pulse = First(messages, physics::MessageType::Pulse);
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->object, static_cast<void*>(static_cast<BodySprite*>(hole)));
    const WorldMessage* ghost = First(messages, physics::MessageType::WeaponSwallowed);
    ASSERT_NE(ghost, nullptr);
    // The weapon's own place, 84 × 5 and 54 × 5. The hole's centre would give 400 for x.
    EXPECT_FLOAT_EQ(ghost->x, 420);
    EXPECT_FLOAT_EQ(ghost->y, 270);
    // Messages carry degrees with the sign turned round, so 0.5 radians becomes about −28.65.
    EXPECT_NEAR(ghost->z, -0.5f * 57.29578f, 1e-3f);
    EXPECT_TRUE(physics::Sim().world->playObjects.empty());
}

TEST_F(ContactTest, WeaponKnocksOnAPlanetOrARepellerFromSixAndAHalfMetresPerSecond) {
    struct Case {
        physics::Species species;
        float speed;
        int knocks;
    };
    // The pairs at 6.5 and 6.49 pin the limit from both sides and show that 6.5 itself counts. A
    // faster weapon at 9 still knocks just once in the tick.
    const Case cases[] = {{physics::Species::Planet, 6.5f, 1}, {physics::Species::Planet, 6.49f, 0}, {physics::Species::Planet, 9, 1},
                          {physics::Species::RepellingPlanet, 6.5f, 1}, {physics::Species::RepellingPlanet, 6.49f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << int(c.species) << " at " << c.speed);
        NewLevel(false);
        AddScored(physics::Species::Target, {150, 140});
        GravitySource* planet = AddPlanet(c.species, {100, 54}, 1.2f);
        // Just touching the planet's edge, whatever its size.
        const float edge = planet->GetBody()->GetFixtureList()->GetShape()->m_radius;
        const b2Vec2 touching{100 - edge - 5.9f, 54};
        WeaponSprite* weapon = AddWeapon({touching.x, touching.y});
        Tick();
        // The speed is set only now that the contact exists. Given before the first tick, it could
        // be changed by that world step, and 6.5 could no longer be told from 6.49.
        Place(weapon, touching, {c.speed, 0});
        EXPECT_EQ(Count(Tick(), physics::MessageType::WeaponKnock), c.knocks);
        EXPECT_NE(weapon->GetBody(), nullptr);  // it bounces, it is not destroyed
        EXPECT_EQ(planet->GetDamageState(), GravitySource::kIntactState);
    }
}

// A weapon flying into a protected object costs the same 3000 as the shot would, removes it, and
// flies on: only the shot ends there.
TEST_F(ContactTest, AWeaponIntoAProtectedObjectCostsPointsAndFliesOn) {
    AddScored(physics::Species::Target, {150, 140});
    ScoredBody* guarded = AddScored(physics::Species::Protected, {60, 54});
    WeaponSprite* weapon = AddWeapon({60, 54});
    Tick();  // the overlap becomes a contact in this tick's world step
    const auto messages = Tick();
    ASSERT_EQ(Count(messages, physics::MessageType::ProtectedHit), 1);
    ASSERT_EQ(Count(messages, physics::MessageType::Score), 1);
    EXPECT_FLOAT_EQ(First(messages, physics::MessageType::Score)->z, -3000);
    const WorldMessage* removal = First(messages, physics::MessageType::Remove);
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->object, static_cast<void*>(static_cast<BodySprite*>(guarded)));
    // Together with the name checked above, a single removal means that the weapon wasn't taken
    // away too.
    EXPECT_EQ(Count(messages, physics::MessageType::Remove), 1);
    ASSERT_EQ(physics::Sim().world->playObjects.size(), 1u);
    EXPECT_EQ(physics::Sim().world->playObjects.front(), weapon);
    EXPECT_NE(weapon->GetBody(), nullptr);
}

}  // namespace
