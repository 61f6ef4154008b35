#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/GameState.h"
#include "levels/LevelCatalogue.h"
#include "levels/proof/LevelProof.h"
#include "tools/levelcheck/HeadlessPlay.h"

namespace {

// What the full check found for a level, as its report (docs/levels-report.md) gives it.
struct Checked {
    int shotsToWin = 0;
    double threeStarWindow = 0;
};

std::map<std::string, Checked> ReadReport() {
    std::map<std::string, Checked> rows;
    std::ifstream in(MORVA_LEVELS_REPORT);
    std::string line;
    bool inLevels = false;  // the section "## Levels", one row per level
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inLevels = line == "## Levels";
        if (!inLevels) continue;
        // | 1-1 | 1 | 33468 | 3.80° | −40+ / +40+ | 3.80° | given | 158, 15.9094°; |
        std::istringstream cells(line);
        std::string bar, name, shots, best, window;
        if (!(cells >> bar >> name >> bar >> shots >> bar >> best >> bar >> window) || bar != "|") continue;
        if (name.find('-') == std::string::npos || shots.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A window the report marks (bold, "**3.45°**") is still its number.
        window.erase(std::remove(window.begin(), window.end(), '*'), window.end());
        rows[name] = {std::stoi(shots), std::strtod(window.c_str(), nullptr)};
    }
    return rows;
}

class ProofAgreement : public testing::TestWithParam<int> {};

// The proof's verdict is the checker's: the level is won in one shot with three stars, and the
// three-star window is the checker's within one aim step; the proof's own shot takes three stars
// in the real play scene.
TEST_P(ProofAgreement, ProvesTheLevelAsTheFullCheckFoundIt) {
    const int chapter = GetParam() / core::kLevelsPerChapter, level = GetParam() % core::kLevelsPerChapter;
    const std::string name = std::to_string(chapter + 1) + "-" + std::to_string(level + 1);
    static const std::map<std::string, Checked> report = ReadReport();
    ASSERT_EQ(report.size(), std::size_t(core::kChapterCount * core::kLevelsPerChapter)) << "cannot read the report";
    const Checked& checked = report.at(name);

    LevelProof proof(*levels::FindLevel(chapter, level));
    while (!proof.RunFor(std::chrono::hours(1))) {
    }
    const auto verdict = proof.Verdict();
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->winnable, checked.shotsToWin == 1);
    EXPECT_EQ(verdict->threeStars, checked.threeStarWindow > 0);
    EXPECT_NEAR(verdict->threeStarWindow, checked.threeStarWindow, ProofOptions{}.angleStep + 1e-6);
    ASSERT_TRUE(verdict->shot);

    HeadlessPlay play;
    play.BuildCatalogueLevel(chapter, level);
    play.Fire({verdict->shot->fireTick, verdict->shot->angle});
    EXPECT_TRUE(play.IsWon() && play.Stars() == 3) << "the proof's shot in the play scene";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ProofAgreement,
                         testing::Range(0, core::kChapterCount * core::kLevelsPerChapter),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param / core::kLevelsPerChapter + 1) + "_" +
                                    std::to_string(info.param % core::kLevelsPerChapter + 1);
                         });

}  // namespace
