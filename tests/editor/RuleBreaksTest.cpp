/*
 * Checks editor::CheckRules and the editor that runs it, from a small level that keeps every rule.
 * Each BrokenRule holds a change to that level, a piece of the text expected and the rows expected
 * to be named. The parameterised test builds a fresh level, applies the change and wants exactly
 * one break, so a change must not upset a second rule on the way. The last test makes a similar
 * change through LevelEditor and undoes it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/LevelEditor.h"
#include "levels/file/LevelLimits.h"
#include "editor/RuleBreaks.h"

namespace {

// Row 0 is the planet and rows 1 to 3 are the targets. The cases below name objects by these
// numbers, and an object they push becomes row 4, so reordering this list changes their expected
// rows.
LevelFile Keeper() {
    LevelFile file;
    file.level.losesWithoutProtected = false;
    file.level.objects = {levels::Planet(1, {480, 250}, 3, 120), levels::Target({650, 150}),
                          levels::Target({700, 330}), levels::Target({820, 220})};
    return file;
}

struct BrokenRule {
    const char* name;
    std::function<void(LevelData&)> breakIt;
    const char* says;                  // a part of the break's text
    // Compared as a whole vector, so the order counts too. It is empty for a break of the level as
    // a whole.
    std::vector<std::size_t> objects;  // the rows it names
};

class EachRule : public testing::TestWithParam<BrokenRule> {};

// The cases below expect a single break each, which holds only while the untouched level has none.
TEST(RuleBreaks, TheFixtureKeepsEveryRule) {
    for (const RuleBreak& rule : editor::CheckRules(Keeper())) ADD_FAILURE() << rule.text;
}

// Each rule, broken on the small level, is reported once on the objects that break it.
TEST_P(EachRule, IsReportedOnTheObjectsThatBreakIt) {
    LevelFile file = Keeper();
    GetParam().breakIt(file.level);
    const std::vector<RuleBreak> rules = editor::CheckRules(file);
    // The message may read rules[1]: it is built only when the size is not 1, and the empty case
    // is split off first, so there are at least two.
    ASSERT_EQ(rules.size(), 1u) << (rules.empty() ? "none" : rules[0].text + " / " + rules[1].text);
    EXPECT_NE(rules[0].text.find(GetParam().says), std::string::npos) << rules[0].text;
    EXPECT_EQ(rules[0].objects, GetParam().objects);
    for (std::size_t i = 0; i < file.level.objects.size(); ++i) {
        // Every row is asked about, not just the guilty ones, so a break that names no rows must
        // give false for the whole level.
        const bool named = std::find(GetParam().objects.begin(), GetParam().objects.end(), i) != GetParam().objects.end();
        EXPECT_EQ(editor::Breaks(rules, i), named) << "row " << i;
    }
}

// TooManyObjects loops with <=, so it stops one object past the limit, and it adds weapons to keep
// the count of targets at three. Overlap puts row 2 at 655,160, about 11 units from row 1 at
// 650,150. The last argument turns each case's name into its test name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, EachRule,
    testing::Values(
        BrokenRule{"TwoTargets", [](LevelData& l) { l.objects.pop_back(); }, "needs 3 targets, this one has 2", {}},
        BrokenRule{"FourTargets", [](LevelData& l) { l.objects.push_back(levels::Target({600, 450})); },
                   "this one has 4", {1, 2, 3, 4}},
        BrokenRule{"AValueTheFileCannotHold", [](LevelData& l) { l.objects[0].mass = 5000; },
                   "level.objects[0].mass: out of range", {0}},
        BrokenRule{"TooManyObjects",
                   [](LevelData& l) {
                       while (l.objects.size() <= levels::MaxLevelObjects()) l.objects.push_back(levels::Weapon({900, 40}));
                   },
                   "objects", {}},
        BrokenRule{"Overlap", [](LevelData& l) { l.objects[2].position = {655, 160}; }, "overlaps", {1, 2}},
        BrokenRule{"LeavesTheField",
                   [](LevelData& l) { l.objects[3] = l.objects[3].AroundPoint({900, 270}, 100, 0.01f, 0, true, true); },
                   "leaves the field", {3}},
        BrokenRule{"CrowdsTheMuzzle", [](LevelData& l) { l.objects.push_back(levels::Weapon({150, 270})); },
                   "crowds the muzzle", {4}},
        BrokenRule{"TouchesABlackHolesSwirl", [](LevelData& l) { l.objects.push_back(levels::BlackHole({700, 385}, 2, 50)); },
                   "touches the swirl", {2, 4}},
        BrokenRule{"TouchesATeleportersRing",
                   [](LevelData& l) { l.objects.push_back(levels::Teleporter({300, 450}, {820, 265})); },
                   "touches the ring", {3, 4}},
        BrokenRule{"UnderTheHud", [](LevelData& l) { l.objects[1].position = {60, 45}; }, "head-up display", {1}}),
    [](const testing::TestParamInfo<BrokenRule>& info) { return std::string(info.param.name); });

TEST(RuleBreaks, TheEditorChecksAgainAfterEachChange) {
    editor::LevelEditor edit(Keeper());
    EXPECT_TRUE(edit.Rules().empty());
    // The same move as the Overlap case, so rows 1 and 2 break the rule and row 3 stays out of it.
    edit.MoveTo(2, {655, 160});
    EXPECT_TRUE(edit.Breaks(1));
    EXPECT_TRUE(edit.Breaks(2));
    EXPECT_FALSE(edit.Breaks(3));
    edit.Undo();
    EXPECT_TRUE(edit.Rules().empty());
}

}  // namespace
