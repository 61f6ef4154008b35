/*
 * Drives the level editor through its public commands on a small in-memory level and compares the
 * level before and after, without a window or a file. Parameterised command lists check that undo
 * and redo travel the same path both ways; the tests below them pin down what counts as one step,
 * which values are clamped and how orbits follow their centres. Objects are addressed by their row
 * in the level, so added objects take the next free row and a deletion shifts the rows after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/LevelEditor.h"
#include "levels/file/LevelLimits.h"

namespace {

using editor::LevelEditor;
using editor::ObjectField;
using editor::PaletteKind;

// A small level that keeps every rule: three targets and a planet, well apart.
LevelFile Keeper() {
    // Row 0 is the planet and rows 1 to 3 are the targets, so the first object a test adds is row
    // 4. The tests rely on these numbers.
    LevelFile file;
    file.name = "Keeper";
    file.level.losesWithoutProtected = false;
    file.level.objects = {levels::Planet(1, {480, 250}, 3, 120), levels::Target({650, 150}),
                          levels::Target({700, 330}), levels::Target({820, 220})};
    return file;
}

struct RoundTrip {
    // Becomes the test's name suffix through the generator at the end of the instantiation, so it
    // has to be unique and made of letters and digits, as GoogleTest demands.
    const char* name;
    std::function<void(LevelEditor&)> commands;
};

class UndoRedo : public testing::TestWithParam<RoundTrip> {};

// Every command sequence undoes back to the level it started from and redoes to where it ended.
TEST_P(UndoRedo, UndoesToTheStartAndRedoesToTheEnd) {
    LevelEditor edit(Keeper());
    // A copy, because the commands change the level the editor holds.
    const LevelData start = edit.Level();
    GetParam().commands(edit);
    const LevelData end = edit.Level();
    // Without this check a list whose commands were all refused would pass trivially.
    ASSERT_FALSE(end == start) << "the commands changed nothing";
    // The steps are counted rather than given with the parameters, since the number of commands
    // need not equal the number of steps: a selection makes none and a whole drag makes one.
    int steps = 0;
    while (edit.Undo()) ++steps;
    EXPECT_EQ(edit.Level(), start);
    EXPECT_FALSE(edit.CanUndo());
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(edit.Redo());
    EXPECT_EQ(edit.Level(), end);
    EXPECT_FALSE(edit.CanRedo());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UndoRedo,
    testing::Values(
        RoundTrip{"AddMoveDelete",
                  [](LevelEditor& e) {
                      e.Add(PaletteKind::BlackHole, {300, 400});
                      e.MoveTo(4, {320, 100});
                      e.Select(1);
                      e.Delete();
                  }},
        RoundTrip{"StepsOfEveryField",
                  [](LevelEditor& e) {
                      e.Select(0);
                      e.Step(ObjectField::Range, 2);
                      e.Step(ObjectField::Mass, -3);
                      e.SwitchLaw();
                      // The orbit has to exist before its fields are stepped; Step refuses an
                      // orbit field on an object without one.
                      e.SwitchOrbit();
                      e.Step(ObjectField::OrbitRadius, 4);
                      e.Step(ObjectField::OrbitSpeed, 1);
                      e.Step(ObjectField::OrbitStartAngle, 5);
                      e.SwitchOrbitDirection();
                  }},
        RoundTrip{"DuplicateAndNudge",
                  [](LevelEditor& e) {
                      e.Select(2);
                      e.Duplicate();
                      e.Nudge({10, 0});
                      e.Nudge({0, -1});
                  }},
        RoundTrip{"TeleporterDraggedByBothEnds",
                  [](LevelEditor& e) {
                      e.Add(PaletteKind::TeleporterPair, {300, 120});
                      e.BeginDrag(4, true);
                      e.DragTo({350, 460});
                      // Joins the move before it: both lie between BeginDrag and EndDrag, so they
                      // undo together.
                      e.DragTo({360, 470});
                      e.EndDrag();
                      e.BeginDrag(4, false);
                      e.DragTo({250, 100});
                      e.EndDrag();
                  }},
        RoundTrip{"OrbitRoundAnObjectThenDeleteTheCentre",
                  [](LevelEditor& e) {
                      e.Select(1);
                      e.SwitchOrbit();
                      e.StepOrbitCentre(1);
                      // Deleting row 0 moves the later rows up and can rewrite the orbits that
                      // refer to rows, and a single undo has to restore all of that.
                      e.Select(0);
                      e.Delete();
                  }},
        RoundTrip{"FriendlyShipAndItsLoss",
                  [](LevelEditor& e) {
                      e.Add(PaletteKind::FriendlyShip, {600, 450});
                      e.SwitchLosesWithoutFriendly();
                      e.Nudge({-10, 0});
                  }}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(LevelEditor, UndoesAHundredStepsAndForgetsOlderOnes) {
    LevelEditor edit(Keeper());
    edit.Select(0);
    const LevelData start = edit.Level();
    // Each nudge is a step of its own, unlike the moves of a drag, so fifty of them need fifty
    // undos.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(edit.Nudge({1, 0}));
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(edit.Undo()) << i;
    EXPECT_EQ(edit.Level(), start);

    // Five steps more than the history holds, so the five oldest must be gone. Alternating down
    // and up keeps the mass within one step of its start; a steady direction could reach a limit,
    // where a refused command adds no step and spoils the count.
    for (std::size_t i = 0; i < editor::kUndoSteps + 5; ++i) edit.Step(ObjectField::Mass, i % 2 ? 1 : -1);
    std::size_t undone = 0;
    while (edit.Undo()) ++undone;
    EXPECT_EQ(undone, editor::kUndoSteps);
}

TEST(LevelEditor, ADragIsOneStepAndANewCommandDropsTheRedo) {
    LevelEditor edit(Keeper());
    const LevelData start = edit.Level();
    edit.BeginDrag(1, false);
    // Nine moves, from 600 to 640 in fives, yet a single undo below brings the target back to 650.
    for (int x = 600; x <= 640; x += 5) edit.DragTo({float(x), 150});
    edit.EndDrag();
    EXPECT_EQ(edit.Level().objects[1].position, engine::Vec2(640, 150));
    ASSERT_TRUE(edit.Undo());
    EXPECT_EQ(edit.Level(), start);
    EXPECT_FALSE(edit.CanUndo());

    ASSERT_TRUE(edit.CanRedo());
    edit.Select(0);
    // A new change after an undo starts another course, so the undone drag can no longer be
    // redone.
    edit.Nudge({0, 10});
    EXPECT_FALSE(edit.CanRedo());
}

TEST(LevelEditor, CommandsThatCannotApplyLeaveNoStep) {
    LevelEditor edit(Keeper());
    EXPECT_FALSE(edit.Delete());  // nothing selected
    edit.Select(1);               // a target has no pull, no law
    EXPECT_FALSE(edit.Step(ObjectField::Range, 1));
    EXPECT_FALSE(edit.SwitchLaw());
    EXPECT_FALSE(edit.Step(ObjectField::OrbitSpeed, 1));  // no orbit
    // Neither the refused commands nor the selection of row 1 left anything to undo.
    EXPECT_FALSE(edit.CanUndo());
    edit.Select(0);
    // A step too large is cut to the limit and still succeeds, because the value changed; the next
    // one finds nothing left to change and fails.
    EXPECT_TRUE(edit.Step(ObjectField::Range, 100));
    EXPECT_FLOAT_EQ(edit.Level().objects[0].range, levels::kMaxRange);
    EXPECT_FALSE(edit.Step(ObjectField::Range, 1)) << "a value at its limit stays, and no step is made";
    // Takes back the one clamped step; anything still undoable after it would come from a refused
    // command.
    edit.Undo();
    EXPECT_FALSE(edit.CanUndo());
}

TEST(LevelEditor, EveryChangeDropsTheProofAndTheFieldKeepsItsObjects) {
    LevelFile proven = Keeper();
    // The figures don't matter here, only that a proof is present before the change.
    proven.proof = LevelProofRecord{100, 12.5, 1.5, 3, 6, 6};
    LevelEditor edit(proven);
    edit.Select(3);
    edit.Nudge({0, 10});
    EXPECT_FALSE(edit.File().proof.has_value());
    // Both coordinates lie outside the field and are clamped separately: x 2000 to the design's
    // width, y -50 to 0.
    edit.MoveTo(3, {2000, -50});
    EXPECT_EQ(edit.Level().objects[3].position, engine::Vec2(engine::kDesignSize.width, 0));
}

TEST(LevelEditor, DeletingAnOrbitsCentreKeepsTheOrbitRoundItsPlace) {
    LevelFile file = Keeper();
    file.level.objects.push_back(levels::Target({0, 0}).Around(0, 100, 0.01f, 0, true, true));
    // An orbit round an orbiter: row 5 circles row 4, which circles the planet in row 0. Deleting
    // the planet therefore tests a lost centre and a shifted centre index at once.
    file.level.objects.push_back(levels::Target({0, 0}).Around(4, 30, 0.01f, 0, true, true));
    LevelEditor edit(file);
    // Taken before the deletion, when the outer orbiter is still row 5; afterwards the same object
    // is row 4 and must start at the same place.
    const engine::Vec2 before = editor::StartPosition(edit.Level(), 5);
    edit.Select(0);
    ASSERT_TRUE(edit.Delete());
    const auto& objects = edit.Level().objects;
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects[3].orbit->centre, OrbitData::kNoCentre);
    EXPECT_EQ(objects[3].orbit->centrePoint, engine::Vec2(480, 250));
    EXPECT_EQ(objects[4].orbit->centre, 3) << "a centre after the deleted row moves up with it";
    EXPECT_EQ(editor::StartPosition(edit.Level(), 4), before);
}

TEST(LevelEditor, MovingAnOrbiterAroundAnObjectSetsItsRadiusAndStart) {
    LevelFile file = Keeper();
    file.level.objects.push_back(levels::Target({0, 0}).Around(0, 100, 0.01f, 0, true, true));
    LevelEditor edit(file);
    // The point is straight above the planet at (480, 250): 400 - 250 gives the radius 150, and
    // the direction gives a quarter turn, pi / 2. The centre stays where it is.
    ASSERT_TRUE(edit.MoveTo(4, {480, 400}));
    const OrbitData& orbit = *edit.Level().objects[4].orbit;
    EXPECT_FLOAT_EQ(orbit.radius, 150);
    EXPECT_NEAR(orbit.startAngle, 3.14159265f / 2, 1e-5);
    EXPECT_NEAR(editor::StartPosition(edit.Level(), 4).y, 400, 1e-3);
}

TEST(LevelEditor, FindsTheTopmostObjectUnderAPointAndTheTeleportersSecondEnd) {
    LevelEditor edit(Keeper());
    // Less than three units from the planet's centre, so both objects cover the point asked for
    // next and the later row has to win.
    edit.Add(PaletteKind::Target, {482, 252});
    EXPECT_EQ(edit.ObjectAt({480, 250}), 4u);
    EXPECT_EQ(edit.ObjectAt({100, 500}), std::nullopt);
    edit.Add(PaletteKind::TeleporterPair, {200, 100});
    // Read back from the level, since Add is given only the first end's position.
    const engine::Vec2 second = edit.Level().objects[5].secondPosition;
    EXPECT_EQ(edit.ObjectAt(second), 5u);
    EXPECT_TRUE(edit.OnSecondEnd(5, second));
    EXPECT_FALSE(edit.OnSecondEnd(5, {200, 100}));
}

}  // namespace
