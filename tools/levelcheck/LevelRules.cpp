/*
 * Turns the measurements in each level's verdict into readable reasons for failing the check.
 * CheckFailures asks its floor function for the window a level must reach, hands that to
 * VerdictFaults, and puts the level's number before each reason that comes back. No level is
 * played here, so the reasons are only as good as the verdict's fields.
 */
#include "tools/levelcheck/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

bool levelcheck::IsGivenLevel(int chapter, int level) {
    return (chapter == 0 && (level == 0 || level == 1 || level == 9)) || (chapter == 1 && level == 0) ||
           (chapter == 2 && level == 5);
}

double levelcheck::FloorOf(int chapter, int level) {
    // The chapter test also guards the array index below. A floor of 0 switches the window test
    // off, since a measured window is not negative.
    if (chapter < 0 || chapter >= core::kChapterCount || levelcheck::IsGivenLevel(chapter, level)) return 0;
    return levelcheck::kThreeStarFloor[chapter];
}

std::vector<std::string> levelcheck::VerdictFaults(const LevelVerdict& v, double floor) {
    std::vector<std::string> faults;
    if (!v.winnable) {
        faults.push_back("cannot be won");
    } else if (!v.threeStars) {
        // The first three tests form one chain, so a level gets at most one of these reasons.
        faults.push_back("has no single shot that takes three stars" +
                         std::string(v.moving ? " with the timing slack" : ""));
    } else if (v.threeStarWindow + 1e-9 < floor) {
        char text[160];
        std::snprintf(text, sizeof text, "three-star window %.2f° is below its floor of %.2f°", v.threeStarWindow,
                      floor);
        faults.push_back(text);
    }
    char text[200];
    // The shorter side decides: slacks of 3 earlier and 8 later give "fired 4 steps earlier", and
    // a tie reads "later".
    if (v.threeStars && v.moving && std::min(v.slackEarlier, v.slackLater) < levelcheck::kTimingSlackFloor) {
        std::snprintf(text, sizeof text, "the recorded shot loses three stars fired %d steps %s",
                      std::min(v.slackEarlier, v.slackLater) + 1, v.slackEarlier < v.slackLater ? "earlier" : "later");
        faults.push_back(text);
    }
    for (const auto& [lesson, window] : v.lessonWindows) {
        // A negative window means no aim wins three stars without the object, so it is needed; 0
        // still means one aim does.
        if (window < 0 && !(v.threeStars && lesson == Lesson::Teleporter && v.teleports == 0)) continue;
        if (window >= 0)
            std::snprintf(text, sizeof text, "the %s is not needed: moved off the field, %.2f° of the three-star window stays",
                          levelcheck::LessonName(lesson).c_str(), window);
        else
            std::snprintf(text, sizeof text, "the recorded shot never goes through the teleporter");
        faults.push_back(text);
    }
    if (v.recordMeasured && !v.recordTakesThreeStars) {
        faults.push_back("the recorded shot no longer takes three stars");
    } else if (v.recordMeasured && std::abs(v.recordOffset) > levelcheck::kMiddleTolerance) {
        std::snprintf(text, sizeof text, "the recorded shot lies %.3f° off the middle of its window", v.recordOffset);
        faults.push_back(text);
    }
    return faults;
}

std::vector<std::string> levelcheck::CheckFailures(const std::vector<LevelVerdict>& verdicts,
                                                   const std::vector<std::string>& fairnessFaults,
                                                   double (*floor)(int chapter, int level)) {
    std::vector<std::string> failures;
    // Indices count from zero, so chapter 0, level 17 prints as "1-18".
    for (const LevelVerdict& v : verdicts)
        for (const std::string& fault : levelcheck::VerdictFaults(v, floor(v.chapter, v.level)))
            failures.push_back(std::to_string(v.chapter + 1) + "-" + std::to_string(v.level + 1) + ": " + fault);
    for (const std::string& fault : fairnessFaults) failures.push_back(fault + " (unfair)");
    return failures;
}
