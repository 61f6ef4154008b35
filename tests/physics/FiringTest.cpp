#include <cmath>

#include "WorldFixture.h"

#include "physics/ObjectKinds.h"
#include "play/draw/MYDrawCircle.h"

namespace {

using FiringTest = WorldTest;

TEST_F(FiringTest, LaunchTickOnlyPushesTheShot) {
    AddAttack(EX_SpeciesTarget, {150, 140});
    AddPlanet(EX_SpeciesPlanet, {40, 54}, 3);
    // Fired from inside the planet's range and touching it: the launch tick still posts nothing.
    CSpriteBullet* shot = CVOKGame::CG_AddBullet(batch, texture, Px(40, 54), b2Vec2(3, 0), nullptr, false);
    ASSERT_NE(shot, nullptr);
    Drain();
    EXPECT_TRUE(Tick().empty());
    EXPECT_FALSE(CVOKGame::static_isEmissionFPS);

    // 2300 N for one 1/60-s step on 1.5912 kg.
    b2Body* body = shot->GetbodyTheMain();
    EXPECT_NEAR(body->GetMass(), 1.5912f, 1e-4f);
    EXPECT_NEAR(body->GetLinearVelocity().Length(), 24.1f, 0.05f);
    EXPECT_NEAR(body->GetLinearVelocity().y, 0, 1e-5f);
    EXPECT_FLOAT_EQ(shot->GetMass(), 1.6f);
    EXPECT_TRUE(body->IsBullet());
}

TEST_F(FiringTest, ZeroDirectionFiresAlongTheBarrel) {
    AddAttack(EX_SpeciesTarget, {150, 140});
    CSpriteBullet* shot = CVOKGame::CG_AddBullet(batch, texture, Px(20, 54), b2Vec2(0, 0), nullptr, false);
    Tick();
    const b2Vec2 v = shot->GetbodyTheMain()->GetLinearVelocity();
    EXPECT_FALSE(std::isnan(v.x));
    EXPECT_GT(v.x, 24);
    EXPECT_FLOAT_EQ(shot->getRotation(), 0);
}

TEST_F(FiringTest, FiringAgainReplacesTheShotInFlightSilently) {
    AddAttack(EX_SpeciesTarget, {150, 140});
    CSpriteBullet* first = CVOKGame::CG_AddBullet(batch, texture, Px(20, 54), b2Vec2(1, 1), nullptr, false);
    Tick();
    Tick();
    const engine::Vec2 wasAt = first->getPosition();
    CSpriteBullet* second = CVOKGame::CG_AddBullet(batch, texture, Px(20, 54), b2Vec2(1, 0), nullptr, false);
    const auto messages = Drain();
    ASSERT_EQ(Types(messages), (std::vector<int>{EX_MsgExplosion, EX_MsgRemove}));
    EXPECT_EQ(messages[0].x, wasAt.x);
    EXPECT_EQ(messages[0].y, wasAt.y);
    EXPECT_GT(messages[0].z, 10);  // no explosion sound
    EXPECT_EQ(messages[1].object, static_cast<void*>(static_cast<CSpriteBox*>(first)));
    EXPECT_LT(messages[1].x, 10);  // the flight music stops at once
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), second);
    EXPECT_EQ(std::count(CVOKGame::staticP_vector_PlayObject->begin(), CVOKGame::staticP_vector_PlayObject->end(),
                         second),
              1);
    EXPECT_EQ(CVOKGame::staticP_vector_PlayObject->size(), 1u);
}

TEST_F(FiringTest, SteeredShotStartsAtRestWithAnEffectAtTheCannon) {
    AddAttack(EX_SpeciesTarget, {150, 140});
    CSpriteBullet* shot = CVOKGame::CG_AddBullet(batch, texture, {100, 270}, b2Vec2(1, 0), nullptr, true);
    ASSERT_TRUE(shot->getIsSteeringWheel());
    const auto messages = Tick();
    ASSERT_EQ(Types(messages), std::vector<int>{EX_MsgExplosion});
    EXPECT_EQ(messages[0].x, 100);
    EXPECT_EQ(messages[0].y, 270);
    EXPECT_GT(messages[0].z, 10);
    EXPECT_EQ(shot->GetbodyTheMain()->GetLinearVelocity(), b2Vec2(0, 0));

    // Held at the wheel's velocity, never pulled.
    AddPlanet(EX_SpeciesPlanet, {45, 54}, 3);  // in range (25 m), not touching
    shot->setMovever({2, -1});
    Tick();
    const b2Vec2 v = shot->GetbodyTheMain()->GetLinearVelocity();
    EXPECT_NEAR(v.x, 2, 1e-5f);
    EXPECT_NEAR(v.y, -1, 1e-5f);
}

TEST_F(FiringTest, ShotWithZeroVelocityPointsAlongPlusX) {
    AddAttack(EX_SpeciesTarget, {150, 140});
    CSpriteBullet* shot = AddShot({50, 50});
    shot->GetbodyTheMain()->SetTransform({50, 50}, 1.0f);
    Tick();
    EXPECT_FLOAT_EQ(shot->GetbodyTheMain()->GetAngle(), 0);
}

TEST_F(FiringTest, NothingIsFiredOnceTheLevelIsDecided) {
    Tick();  // no target: won
    ASSERT_TRUE(CVOKGame::static_isVictoryOrDefeat);
    EXPECT_EQ(CVOKGame::CG_AddBullet(batch, texture, {100, 100}, b2Vec2(1, 0), nullptr, false), nullptr);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(FiringTest, PlanetFactoryMakesOnlyPlanetsRepellersAndBlackHoles) {
    for (std::uint8_t species : {EX_SpeciesTeleporterEnd, EX_SpeciesTarget, EX_SpeciesShot}) {
        EXPECT_EQ(AddPlanet(species, {50, 50}, 2), nullptr) << int(species);
    }
    EXPECT_EQ(CVOKGame::staticP_World->GetBodyCount(), 0);
    EXPECT_TRUE(CVOKGame::staticP_vector_PlanetGravit->empty());
}

// A black hole's ring pulses from the hole's own edge out to its range: the pulse ratio is 1 / range.
TEST_F(FiringTest, ABlackHolesRingPulsesBetweenItsEdgeAndItsRange) {
    for (float range : {2.0f, 3.5f}) {
        SCOPED_TRACE(range);
        CSpritePlanet* hole = AddPlanet(EX_SpeciesBlackHole, {50, 50}, range);
        ASSERT_NE(hole, nullptr);
        const MYDrawCircle* ring = hole->GetOutsideCircle();
        ASSERT_NE(ring, nullptr);
        const float edge = hole->getTextureRect().size.width / 2;
        EXPECT_FLOAT_EQ(ring->GetRingRadius(), edge * range);
        EXPECT_FLOAT_EQ(ring->GetPulseRatio(), 1 / range);
        EXPECT_TRUE(ring->GetIsInward());
        ASSERT_NE(hole->GetBlackEmitter(), nullptr);
    }
}

TEST_F(FiringTest, TeleporterEndsShareTheirSettings) {
    DoubleBox* pair = CVOKGame::CG_AddPlanetDouble(batch, texture, field, {100, 100}, {800, 400}, 2.5f, 0.3f, 40);
    for (CSpritePlanet* end : {pair->first, pair->second}) {
        EXPECT_EQ(end->GetSpecies(), EX_SpeciesTeleporterEnd);
        EXPECT_FLOAT_EQ(end->GetRange(), 2.5f);
        EXPECT_FLOAT_EQ(end->GetDamping(), 0.3f);
        EXPECT_FLOAT_EQ(end->GetMass(), 40);
        EXPECT_FLOAT_EQ(end->GetTrueRin(), 5);  // (60 − 10) / 2 / 5
        EXPECT_EQ(end->getTextureRect(), pair->first->getTextureRect());
        EXPECT_TRUE(end->GetbodyTheMain()->GetFixtureList()->IsSensor());
    }
    ASSERT_EQ(CVOKGame::staticP_vector_PlanetGravit->size(), 2u);
    EXPECT_EQ((*CVOKGame::staticP_vector_PlanetGravit)[0], pair->first);
}

}  // namespace
