#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>

#include "bench/BareWorld.h"
#include "bench/Spread.h"

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "physics/MovingBodies.h"
#include "physics/OrbitingBody.h"
#include "physics/Simulation.h"
#include "physics/Messages.h"
#include "core/Units.h"
#include "engine/scene/SpriteBatch.h"
#include "levels/LevelBuild.h"
#include "levels/LevelCatalogue.h"

// One world step of example level 1-0 with a shot in flight, against a bare Box2D world holding
// the same bodies and fixtures, stepped the same way. Each iteration puts the shot back where it
// started, so every measured step sees the same state. The level's orbits move static bodies every
// step, and each such move costs Box2D a broad-phase update; a bare world whose bodies stood still
// would leave that cost out and make the game look slower than it is. So the bare world replays
// the same moves from a recording, and the difference between the two is the game's own work
// (gravity, contacts, messages, orbit arithmetic).

namespace {

const b2Vec2 kShotStart{30, 54};     // metres: clear of every object of the level
const b2Vec2 kShotVelocity{24, 3};   // about the launch speed

void Restart(b2Body* shot) {
    shot->SetTransform(kShotStart, 0);
    shot->SetLinearVelocity(kShotVelocity);
    shot->SetAngularVelocity(0);
}

// The level 1-0 in a fresh world with a shot just launched.
struct Level {
    Level() {
        texture = new engine::Texture("objects", 4, 4, std::vector<std::uint8_t>(64, 255));
        batch = engine::SpriteBatch::createWithTexture(texture, 50);
        batch->retain();
        field = new engine::Node();
        const LevelData* level = levels::FindLevel(1, 0);
        physics::Sim().NewWorld(level->losesWithoutProtected);
        physics::Sim().messages.Open();
        levels::PlaceLevelObjects(*level, batch, field);
        shot = physics::Sim().world->FireShot(batch, texture, {150, 270}, b2Vec2(1, 0), false, 0);
        physics::Sim().world->Step(core::kStepSeconds);  // the launch tick
        physics::Sim().messages.Clear();
    }
    ~Level() {
        physics::Sim().messages.Close();
        physics::Sim().ReleaseWorld();
        batch->release();
        field->release();
        texture->release();
    }
    engine::Texture* texture;
    engine::SpriteBatch* batch;
    engine::Node* field;
    ShotSprite* shot;
};

void BM_WorldStep_Level_1_0(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        Restart(level.shot->GetBody());
        physics::Sim().world->Step(core::kStepSeconds);
        physics::Sim().messages.Clear();  // the scene deletes what it handled
    }
    state.counters["bodies"] = physics::Sim().world->Box2d().GetBodyCount();
}
BENCHMARK(BM_WorldStep_Level_1_0)
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);

constexpr int kRecordedSteps = 600;

void BM_BareWorld_Level_1_0(benchmark::State& state) {
    Level level;
    bench::BodyPairs pairs;
    std::unique_ptr<b2World> world = bench::BareCopy(&physics::Sim().world->Box2d(), pairs);
    b2Body* shot = bench::CopyOf(pairs, level.shot->GetBody());

    // Where the game's orbits put each orbiting body, step by step. Bodies that stay put are not
    // moved in the bare world either, as the game does not move them.
    std::vector<std::pair<b2Body*, b2Body*>> statics;  // game body, bare copy
    for (auto [game, copy] : pairs) {
        if (game->GetType() == b2_staticBody && static_cast<OrbitingBody*>(BodySprite::FromBody(game))->IsOrbiting()) {
            statics.emplace_back(game, copy);
        }
    }
    std::vector<b2Transform> moves;
    for (int step = 0; step < kRecordedSteps; ++step) {
        Restart(level.shot->GetBody());
        physics::Sim().world->Step(core::kStepSeconds);
        physics::Sim().messages.Clear();
        for (auto [game, copy] : statics) moves.push_back(game->GetTransform());
    }
    state.counters["orbiting"] = static_cast<double>(statics.size());

    std::size_t next = 0;
    for (auto _ : state) {
        if (next == moves.size()) next = 0;
        for (auto [game, copy] : statics) {
            const b2Transform& t = moves[next++];
            copy->SetTransform(t.p, t.q.GetAngle());
        }
        Restart(shot);
        world->Step(core::kStepSeconds, World::kVelocityIterations, World::kPositionIterations);
    }
    state.counters["bodies"] = world->GetBodyCount();
}
BENCHMARK(BM_BareWorld_Level_1_0)
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);

}  // namespace

BENCHMARK_MAIN();
