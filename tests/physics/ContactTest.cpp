#include "WorldFixture.h"
#include "physics/Simulation.h"

#include "physics/ObjectKinds.h"

namespace {

using ContactTest = WorldTest;

// Contacts appear in the world step, so an overlap set up now is seen by the scan of the next tick.
TEST_F(ContactTest, TeleporterMovesOnceThenRearmsAfterLeavingBothEnds) {
    AddAttack(physics::SpeciesTarget, {10, 140});
    TeleporterPair* teleporter = physics::Sim().world->AddTeleporter(batch, texture, field, Px(40, 54), Px(140, 54), 3, 0.5f, 50);
    ASSERT_EQ(physics::Sim().world->teleporters.size(), 1u);
    const b2Vec2 exitAt = teleporter->second->GetBody()->GetPosition();
    ShotSprite* shot = AddShot({40, 54});
    b2Body* body = shot->GetBody();
    body->SetLinearDamping(0.9f);

    EXPECT_EQ(Count(Tick(), physics::MsgTeleported), 0);  // the contact forms in this tick's world step
    auto messages = Tick();
    ASSERT_EQ(Count(messages, physics::MsgTeleported), 1);
    EXPECT_EQ(Count(messages, physics::MsgPulse), 2);
    EXPECT_FALSE(shot->CanTeleport());
    EXPECT_EQ(body->GetPosition(), exitAt);

    // Sitting on the end it arrived at: not sent back, not pulled, and undamped.
    for (int i = 0; i < 5; ++i) {
        Place(shot, exitAt);
        messages = Tick();
        EXPECT_EQ(Count(messages, physics::MsgTeleported), 0);
        EXPECT_FALSE(shot->CanTeleport());
        EXPECT_EQ(body->GetLinearVelocity(), b2Vec2(0, 0));
        EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0);
    }

    Place(shot, {90, 120});  // far from both ends
    Tick();                  // the world step drops the old contact
    Tick();
    EXPECT_TRUE(shot->CanTeleport());
}

TEST_F(ContactTest, TwoTargetsTouchedInOneTickScoreOneAtATime) {
    AttackObject* a = AddAttack(physics::SpeciesTarget, {50, 52});
    AttackObject* b = AddAttack(physics::SpeciesTarget, {50, 56});
    AddAttack(physics::SpeciesTarget, {150, 140});
    ShotSprite* shot = AddShot({50, 54});
    Tick();

    auto messages = Tick();
    ASSERT_EQ(Count(messages, physics::MsgTargetHit), 1);
    ASSERT_EQ(Count(messages, physics::MsgScore), 1);
    EXPECT_FLOAT_EQ(First(messages, physics::MsgScore)->z, 5000);
    EXPECT_EQ(physics::Sim().world->attackObjects.size(), 2u);
    EXPECT_EQ(physics::Sim().ShotInFlight(), shot);  // hitting targets does not end the shot

    Place(shot, {50, 54});
    messages = Tick();
    ASSERT_EQ(Count(messages, physics::MsgScore), 1);
    EXPECT_FLOAT_EQ(First(messages, physics::MsgScore)->z, 11000);
    EXPECT_EQ(shot->GetCombo().GetHits(), 2);
    EXPECT_EQ(physics::Sim().world->attackObjects.size(), 1u);
    // Both removals name the targets; each target's place is its own.
    (void)a;
    (void)b;
}

TEST_F(ContactTest, TargetHitIsReportedAtTheTargetsPlace) {
    AttackObject* target = AddAttack(physics::SpeciesTarget, {60, 40});
    AddAttack(physics::SpeciesTarget, {150, 140});
    AddShot({60, 41});
    Tick();
    const auto messages = Tick();
    const WorldMessage* hit = First(messages, physics::MsgTargetHit);
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->x, 300);
    EXPECT_FLOAT_EQ(hit->y, 200);
    const WorldMessage* removal = First(messages, physics::MsgRemove);
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->object, static_cast<void*>(static_cast<BodySprite*>(target)));
}

TEST_F(ContactTest, ProtectedObjectCostsPointsEndsTheShotAndDamagesTheOrbitedPlanet) {
    AddAttack(physics::SpeciesTarget, {150, 140});
    GravitySource* planet = AddPlanet(physics::SpeciesPlanet, {100, 54}, 1.2f);
    AttackObject* guarded = AddAttack(physics::SpeciesProtected, {0, 0});
    guarded->StartOrbit(planet, 100, 0, 0, true, false, {0, 0});  // 20 m to the planet's right
    ShotSprite* shot = AddShot({120, 54});
    Tick();
    Place(shot, {120, 54});
    const auto messages = Tick();
    ASSERT_EQ(Count(messages, physics::MsgProtectedHit), 1);
    const WorldMessage* score = First(messages, physics::MsgScore);
    ASSERT_NE(score, nullptr);
    EXPECT_FLOAT_EQ(score->z, -3000);
    const WorldMessage* damaged = First(messages, physics::MsgPlanetDamaged);
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->object, static_cast<void*>(static_cast<BodySprite*>(planet)));
    EXPECT_EQ(Count(messages, physics::MsgRemove), 2);  // the shot and the protected object
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
}

TEST_F(ContactTest, ShotEndsOnPlanetsButOnlyPlanetsTakeDamage) {
    const std::pair<std::uint8_t, int> cases[] = {{physics::SpeciesPlanet, 1}, {physics::SpeciesRepellingPlanet, 0}};
    for (auto [species, damage] : cases) {
        NewLevel(false);
        AddAttack(physics::SpeciesTarget, {150, 140});
        AddPlanet(species, {100, 54}, 1.2f);
        ShotSprite* shot = AddShot({108, 54});
        Tick();
        const auto messages = Tick();
        EXPECT_EQ(Count(messages, physics::MsgPlanetDamaged), damage) << int(species);
        const WorldMessage* explosion = First(messages, physics::MsgExplosion);
        ASSERT_NE(explosion, nullptr);
        EXPECT_LE(explosion->z, 10);  // with its sound
        EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
        (void)shot;
    }
}

TEST_F(ContactTest, ShotSetsAWeaponMovingAndHandsOverItsCombo) {
    AddAttack(physics::SpeciesTarget, {150, 140});
    WeaponSprite* weapon = AddWeapon({60, 54});
    ShotSprite* shot = AddShot({52, 54}, {5, 0});
    shot->GetCombo().SetHits(2);
    Tick();
    const auto messages = Tick();
    EXPECT_EQ(Count(messages, physics::MsgExplosion), 1);
    EXPECT_EQ(Count(messages, physics::MsgRemove), 1);
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
    EXPECT_EQ(weapon->GetCombo().GetHits(), 2);
    ASSERT_EQ(physics::Sim().world->playObjects.size(), 1u);
    EXPECT_EQ(physics::Sim().world->playObjects.front(), weapon);
}

TEST_F(ContactTest, WeaponSwallowedByABlackHoleLeavesAGhostWhereItWas) {
    AddAttack(physics::SpeciesTarget, {150, 140});
    GravitySource* hole = AddPlanet(physics::SpeciesBlackHole, {80, 54}, 2);
    WeaponSprite* weapon = AddWeapon({84, 54});
    Tick();
    Place(weapon, {84, 54});
    weapon->GetBody()->SetTransform({84, 54}, 0.5f);
    const auto messages = Tick();
    EXPECT_EQ(Count(messages, physics::MsgSwallowed), 1);
    const WorldMessage* pulse = First(messages, physics::MsgPulse);
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->object, static_cast<void*>(static_cast<BodySprite*>(hole)));
    const WorldMessage* ghost = First(messages, physics::MsgWeaponSwallowed);
    ASSERT_NE(ghost, nullptr);
    EXPECT_FLOAT_EQ(ghost->x, 420);
    EXPECT_FLOAT_EQ(ghost->y, 270);
    EXPECT_NEAR(ghost->z, -0.5f * 57.29578f, 1e-3f);
    EXPECT_TRUE(physics::Sim().world->playObjects.empty());
}

TEST_F(ContactTest, WeaponKnocksOnAPlanetFromSixAndAHalfMetresPerSecond) {
    const std::pair<float, int> cases[] = {{6.5f, 1}, {6.49f, 0}, {9, 1}};
    for (auto [speed, knocks] : cases) {
        NewLevel(false);
        AddAttack(physics::SpeciesTarget, {150, 140});
        AddPlanet(physics::SpeciesPlanet, {100, 54}, 1.2f);
        WeaponSprite* weapon = AddWeapon({86, 54});
        Tick();
        Place(weapon, {86, 54}, {speed, 0});
        EXPECT_EQ(Count(Tick(), physics::MsgWeaponKnock), knocks) << speed;
        EXPECT_NE(weapon->GetBody(), nullptr);  // it bounces, it is not destroyed
    }
}

}  // namespace
