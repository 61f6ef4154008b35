/*
 * Turns the width of a three-star window into a difficulty by comparing it with the chapter floors
 * in order, and gives each difficulty its display text.
 */
#include "editor/Difficulty.h"

#include "editor/rules/ChapterFloors.h"

editor::Difficulty editor::DifficultyOfWindow(double window) {
    // The floors fall chapter by chapter: the first one the window reaches is the label.
    constexpr Difficulty kByChapter[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert};
    // The loop indexes both arrays with one counter, so a floor added without a label stops the
    // build.
    static_assert(std::size(kByChapter) == std::size(levelcheck::kThreeStarFloor));
    // The 1e-9 lets a window that rounding left just below a floor still reach it.
    for (std::size_t c = 0; c < std::size(kByChapter); ++c)
        if (window + 1e-9 >= levelcheck::kThreeStarFloor[c]) return kByChapter[c];
    return Difficulty::TooTight;
}

std::string_view editor::DifficultyLabel(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Medium: return "medium";
        case Difficulty::Hard: return "hard";
        case Difficulty::Expert: return "expert";
        case Difficulty::TooTight: return "too tight";
    }
    return {};
}
