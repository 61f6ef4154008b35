/*
 * Judges search verdicts against a minimum three-star window and words each failure as text. One
 * function picks the minimum, another holds a single verdict against it, and CheckFailures applies
 * that to all verdicts through the floor function it is handed, so other floors can be used
 * without touching the comparison.
 */
#include "tools/levelcheck/LevelRules.h"

#include <cstdio>

bool levelcheck::IsGivenLevel(int chapter, int level) {
    return (chapter == 0 && (level == 0 || level == 1 || level == 9)) || (chapter == 1 && level == 0) ||
           (chapter == 2 && level == 5);
}

double levelcheck::FloorOf(int chapter, int level) {
    if (chapter < 0 || chapter >= core::kChapterCount || levelcheck::IsGivenLevel(chapter, level)) return 0;
    return levelcheck::kThreeStarFloor[chapter];
}

std::vector<std::string> levelcheck::VerdictFaults(const LevelVerdict& v, double floor) {
    // The tests run from worst to mildest and stop at the first that applies, so a verdict yields
    // at most one fault.
    std::vector<std::string> faults;
    if (!v.winnable) {
        faults.push_back("cannot be won");
    } else if (!v.threeStars) {
        faults.push_back("has no single shot that takes three stars" +
                         std::string(v.moving ? " with the timing slack" : ""));
    } else if (v.threeStarWindow + 1e-9 < floor) {
        // The 1e-9 in the test above keeps rounding from failing a window that equals its floor.
        char text[160];
        std::snprintf(text, sizeof text, "three-star window %.2f° is below its floor of %.2f°", v.threeStarWindow,
                      floor);
        faults.push_back(text);
    }
    return faults;
}

std::vector<std::string> levelcheck::CheckFailures(const std::vector<LevelVerdict>& verdicts,
                                                   const std::vector<std::string>& fairnessFaults,
                                                   double (*floor)(int chapter, int level)) {
    std::vector<std::string> failures;
    for (const LevelVerdict& v : verdicts)
        for (const std::string& fault : levelcheck::VerdictFaults(v, floor(v.chapter, v.level)))
            failures.push_back(std::to_string(v.chapter + 1) + "-" + std::to_string(v.level + 1) + ": " + fault);
    for (const std::string& fault : fairnessFaults) failures.push_back(fault + " (unfair)");
    return failures;
}
