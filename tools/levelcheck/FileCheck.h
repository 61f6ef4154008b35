#pragma once

#include <string>

#include "tools/levelcheck/ShotSearch.h"

namespace levelcheck {

// `levelcheck FILE`: reads a level file, holds it to the checker's fairness and readability rules,
// searches it with the real play scene as every catalogue level is searched, and measures the
// proof the file records, if any. Prints what it found; the exit status is 0 when the level is
// proven (one shot takes three stars, its window at least levels::kProvenWindow), 1 when it is not
// or breaks a rule, 2 when the file cannot be read.
// The engine must be started (HeadlessPlay::StartEngine).
int CheckLevelFile(const std::string& path, const SearchOptions& options);
// The same with the engine started for it and stopped after.
int CheckLevelFileWithEngine(const std::string& path, const std::string& assets, const SearchOptions& options);

}  // namespace levelcheck
