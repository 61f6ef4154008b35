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
        SaveGame v2;
        v2.Read();
        SaveGame* save = &v2;
        for (std::int32_t round = 1;; ++round) {
            save->SetCoins(round);
            save->SetLevelOpen(round % 3, round % 20, 1);
            v2.Write(false);
        }
    }

    void killWhileSaving(int rounds) {
        {
            SaveGame first;
            first.Read();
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
            SaveGame check;
            ASSERT_TRUE(check.Read()) << "round " << round << ": the save was reset";
        }
    }
};

TEST_F(SaveCrashTest, KilledWhileSavingKeepsAWholeFile) { killWhileSaving(300); }

}  // namespace
