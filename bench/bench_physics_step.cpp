#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>

#include "bench/BareWorld.h"

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "physics/MovingBodies.h"
#include "physics/FixedBodies.h"
#include "physics/World.h"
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
        const STLevelData* level = EX_FindLevel(1, 0);
        CVOKGame::CG_New(level->isPositive);
        Cmessage::CreateVectorMSG();
        EX_PlaceLevelObjects(*level, batch, field);
        shot = CVOKGame::CG_AddBullet(batch, texture, {150, 270}, b2Vec2(1, 0), nullptr, false);
        CVOKGame::CG_Step(EX_StandardStep);  // the launch tick
        Cmessage::FreeAllMsg(false);
    }
    ~Level() {
        Cmessage::FreeAllMsg(true);
        CVOKGame::CG_Release();
        batch->release();
        field->release();
        texture->release();
    }
    engine::Texture* texture;
    engine::SpriteBatch* batch;
    engine::Node* field;
    CSpriteBullet* shot;
};

void BM_CG_Step_Level_1_0(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        Restart(level.shot->GetbodyTheMain());
        CVOKGame::CG_Step(EX_StandardStep);
        Cmessage::FreeAllMsg(false);  // the scene deletes what it handled
    }
    state.counters["bodies"] = CVOKGame::staticP_World->GetBodyCount();
}
BENCHMARK(BM_CG_Step_Level_1_0)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

constexpr int kRecordedSteps = 600;

void BM_BareWorld_Level_1_0(benchmark::State& state) {
    Level level;
    bench::BodyPairs pairs;
    std::unique_ptr<b2World> world = bench::BareCopy(CVOKGame::staticP_World, pairs);
    b2Body* shot = bench::CopyOf(pairs, level.shot->GetbodyTheMain());

    // Where the game's orbits put each orbiting body, step by step. Bodies that stay put are not
    // moved in the bare world either, as the game does not move them.
    std::vector<std::pair<b2Body*, b2Body*>> statics;  // game body, bare copy
    for (auto [game, copy] : pairs) {
        if (game->GetType() == b2_staticBody && static_cast<CSpriteRadian*>(CSpriteBox::FromBody(game))->GetisRadianMove()) {
            statics.emplace_back(game, copy);
        }
    }
    std::vector<b2Transform> moves;
    for (int step = 0; step < kRecordedSteps; ++step) {
        Restart(level.shot->GetbodyTheMain());
        CVOKGame::CG_Step(EX_StandardStep);
        Cmessage::FreeAllMsg(false);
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
        world->Step(EX_StandardStep, CVOKGame::kVelocityIterations, CVOKGame::kPositionIterations);
    }
    state.counters["bodies"] = world->GetBodyCount();
}
BENCHMARK(BM_BareWorld_Level_1_0)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
