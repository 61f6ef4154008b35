#pragma once

#include <string>
#include <vector>

#include "editor/rules/ChapterFloors.h"
#include "levels/LevelCatalogue.h"
#include "tools/levelcheck/ShotSearch.h"

// What every level must give a person, and what fails the check.
namespace levelcheck {

// The recorded shot may lie this far (degrees) from the middle of its window.
inline constexpr double kMiddleTolerance = 0.0125;

// The five levels the game's design gives in full (1-1, 1-2, 1-10, 2-1, 3-6) stay exactly as
// they are: the floor does not bind them; they only have to be won with three stars.
bool IsGivenLevel(int chapter, int level);

// Why a level's verdict fails the check, one readable reason each; empty when it passes.
// `floor` is the window the level must reach (degrees).
std::vector<std::string> VerdictFaults(const LevelVerdict& verdict, double floor);

// The floor of a catalogue level: its chapter's, or none for a given level.
double FloorOf(int chapter, int level);

// Every reason the check fails, each naming its level ("1-18: three-star window ..."): the faults
// of each verdict against `floor(chapter, level)`, then the fairness faults as they were found.
std::vector<std::string> CheckFailures(const std::vector<LevelVerdict>& verdicts,
                                       const std::vector<std::string>& fairnessFaults,
                                       double (*floor)(int chapter, int level) = FloorOf);

}  // namespace levelcheck
