#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/ShotSearch.h"

// The checker's findings on paper: one line per level in the solutions file (the shots that win,
// replayed by the regression test and by the end-to-end run of the game), a verdict line that a
// child process hands to its parent, and the Markdown report with the windows.

// Solutions file line: "chapter level waitTicks angle [waitTicks angle ...]", '#' starts a comment.
struct Solution {
    int chapter = 0;
    int level = 0;
    std::vector<PlannedShot> shots;
};

// The three-star windows of one chapter's levels (degrees).
struct WindowSpread {
    int levels = 0;
    double narrowest = 0, median = 0, widest = 0;
};

namespace levelcheck {

void WriteSolutions(std::ostream& out, const std::vector<LevelVerdict>& verdicts);
// Unreadable lines are skipped and counted in `badLines`.
std::vector<Solution> ReadSolutions(std::istream& in, int* badLines);

std::string VerdictLine(const LevelVerdict& verdict);
std::optional<LevelVerdict> ParseVerdictLine(const std::string& line);

// The three-star windows of one chapter's levels.
WindowSpread ChapterWindows(const std::vector<LevelVerdict>& verdicts, int chapter);

// `checkFaults`: the levels that fail the check and why, as "C-L: reason".
void WriteMarkdownReport(std::ostream& out, const std::vector<LevelVerdict>& verdicts,
                         const std::vector<std::string>& fairnessFaults, const std::vector<std::string>& checkFaults,
                         const SearchOptions& options);

}  // namespace levelcheck
