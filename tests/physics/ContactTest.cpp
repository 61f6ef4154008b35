#include "WorldFixture.h"

#include "physics/ObjectKinds.h"

#include <map>
#include <utility>

namespace {

using ContactTest = WorldTest;

// Contacts appear in the world step, so an overlap set up now is seen by the scan of the next tick.
TEST_F(ContactTest, TeleporterMovesOnceThenRearmsAfterLeavingBothEnds) {
    AddAttack(EX_SpeciesTarget, {10, 140});
    DoubleBox* teleporter = CVOKGame::CG_AddPlanetDouble(batch, texture, field, Px(40, 54), Px(140, 54), 3, 0.5f, 50);
    ASSERT_EQ(CVOKGame::staticP_vector_PlanetDelivery->size(), 1u);
    const b2Vec2 exitAt = teleporter->second->GetbodyTheMain()->GetPosition();
    CSpriteBullet* shot = AddShot({40, 54});
    b2Body* body = shot->GetbodyTheMain();
    body->SetLinearDamping(0.9f);

    EXPECT_EQ(Count(Tick(), EX_MsgTeleported), 0);  // the contact forms in this tick's world step
    auto messages = Tick();
    ASSERT_EQ(Count(messages, EX_MsgTeleported), 1);
    EXPECT_EQ(Count(messages, EX_MsgPulse), 2);
    EXPECT_FALSE(shot->GetisDelivery());
    EXPECT_EQ(body->GetPosition(), exitAt);

    // Sitting on the end it arrived at: not sent back, not pulled, and undamped.
    for (int i = 0; i < 5; ++i) {
        Place(shot, exitAt);
        messages = Tick();
        EXPECT_EQ(Count(messages, EX_MsgTeleported), 0);
        EXPECT_FALSE(shot->GetisDelivery());
        EXPECT_EQ(body->GetLinearVelocity(), b2Vec2(0, 0));
        EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0);
    }

    Place(shot, {90, 120});  // far from both ends
    Tick();                  // the world step drops the old contact
    Tick();
    EXPECT_TRUE(shot->GetisDelivery());
}

TEST_F(ContactTest, TwoTargetsTouchedInOneTickScoreOneAtATime) {
    CSpriteAttack* a = AddAttack(EX_SpeciesTarget, {50, 52});
    CSpriteAttack* b = AddAttack(EX_SpeciesTarget, {50, 56});
    AddAttack(EX_SpeciesTarget, {150, 140});
    CSpriteBullet* shot = AddShot({50, 54});
    Tick();
    // The target each tick removes, with the place its hit is reported at.
    auto removed = [](const std::vector<VOK_Message>& messages) {
        const VOK_Message* removal = First(messages, EX_MsgRemove);
        const VOK_Message* hit = First(messages, EX_MsgTargetHit);
        EXPECT_NE(removal, nullptr);
        EXPECT_NE(hit, nullptr);
        return std::pair{removal ? removal->object : nullptr, hit ? engine::Vec2(hit->x, hit->y) : engine::Vec2()};
    };
    auto* targetA = static_cast<void*>(static_cast<CSpriteBox*>(a));
    auto* targetB = static_cast<void*>(static_cast<CSpriteBox*>(b));
    const std::map<void*, engine::Vec2> places{{targetA, Px(50, 52)}, {targetB, Px(50, 56)}};

    auto messages = Tick();
    ASSERT_EQ(Count(messages, EX_MsgTargetHit), 1);
    ASSERT_EQ(Count(messages, EX_MsgScore), 1);
    EXPECT_FLOAT_EQ(First(messages, EX_MsgScore)->z, 5000);
    EXPECT_EQ(CVOKGame::staticP_vector_AttackObjects->size(), 2u);
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), shot);  // hitting targets does not end the shot
    const auto [first, firstAt] = removed(messages);
    ASSERT_TRUE(places.count(first)) << "the first removal names one of the two targets";
    EXPECT_EQ(firstAt, places.at(first));

    Place(shot, {50, 54});
    messages = Tick();
    ASSERT_EQ(Count(messages, EX_MsgScore), 1);
    EXPECT_FLOAT_EQ(First(messages, EX_MsgScore)->z, 11000);
    EXPECT_EQ(shot->GetCombo().GetContinuous(), 2);
    EXPECT_EQ(CVOKGame::staticP_vector_AttackObjects->size(), 1u);
    const auto [second, secondAt] = removed(messages);
    EXPECT_EQ(second, first == targetA ? targetB : targetA) << "the second removal names the other";
    EXPECT_EQ(secondAt, places.at(second));
}

TEST_F(ContactTest, TargetHitIsReportedAtTheTargetsPlace) {
    CSpriteAttack* target = AddAttack(EX_SpeciesTarget, {60, 40});
    AddAttack(EX_SpeciesTarget, {150, 140});
    AddShot({60, 41});
    Tick();
    const auto messages = Tick();
    const VOK_Message* hit = First(messages, EX_MsgTargetHit);
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->x, 300);
    EXPECT_FLOAT_EQ(hit->y, 200);
    const VOK_Message* removal = First(messages, EX_MsgRemove);
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->object, static_cast<void*>(static_cast<CSpriteBox*>(target)));
}

TEST_F(ContactTest, ProtectedObjectCostsPointsEndsTheShotAndDamagesTheOrbitedPlanet) {
    AddAttack(EX_SpeciesTarget, {150, 140});
    CSpritePlanet* planet = AddPlanet(EX_SpeciesPlanet, {100, 54}, 1.2f);
    CSpriteAttack* guarded = AddAttack(EX_SpeciesProtected, {0, 0});
    guarded->SetRadianMove(planet, 100, 0, 0, true, false, {0, 0});  // 20 m to the planet's right
    CSpriteBullet* shot = AddShot({120, 54});
    Tick();
    Place(shot, {120, 54});
    const auto messages = Tick();
    ASSERT_EQ(Count(messages, EX_MsgProtectedHit), 1);
    const VOK_Message* score = First(messages, EX_MsgScore);
    ASSERT_NE(score, nullptr);
    EXPECT_FLOAT_EQ(score->z, -3000);
    const VOK_Message* damaged = First(messages, EX_MsgPlanetDamaged);
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->object, static_cast<void*>(static_cast<CSpriteBox*>(planet)));
    EXPECT_EQ(Count(messages, EX_MsgRemove), 2);  // the shot and the protected object
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), nullptr);
}

TEST_F(ContactTest, ShotEndsOnPlanetsButOnlyPlanetsTakeDamage) {
    const std::pair<std::uint8_t, int> cases[] = {{EX_SpeciesPlanet, 1}, {EX_SpeciesRepellingPlanet, 0}};
    for (auto [species, damage] : cases) {
        NewLevel(false);
        AddAttack(EX_SpeciesTarget, {150, 140});
        AddPlanet(species, {100, 54}, 1.2f);
        CSpriteBullet* shot = AddShot({108, 54});
        Tick();
        const auto messages = Tick();
        EXPECT_EQ(Count(messages, EX_MsgPlanetDamaged), damage) << int(species);
        const VOK_Message* explosion = First(messages, EX_MsgExplosion);
        ASSERT_NE(explosion, nullptr);
        EXPECT_LE(explosion->z, 10);  // with its sound
        EXPECT_EQ(CVOKGame::staticP_MyBox.load(), nullptr);
        (void)shot;
    }
}

TEST_F(ContactTest, ShotSetsAWeaponMovingAndHandsOverItsCombo) {
    AddAttack(EX_SpeciesTarget, {150, 140});
    CSpriteWeapon* weapon = AddWeapon({60, 54});
    CSpriteBullet* shot = AddShot({52, 54}, {5, 0});
    shot->GetCombo().SetContinuous(2);
    Tick();
    const auto messages = Tick();
    EXPECT_EQ(Count(messages, EX_MsgExplosion), 1);
    EXPECT_EQ(Count(messages, EX_MsgRemove), 1);
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), nullptr);
    EXPECT_EQ(weapon->GetCombo().GetContinuous(), 2);
    ASSERT_EQ(CVOKGame::staticP_vector_PlayObject->size(), 1u);
    EXPECT_EQ(CVOKGame::staticP_vector_PlayObject->front(), weapon);
    // The shot's push: the weapon, at rest before, flies on the way the shot went.
    b2Body* body = weapon->GetbodyTheMain();
    EXPECT_GT(body->GetLinearVelocity().x, 1);
    const float xBefore = body->GetPosition().x;
    Tick();
    EXPECT_GT(body->GetPosition().x, xBefore);
}

TEST_F(ContactTest, WeaponSwallowedByABlackHoleLeavesAGhostWhereItWas) {
    AddAttack(EX_SpeciesTarget, {150, 140});
    CSpritePlanet* hole = AddPlanet(EX_SpeciesBlackHole, {80, 54}, 2);
    CSpriteWeapon* weapon = AddWeapon({84, 54});
    Tick();
    Place(weapon, {84, 54});
    weapon->GetbodyTheMain()->SetTransform({84, 54}, 0.5f);
    const auto messages = Tick();
    EXPECT_EQ(Count(messages, EX_MsgSwallowed), 1);
    const VOK_Message* pulse = First(messages, EX_MsgPulse);
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->object, static_cast<void*>(static_cast<CSpriteBox*>(hole)));
    const VOK_Message* ghost = First(messages, EX_MsgWeaponSwallowed);
    ASSERT_NE(ghost, nullptr);
    EXPECT_FLOAT_EQ(ghost->x, 420);
    EXPECT_FLOAT_EQ(ghost->y, 270);
    EXPECT_NEAR(ghost->z, -0.5f * 57.29578f, 1e-3f);
    EXPECT_TRUE(CVOKGame::staticP_vector_PlayObject->empty());
}

TEST_F(ContactTest, WeaponKnocksOnAPlanetOrARepellerFromSixAndAHalfMetresPerSecond) {
    struct Case {
        std::uint8_t species;
        float speed;
        int knocks;
    };
    const Case cases[] = {{EX_SpeciesPlanet, 6.5f, 1}, {EX_SpeciesPlanet, 6.49f, 0}, {EX_SpeciesPlanet, 9, 1},
                          {EX_SpeciesRepellingPlanet, 6.5f, 1}, {EX_SpeciesRepellingPlanet, 6.49f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << int(c.species) << " at " << c.speed);
        NewLevel(false);
        AddAttack(EX_SpeciesTarget, {150, 140});
        CSpritePlanet* planet = AddPlanet(c.species, {100, 54}, 1.2f);
        // Just touching the planet's edge, whatever its size.
        const float edge = planet->GetbodyTheMain()->GetFixtureList()->GetShape()->m_radius;
        const b2Vec2 touching{100 - edge - 5.9f, 54};
        CSpriteWeapon* weapon = AddWeapon({touching.x, touching.y});
        Tick();
        Place(weapon, touching, {c.speed, 0});
        EXPECT_EQ(Count(Tick(), EX_MsgWeaponKnock), c.knocks);
        EXPECT_NE(weapon->GetbodyTheMain(), nullptr);  // it bounces, it is not destroyed
        EXPECT_EQ(planet->GetShowState(), CSpritePlanet::kIntactState);
    }
}

// A weapon flying into a protected object costs the same 3000 as the shot would, removes it, and
// flies on: only the shot ends there.
TEST_F(ContactTest, AWeaponIntoAProtectedObjectCostsPointsAndFliesOn) {
    AddAttack(EX_SpeciesTarget, {150, 140});
    CSpriteAttack* guarded = AddAttack(EX_SpeciesProtected, {60, 54});
    CSpriteWeapon* weapon = AddWeapon({60, 54});
    Tick();  // the overlap becomes a contact in this tick's world step
    const auto messages = Tick();
    ASSERT_EQ(Count(messages, EX_MsgProtectedHit), 1);
    ASSERT_EQ(Count(messages, EX_MsgScore), 1);
    EXPECT_FLOAT_EQ(First(messages, EX_MsgScore)->z, -3000);
    const VOK_Message* removal = First(messages, EX_MsgRemove);
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->object, static_cast<void*>(static_cast<CSpriteBox*>(guarded)));
    EXPECT_EQ(Count(messages, EX_MsgRemove), 1);
    ASSERT_EQ(CVOKGame::staticP_vector_PlayObject->size(), 1u);
    EXPECT_EQ(CVOKGame::staticP_vector_PlayObject->front(), weapon);
    EXPECT_NE(weapon->GetbodyTheMain(), nullptr);
}

}  // namespace
