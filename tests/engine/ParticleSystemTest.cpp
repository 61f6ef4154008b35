/*
 * Steps particle systems in frames of 1/60 s and checks births, deaths, motion and drawing. The
 * burst helper builds a system with a fixed seed and no variance in life, and each test then
 * adjusts it and adds it to the running scene. Results are read either from the live particles or
 * from the quads the renderer recorded. Counts and positions follow from the number of frames
 * stepped, so changing a frames call changes the expected values too.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class ParticleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writePicture("spark.png", 8, 8);
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    // A burst like the game's hit effects: fixed lifetimes so counts are exact.
    ParticleSystem* burst(int total, float duration, float rate, float life) {
        ParticleSystem* p = ParticleSystem::create(total);
        p->setTexture("spark.png");
        p->setDuration(duration);
        p->setEmissionRate(rate);
        p->setLife(life);
        p->setLifeVar(0);
        p->setBlendAdditive(true);
        // A finished system leaves its parent by itself, so a test that looks at one afterwards
        // must retain it or switch this off.
        p->setAutoRemoveOnFinish(true);
        // Makes each run repeat the same random values, which the checks on ranges depend on.
        p->setRandomSeed(7);
        return p;
    }
    Scene* scene = nullptr;
};

TEST_F(ParticleTest, EmissionFollowsTheRateUpToTheTotalThenStopsAfterTheDuration) {
    ParticleSystem* p = burst(20, 0.5f, 60, 10);
    scene->addChild(p);
    frames(6);  // 0.1 s at 60 per second: 5 or 6 born, never more than time allows
    EXPECT_GE(p->getParticleCount(), 5);
    EXPECT_LE(p->getParticleCount(), 6);
    // 0.5 s at 60 per second would allow 30 births, but the total is 20, and with a life of 10 s
    // no particle dies to make room.
    frames(24);  // 0.5 s: the pool of 20 is full, and it does not save births while full
    EXPECT_EQ(p->getParticleCount(), 20);
    // This step passes the 0.5 s duration: emission ends, while the particles already born live
    // on.
    frames(1);
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 20);
}

TEST_F(ParticleTest, ParticlesDieAfterTheirLifeAndAFinishedBurstRemovesItself) {
    ParticleSystem* p = burst(100, 0.2f, 50, 0.3f);
    scene->addChild(p);
    // The scene drops its reference when the burst removes itself, and the checks at the end still
    // need the object.
    p->retain();
    frames(12);  // 0.2 s of emission: about 10 particles
    int born = p->getParticleCount();
    EXPECT_GE(born, 9);
    EXPECT_LE(born, 10);
    frames(7);  // 0.317 s: the first ones (born at 1/60 s..) have lived 0.3 s
    EXPECT_LT(p->getParticleCount(), born);
    // Births end at 0.2 s and each particle lives 0.3 s, so by 0.5 s the system is empty and has
    // left its parent.
    frames(12);  // 0.517 s: the last born at ≤ 0.2 s are gone
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_FALSE(p->isUpdateScheduled());
    p->release();
}

TEST_F(ParticleTest, AForeverSystemKeepsGoingUntilStoppedAndResetStartsAfresh) {
    ParticleSystem* p = burst(50, ParticleSystem::kDurationInfinity, 30, 1);
    // Otherwise the system would leave the scene once it was stopped and empty, and could not be
    // reset in place.
    p->setAutoRemoveOnFinish(false);
    scene->addChild(p);
    frames(600);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 30);  // 30 per second living 1 s
    p->stopSystem();
    // One frame more than the 1 s life, so even the particles born just before the stop are gone.
    frames(61);
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_EQ(p->getParent(), scene);
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    frames(30);
    // 30 frames allow 15 births at 30 per second; the bound of 14 leaves room for rounding of the
    // emission time.
    EXPECT_GE(p->getParticleCount(), 14);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    auto run = [&](std::uint32_t seed) {
        ParticleSystem* p = burst(30, 0.3f, 100, 0.5f);
        p->setAngleVar(360);
        p->setSpeed(60);
        p->setSpeedVar(5);
        p->setPosVar({20, 20});
        // Replaces the seed set by burst, and does so before the first birth, so that all
        // particles of the run draw from it.
        p->setRandomSeed(seed);
        scene->addChild(p);
        frames(10);
        std::vector<float> xs;
        for (const auto& particle : p->particles()) xs.push_back(particle.pos.x);
        // Clears the scene for the next run, so each run starts from a fresh system.
        p->removeFromParentAndCleanup(true);
        return xs;
    };
    EXPECT_EQ(run(11), run(11));
    EXPECT_NE(run(11), run(12));
}

TEST_F(ParticleTest, VariancesStayWithinTheirRangeAndEndSizeMinusOneKeepsTheStartSize) {
    ParticleSystem* p = burst(200, -1, 1000, 5);
    p->setStartSize(20);
    p->setStartSizeVar(4);
    p->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
    p->setStartColor({0.5f, 0.5f, 0.5f, 1});
    p->setStartColorVar({0.5f, 0.5f, 0.5f, 0});
    p->setEndColor({1, 7, 0, 1});  // a component above 1 is taken as 1
    scene->addChild(p);
    // 200 births at 1000 per second take 0.2 s, or 12 frames; the 13th is a margin against
    // rounding. With a life of 5 s none has died.
    frames(13);
    ASSERT_EQ(p->getParticleCount(), 200);
    // Both starting values lie outside the possible range of 16 to 24, so the first particle
    // replaces them.
    float smallest = 100, largest = 0;
    for (const auto& particle : p->particles()) {
        smallest = std::min(smallest, particle.size);
        largest = std::max(largest, particle.size);
        EXPECT_LE(particle.color.g, 1.0f);
        EXPECT_GE(particle.color.r, 0.0f);
    }
    EXPECT_GE(smallest, 16);
    EXPECT_LE(largest, 24);
    // These bounds need particles close to both ends of the range, which the large count and the
    // fixed seed provide.
    EXPECT_LT(smallest, 17);  // the variance is used, not ignored
    EXPECT_GT(largest, 23);
}

TEST_F(ParticleTest, GravityModeMovesAlongTheAngleAndGravity) {
    ParticleSystem* p = burst(1, -1, 60, 10);
    p->setAngle(0);
    p->setSpeed(60);
    p->setGravity({0, -120});
    scene->addChild(p);
    // Born on the first frame and moved on every frame from that one: 61 steps of 1/60 s, the
    // velocity updated before the position.
    frames(61);
    ASSERT_EQ(p->getParticleCount(), 1);
    Vec2 pos = p->particles()[0].pos;
    float dt = enginetest::kFrame;
    EXPECT_NEAR(pos.x, 60 * 61 * dt, 1e-3);
    // After step n the velocity is −120 · n · dt, so 61 steps add up to −120 · dt² · (61 · 62 /
    // 2), about −63.03. Moving before updating the velocity would give 60 · 61 / 2 instead.
    EXPECT_NEAR(pos.y, -120 * dt * dt * 61 * 62 / 2, 1e-3);
}

TEST_F(ParticleTest, RadiusModeCirclesFromStartToEndRadius) {
    ParticleSystem* p = burst(1, -1, 60, 1);
    p->setEmitterMode(ParticleSystem::Mode::Radius);
    p->setStartRadius(40);
    p->setEndRadius(140);
    p->setRotatePerSecond(90);
    scene->addChild(p);
    // The radius grows 100 per second of life, the angle (starting at 90°) turns 90° a second.
    frames(1);
    ASSERT_EQ(p->getParticleCount(), 1);
    EXPECT_NEAR(p->particles()[0].pos.length(), 40 + 100.0f / 60, 1e-3);
    frames(30);
    // 31 steps in all: 40 + 100 × 31 / 60 is about 91.67.
    EXPECT_NEAR(p->particles()[0].pos.length(), 40 + 100.0f * 31 / 60, 1e-3);
    // The angle is set in degrees but stored in radians: 90 + 46.5 = 136.5 degrees, converted for
    // the comparison.
    EXPECT_NEAR(p->particles()[0].angle, (90 + 90.0f * 31 / 60) * 3.14159265f / 180, 1e-4);
}

struct PlacementCase {
    ParticleSystem::PositionType type;
    float drawnX;  // where an old particle is drawn after the emitter moved by +100
};

class ParticlePlacement : public ParticleTest,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ParticlePlacement, OldParticlesStayOrFollowByPositionType) {
    Node* parent = Node::create();
    scene->addChild(parent);
    ParticleSystem* p = burst(1, -1, 60, 10);
    p->setPositionType(GetParam().type);
    p->setPosition(200, 100);
    parent->addChild(p);
    // The particle is born while the emitter stands at x = 200, before the move to 300. Only the
    // grouped type draws it relative to the emitter's present place.
    frames(2);
    p->setPosition(300, 100);
    frames(1);
    auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].blend, BlendMode::Additive);
    const Quad& q = draws[0].quads[0];
    // The midpoint of two opposite corners is the centre of the quad, so the particle's size does
    // not matter.
    EXPECT_NEAR((q.bl.position.x + q.tr.position.x) / 2, GetParam().drawnX, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, ParticlePlacement,
                         ::testing::Values(PlacementCase{ParticleSystem::PositionType::Free, 200},
                                           PlacementCase{ParticleSystem::PositionType::Relative, 200},
                                           PlacementCase{ParticleSystem::PositionType::Grouped, 300}));

TEST_F(ParticleTest, RelativeFollowsTheParentButFreeDoesNot) {
    for (auto type : {ParticleSystem::PositionType::Free, ParticleSystem::PositionType::Relative}) {
        Node* parent = Node::create();
        scene->addChild(parent);
        ParticleSystem* p = burst(1, -1, 60, 10);
        p->setPositionType(type);
        parent->addChild(p);
        frames(2);
        parent->setPosition(50, 0);  // a camera move of the play-field
        frames(1);
        Quad q = renderer.draws().at(0).quads.at(0);
        float drawn = (q.bl.position.x + q.tr.position.x) / 2;
        // The parent moves by 50 after the birth: a free particle stays at world 0, a relative one
        // is carried along to 50.
        EXPECT_NEAR(drawn, type == ParticleSystem::PositionType::Free ? 0 : 50, 1e-3);
        // Takes this pass's system off the stage, so that the first draw of the next pass belongs
        // to the other type.
        parent->removeFromParentAndCleanup(true);
    }
}

TEST_F(ParticleTest, AWholeSystemIsOneDrawCall) {
    ParticleSystem* p = burst(100, -1, 1000, 5);
    scene->addChild(p);
    // The 100 particles need 0.1 s, or 6 frames, so the pool is full by now.
    frames(10);
    auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].quadCount, 100);
    EXPECT_EQ(draws[0].textureKey, "spark.png");
}

}  // namespace
