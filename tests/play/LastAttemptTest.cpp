#include <gtest/gtest.h>

#include <vector>

#include "PlayStage.h"
#include "core/GameState.h"
#include "core/draw/ShotTrail.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"

// The last attempt stays in view: the trail a firing or a restart takes away is kept dimmed
// beside the live one, one attempt deep, and only within its own level.

namespace {

class LastAttemptTest : public PlayStage {
protected:
    void SetUp() override {
        PlayStage::SetUp();
        if (HasFatalFailure()) return;
        ReadyToFireWithoutThread();
    }

    // The live trail as a shot flying along y = `y` would leave it: four points, two dashes.
    void Fly(float y) {
        FlyThrough(LooseShot(false), {{100, y}, {130, y}, {160, y}, {190, y}});
    }

    static std::vector<float> Heights(const ShotTrail& trail) {
        std::vector<float> ys;
        for (const engine::Vec2* p : trail.GetTrailPoints()) ys.push_back(p->y);
        return ys;
    }

    void Fire() { game->FireShot({100, 270}, b2Vec2(1, 0), false); }
};

TEST_F(LastAttemptTest, EachFiringKeepsTheAttemptBeforeDimmed) {
    const ShotTrail& last = *game->Field().lastTrail;
    EXPECT_TRUE(last.GetTrailPoints().empty());
    EXPECT_NE(last.GetColour(), game->Field().trail->GetColour()) << "told apart from the live trail";
    EXPECT_LT(last.GetColour().a, game->Field().trail->GetColour().a);
    EXPECT_LT(last.GetPenWidth(), game->Field().trail->GetPenWidth());

    Fly(50);
    Fire();
    EXPECT_TRUE(game->Field().trail->GetTrailPoints().empty()) << "the live trail starts again";
    EXPECT_EQ(Heights(last), std::vector<float>(4, 50));

    Fly(60);
    Fire();
    EXPECT_EQ(Heights(last), std::vector<float>(4, 60)) << "two attempts at most: the older one goes";
}

TEST_F(LastAttemptTest, ARestartKeepsTheLastAttemptAndAnEmptyTrailLeavesIt) {
    Fly(70);
    game->RestartInPlace();
    physics::Sim().StopLogicThread();
    EXPECT_EQ(Heights(*game->Field().lastTrail), std::vector<float>(4, 70));
    EXPECT_TRUE(game->Field().trail->GetTrailPoints().empty());

    game->RestartInPlace();  // no shot flew in between
    physics::Sim().StopLogicThread();
    EXPECT_EQ(Heights(*game->Field().lastTrail), std::vector<float>(4, 70));
}

TEST_F(LastAttemptTest, AnotherLevelStartsWithoutIt) {
    Fly(80);
    game->RestartInPlace();
    physics::Sim().StopLogicThread();
    ASSERT_FALSE(game->Field().lastTrail->GetTrailPoints().empty());
    PlayLevel({0, 1});
    game->RestartInPlace();
    physics::Sim().StopLogicThread();
    EXPECT_TRUE(game->Field().lastTrail->GetTrailPoints().empty());
}

}  // namespace
