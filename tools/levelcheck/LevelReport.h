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
struct STSolution {
    int chapter = 0;
    int level = 0;
    std::vector<STShot> shots;
};

void EX_WriteSolutions(std::ostream& out, const std::vector<STLevelVerdict>& verdicts);
// Unreadable lines are skipped and counted in `badLines`.
std::vector<STSolution> EX_ReadSolutions(std::istream& in, int* badLines);

std::string EX_VerdictLine(const STLevelVerdict& verdict);
std::optional<STLevelVerdict> EX_ParseVerdictLine(const std::string& line);

// Median three-star share of each chapter's levels (chapters without verdicts give 0).
std::vector<double> EX_MedianSharePerChapter(const std::vector<STLevelVerdict>& verdicts, int chapters);

void EX_WriteMarkdownReport(std::ostream& out, const std::vector<STLevelVerdict>& verdicts,
                            const std::vector<std::string>& fairnessFaults, const STSearchOptions& options);
