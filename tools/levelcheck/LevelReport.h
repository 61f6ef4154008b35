#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/ShotSearch.h"

// The checker's findings on paper: one line per level in the solutions file (the shots that win,
// replayed by the regression test), a verdict line that a child process hands to its parent, and
// the Markdown report with the difficulty table.

// Solutions file line: "chapter level waitTicks angle [waitTicks angle ...]", '#' starts a comment.
struct Solution {
    int chapter = 0;
    int level = 0;
    std::vector<PlannedShot> shots;
};

namespace levelcheck {

void WriteSolutions(std::ostream& out, const std::vector<LevelVerdict>& verdicts);
// Unreadable lines are skipped and counted in `badLines`.
std::vector<Solution> ReadSolutions(std::istream& in, int* badLines);

std::string VerdictLine(const LevelVerdict& verdict);
std::optional<LevelVerdict> ParseVerdictLine(const std::string& line);

// Median three-star share of each chapter's levels (chapters without verdicts give 0).
std::vector<double> MedianSharePerChapter(const std::vector<LevelVerdict>& verdicts, int chapters);

void WriteMarkdownReport(std::ostream& out, const std::vector<LevelVerdict>& verdicts,
                            const std::vector<std::string>& fairnessFaults, const SearchOptions& options);

}  // namespace levelcheck
