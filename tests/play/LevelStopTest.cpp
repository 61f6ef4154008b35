#include <gtest/gtest.h>

#include <mutex>

#include "PlayStage.h"
#include "physics/MovingBodies.h"
#include "physics/ObjectKinds.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"

namespace {

using LevelStopTest = PlayStage;

// A target the world has removed is named only by its removal message until the scene handles it.
// Leaving or restarting the level while that message waits still takes the target off the screen
// and gives up its reference: the pending messages are handled before the queue closes.
TEST_F(LevelStopTest, StoppingWithARemovalPendingReleasesTheRemovedSprite) {
    physics::Sim().StopLogicThread();
    BodySprite* target = nullptr;
    {
        std::lock_guard worldLock(physics::Sim().worldLock);
        for (BodySprite* object : physics::Sim().world->scoredBodies)
            if (object->GetSpecies() == physics::Species::Target) target = object;
    }
    ASSERT_NE(target, nullptr);
    const b2Vec2 at = target->GetBody()->GetPosition();
    ShotSprite* shot = game->FireShot({100, 270}, b2Vec2(1, 0), false);
    ASSERT_NE(shot, nullptr);
    target->retain();  // the test's own look at it
    const unsigned references = target->referenceCount();

    // Steps without a frame: the hit is handed over, and no one has handled it yet.
    physics::Sim().LogicTick();  // the launch tick
    for (int tick = 0; tick < 3 && target->GetBody(); ++tick) {
        {
            std::lock_guard worldLock(physics::Sim().worldLock);
            shot->GetBody()->SetTransform(at, 0);
        }
        physics::Sim().LogicTick();
    }
    ASSERT_EQ(target->GetBody(), nullptr) << "the shot never hit the target";
    ASSERT_NE(target->getParent(), nullptr) << "the removal was handled before the stop";

    game->RestartInPlace();
    EXPECT_EQ(target->getParent(), nullptr);
    EXPECT_EQ(target->referenceCount(), references - 2) << "off its parent and released by the scene";
    target->release();
}

}  // namespace
