#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "editor/Palette.h"
#include "editor/RuleBreaks.h"
#include "levels/file/LevelFile.h"

// A level being made: the level file as a value, the commands that change it, their undo and
// redo, the selected object, and the rules the level breaks as it stands. No drawing: the editor
// scene shows it and turns the player's input into its commands.

namespace editor {

// What a stepper of the selected object changes.
enum class ObjectField {
    Range,            // multiples of the body's radius
    Mass,
    OrbitRadius,      // pixels
    OrbitSpeed,       // radians a step
    OrbitStartAngle,  // radians
};

// At least this many steps can be undone.
inline constexpr std::size_t kUndoSteps = 100;

class LevelEditor {
public:
    explicit LevelEditor(LevelFile file = {});

    // The level as edited; its proof is dropped by every change to the level.
    const LevelFile& File() const { return file_; }
    const LevelData& Level() const { return file_.level; }
    std::optional<std::size_t> Selected() const { return selected_; }
    const LevelObject* SelectedObject() const;

    // Every rule the level breaks as it stands, checked again after each change.
    const std::vector<RuleBreak>& Rules() const;
    bool Breaks(std::size_t object) const { return editor::Breaks(Rules(), object); }

    void Select(std::optional<std::size_t> object);
    // The object whose body lies under `at` (the topmost, the last made), or none.
    std::optional<std::size_t> ObjectAt(engine::Vec2 at) const;
    // Whether `at` lies on the second end of the teleporter `object`.
    bool OnSecondEnd(std::size_t object, engine::Vec2 at) const;

    // The commands. Each is one undo step, returns whether it changed the level, and leaves the
    // level as it was when it cannot apply (nothing selected, a field the kind has not).
    bool Add(PaletteKind kind, engine::Vec2 at);   // selects the new object
    bool MoveTo(std::size_t object, engine::Vec2 to);
    bool MoveSecondEndTo(std::size_t object, engine::Vec2 to);
    bool Nudge(engine::Vec2 by);                    // the selected object
    bool Step(ObjectField field, int steps);        // the selected object's field, by whole steps
    bool SwitchLaw();
    bool SwitchOrbit();                             // on an orbit round its place, or off it
    bool SwitchOrbitDirection();
    // The orbit's centre: a point, or one of the objects before it, `steps` along that list.
    bool StepOrbitCentre(int steps);
    bool SwitchLosesWithoutFriendly();
    bool Delete();
    bool Duplicate();                               // selects the copy
    bool Rename(std::string name);

    // A drag is one undo step however many moves it takes: Begin, any number of DragTo, End.
    void BeginDrag(std::size_t object, bool secondEnd);
    bool DragTo(engine::Vec2 to);
    void EndDrag();
    bool IsDragging() const { return drag_.has_value(); }

    // Keeps what a proof of `proven` found, if the level is still that level (not an undo step).
    bool RecordProof(const LevelData& proven, std::optional<LevelProofRecord> record);

    bool Undo();
    bool Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    // Counts every change, undo and redo included: a view redraws when it moved.
    unsigned Revision() const { return revision_; }

private:
    struct Snapshot {
        LevelFile file;
        std::optional<std::size_t> selected;
    };
    struct Drag {
        std::size_t object;
        bool secondEnd;
        bool recorded = false;
    };

    // Applies `change` to a copy of the level; keeps it, as one undo step, only if it differs.
    template <class Change>
    bool Apply(Change change);
    void Record();
    // Undo and redo: the level goes back to `from`'s last step, and the level it leaves onto `to`.
    bool Travel(std::deque<Snapshot>& from, std::deque<Snapshot>& to);
    void Changed();
    LevelObject* SelectedRow();

    LevelFile file_;
    std::optional<std::size_t> selected_;
    std::deque<Snapshot> undo_, redo_;
    std::optional<Drag> drag_;
    unsigned revision_ = 0;
    mutable std::optional<std::vector<RuleBreak>> rules_;
};

// Where an object's body is drawn at the level's start: its place, or its place on its orbit.
engine::Vec2 StartPosition(const LevelData& level, std::size_t object);

}  // namespace editor
