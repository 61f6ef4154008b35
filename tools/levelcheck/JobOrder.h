#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace levelcheck {

// Each level's CPU seconds in the last run, by (chapter, level) from 0.
using LevelSeconds = std::map<std::pair<int, int>, double>;

// Reads "C-L seconds" lines (shown numbering, 1-1 .. 4-20); a line that cannot be read is left out.
LevelSeconds ReadSeconds(const std::string& path);
// Writes them back in the same form, in catalogue order. False when the file cannot be written.
bool WriteSeconds(const std::string& path, const LevelSeconds& seconds);

// Puts the levels that took longest last time first, so that no long level is left running alone
// at the end; a level never timed counts as the longest; equals keep their order.
void SlowestFirst(std::vector<std::pair<int, int>>& levels, const LevelSeconds& seconds);

}  // namespace levelcheck
