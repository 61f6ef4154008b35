#include "progress/save/SaveGame.h"
#include "progress/save/SaveFile.h"
#include "tests/progress/SaveTestFiles.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process saves in a loop, each time with new coins, while the parent kills it at random
// moments. Whatever moment the kill lands on, the stored file must read back whole and pass the
// integrity test: the old content or the new, never a torn file that resets the player's progress.
class SaveCrashTest : public SaveDirTest {
protected:
    [[noreturn]] static void saveForever() {
        CMySaveV2 v2;
        v2.SAVE_Read_V2();
        CMySave* save = v2.GetSaveV1();
        for (std::int32_t round = 1;; ++round) {
            save->SAVE_SetMoney(round);
            save->SAVE_SetOnOrOffLevel(round % 3, round % 20, 1);
            v2.SAVE_Save_V2(false);
        }
    }

    void killWhileSaving(int rounds) {
        {
            CMySaveV2 first;
            first.SAVE_Read_V2();
        }
        std::mt19937 random(20240611);
        std::uniform_int_distribution<int> delayMicros(0, 3000);
        for (int round = 0; round < rounds; ++round) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) saveForever();
            usleep(static_cast<useconds_t>(delayMicros(random)));
            kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status));

            ASSERT_EQ(readFile(kSaveV2FileName).size(), save_layout::kV2Size) << "round " << round;
            CMySaveV2 check;
            ASSERT_TRUE(check.SAVE_Read_V2()) << "round " << round << ": the save was reset";
        }
    }
};

TEST_F(SaveCrashTest, KilledWhileSavingKeepsAWholeFile) { killWhileSaving(300); }

}  // namespace
