#include <dirent.h>
#include <unistd.h>

#include <chrono>

#include "WorldFixture.h"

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
    Cmessage::CreateThread();
    Cmessage::VOK_SleepExit();
    return SettledThreadCount();
}

std::size_t Handed() {
    std::lock_guard messageLock(Cmessage::EX_lockMSG);
    return Cmessage::Vector_Interactive ? Cmessage::Vector_Interactive->size() : 0;
}

// The level keeps a target, so every tick posts its position.
class ThreadTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AddAttack(EX_SpeciesTarget, {100, 54});
    }
    void TearDown() override {
        Cmessage::VOK_SleepExit();
        EX_isPause.store(false);
        WorldTest::TearDown();
    }
};

TEST_F(ThreadTest, StoppingWithoutAThreadReturnsAtOnce) {
    ASSERT_TRUE(Cmessage::EX_Thread_isExit.load());
    const auto start = std::chrono::steady_clock::now();
    Cmessage::VOK_SleepExit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST_F(ThreadTest, CreatingTwiceStartsOneThread) {
    const int before = ThreadsBeforeStarting();
    Cmessage::CreateThread();
    Cmessage::CreateThread();
    EXPECT_EQ(ThreadsOfThisProcess(), before + 1);
    Cmessage::VOK_SleepExit();
}

TEST_F(ThreadTest, NoStepAfterTheThreadIsStopped) {
    Cmessage::CreateThread();
    while (Handed() == 0) usleep(1000);
    Cmessage::VOK_SleepExit();
    const std::size_t afterStop = Handed();
    usleep(60000);
    EXPECT_EQ(Handed(), afterStop);
}

TEST_F(ThreadTest, QuickStopAndRestartLeavesOneThreadStepping) {
    const int before = ThreadsBeforeStarting();
    for (int i = 0; i < 20; ++i) {
        Cmessage::CreateThread();
        Cmessage::VOK_SleepExit();
    }
    Cmessage::CreateThread();
    while (Handed() == 0) usleep(1000);
    EXPECT_EQ(SettledThreadCount(), before + 1);
}

TEST_F(ThreadTest, PausedThreadLoopsWithoutStepping) {
    EX_isPause.store(true);
    Cmessage::CreateThread();
    usleep(60000);
    EXPECT_EQ(Handed(), 0u);
    EX_isPause.store(false);
    while (Handed() == 0) usleep(1000);
    Cmessage::VOK_SleepExit();
}

}  // namespace
