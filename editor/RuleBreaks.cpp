/*
 * Collects the rules a level breaks, each with the object rows to blame. CheckRules goes from
 * value limits to the target count and then to the fairness and readability checks, and a value
 * fault ends it at once. Those last checks speak of bodies, which RowsOfBodies turns back into
 * rows so that Breaks can search them.
 */
#include "editor/RuleBreaks.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "editor/Palette.h"
#include "editor/rules/LevelFairness.h"
#include "editor/rules/LevelReadability.h"
#include "levels/file/LevelLimits.h"

namespace {

// The row a limit's path is about ("level.objects[3].orbit.radius" is row 3), or none.
std::vector<std::size_t> RowOfPath(const std::string& path) {
    constexpr std::string_view kObjects = "level.objects[";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Other paths concern the level as a whole and give no row.
    if (path.rfind(kObjects, 0) != 0) return {};
    std::size_t row = 0;
    const char* first = path.data() + kObjects.size();
    // Parsing stops at the closing bracket. "level.objects[]" holds no digits and gives no row.
    const auto [end, error] = std::from_chars(first, path.data() + path.size(), row);
    if (error != std::errc{} || end == first) return {};
    return {row};
}

// The rules' bodies as rows: a teleporter's second end (after the list) is its pair's row.
std::vector<std::size_t> RowsOfBodies(const LevelData& level, const std::vector<std::size_t>& bodies) {
    std::vector<std::size_t> teleporters;
    for (std::size_t i = 0; i < level.objects.size(); ++i)
        if (level.objects[i].kind == ObjectKind::Teleporter) teleporters.push_back(i);
    std::vector<std::size_t> rows;
    for (std::size_t body : bodies) {
        // With 5 objects and teleporters in rows 1 and 3, body 6 is the second of the second ends,
        // so row 3. A row is listed once even when both its ends are named.
        const std::size_t row =
            body < level.objects.size() ? body : teleporters.at(body - level.objects.size());
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
    }
    return rows;
}

}  // namespace

std::vector<RuleBreak> editor::CheckRules(const LevelFile& file) {
    std::vector<RuleBreak> breaks;
    const LevelData& level = file.level;
    // A value the game cannot take is the first thing to mend: the geometry below assumes sane values.
    if (const std::optional<LevelFault> fault = levels::CheckLevelFile(file)) {
        breaks.push_back({fault->Text(), RowOfPath(fault->path)});
        return breaks;
    }
    std::vector<std::size_t> targets;
    for (std::size_t i = 0; i < level.objects.size(); ++i)
        if (PaletteKindOf(level.objects[i]) == PaletteKind::Target) targets.push_back(i);
    // With too many targets every one of them is named, as any could go. With too few no row is at
    // fault, so the list stays empty.
    if (targets.size() != kTargetsPerLevel) {
        const std::string count = std::to_string(targets.size());
        breaks.push_back({"a level needs " + std::to_string(kTargetsPerLevel) + " targets, this one has " + count,
                          targets.size() > kTargetsPerLevel ? targets : std::vector<std::size_t>{}});
    }
    for (auto check : {levelcheck::CheckFairness, levelcheck::CheckReadability})
        for (const FairnessFault& fault : check(level))
            breaks.push_back({fault.text, RowsOfBodies(level, fault.bodies)});
    return breaks;
}

bool editor::Breaks(const std::vector<RuleBreak>& breaks, std::size_t object) {
    return std::any_of(breaks.begin(), breaks.end(), [object](const RuleBreak& rule) {
        return std::find(rule.objects.begin(), rule.objects.end(), object) != rule.objects.end();
    });
}
