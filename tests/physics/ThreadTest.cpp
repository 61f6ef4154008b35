#include <dirent.h>
#include <unistd.h>

#include <chrono>

#include "WorldFixture.h"
#include "physics/Simulation.h"

#include "core/GameState.h"
#include "physics/ObjectKinds.h"

namespace {

int ThreadsOfThisProcess() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks)) {
            if (entry->d_name[0] != '.') ++count;
        }
        closedir(tasks);
    }
    return count;
}

// The count once a thread that was told to stop has really gone (it leaves just after its loop).
int SettledThreadCount() {
    int count = ThreadsOfThisProcess();
    for (int i = 0; i < 100; ++i) {
        usleep(10000);
        const int now = ThreadsOfThisProcess();
        if (now == count) break;
        count = now;
    }
    return count;
}

// A first start and stop, so that helper threads the runtime starts along with the first thread
// (a sanitizer's, for one) are there before counting.
int ThreadsBeforeStarting() {
    physics::Sim().StartLogicThread();
    physics::Sim().StopLogicThread();
    return SettledThreadCount();
}

std::size_t Handed() {
    std::lock_guard messageLock(physics::Sim().messages.handOverLock);
    return physics::Sim().messages.handedOver.size();
}

// The level keeps a target, so every tick posts its position.
class ThreadTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AddScored(physics::Species::Target, {100, 54});
    }
    void TearDown() override {
        physics::Sim().StopLogicThread();
        core::Game().isPaused.store(false);
        WorldTest::TearDown();
    }
};

TEST_F(ThreadTest, StoppingWithoutAThreadReturnsAtOnce) {
    ASSERT_TRUE(physics::Sim().threadStopped.load());
    const auto start = std::chrono::steady_clock::now();
    physics::Sim().StopLogicThread();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST_F(ThreadTest, CreatingTwiceStartsOneThread) {
    const int before = ThreadsBeforeStarting();
    physics::Sim().StartLogicThread();
    physics::Sim().StartLogicThread();
    EXPECT_EQ(ThreadsOfThisProcess(), before + 1);
    physics::Sim().StopLogicThread();
}

TEST_F(ThreadTest, NoStepAfterTheThreadIsStopped) {
    physics::Sim().StartLogicThread();
    while (Handed() == 0) usleep(1000);
    physics::Sim().StopLogicThread();
    const std::size_t afterStop = Handed();
    usleep(60000);
    EXPECT_EQ(Handed(), afterStop);
}

TEST_F(ThreadTest, QuickStopAndRestartLeavesOneThreadStepping) {
    const int before = ThreadsBeforeStarting();
    for (int i = 0; i < 20; ++i) {
        physics::Sim().StartLogicThread();
        physics::Sim().StopLogicThread();
    }
    physics::Sim().StartLogicThread();
    while (Handed() == 0) usleep(1000);
    EXPECT_EQ(SettledThreadCount(), before + 1);
}

TEST_F(ThreadTest, PausedThreadLoopsWithoutStepping) {
    core::Game().isPaused.store(true);
    physics::Sim().StartLogicThread();
    usleep(60000);
    EXPECT_EQ(Handed(), 0u);
    core::Game().isPaused.store(false);
    while (Handed() == 0) usleep(1000);
    physics::Sim().StopLogicThread();
}

}  // namespace
