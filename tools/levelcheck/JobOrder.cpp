/*
 * Carries level timings from one run to the next through a text file and orders levels by them.
 * Addresses count from 0 in memory and from 1 in the file. A file that cannot be opened yields an
 * empty map, and sorting with that leaves the order as it was.
 */
#include "tools/levelcheck/JobOrder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>

namespace levelcheck {

LevelSeconds ReadSeconds(const std::string& path) {
    LevelSeconds seconds;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        int chapter = 0, level = 0;
        double s = 0;
        if (std::sscanf(line.c_str(), "%d-%d %lf", &chapter, &level, &s) == 3 && chapter >= 1 && level >= 1 && s >= 0)
            seconds[{chapter - 1, level - 1}] = s;
    }
    return seconds;
}

bool WriteSeconds(const std::string& path, const LevelSeconds& seconds) {
    std::ofstream out(path);
    for (const auto& [address, s] : seconds) out << address.first + 1 << '-' << address.second + 1 << ' ' << s << '\n';
    // Flushing before the test brings out errors that buffered output would still hide.
    return static_cast<bool>(out.flush());
}

void SlowestFirst(std::vector<std::pair<int, int>>& levels, const LevelSeconds& seconds) {
    auto cost = [&seconds](const std::pair<int, int>& level) {
        const auto found = seconds.find(level);
        return found == seconds.end() ? std::numeric_limits<double>::infinity() : found->second;
    };
    std::stable_sort(levels.begin(), levels.end(), [&cost](const auto& a, const auto& b) { return cost(a) > cost(b); });
}

}  // namespace levelcheck
