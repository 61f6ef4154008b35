/*
 * Edits a level file in memory: it adds, moves, steps, copies and deletes objects and keeps undo
 * and redo stacks of whole files with their selection. Commands hand Apply a lambda that changes a
 * copy; Apply drops it when nothing differs, otherwise records a step, swaps the copy in and
 * clears a proof the edit has outdated. A drag instead runs BeginDrag, DragTo, EndDrag, writes the
 * level directly and records one step at its first real change. Changed drops the cached broken
 * rules and raises the revision.
 */
#include "editor/LevelEditor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/rules/LevelFairness.h"
#include "editor/rules/LevelReadability.h"
#include "levels/file/LevelLimits.h"

namespace {

using editor::ObjectField;

// A stepper's step and the values it keeps to (the level file's limits; a range, a radius and a
// speed stay above 0).
struct FieldSteps {
    float step, least, most;
};

// Step clamps a value to least and most, except the start angle, which it wraps instead. A field
// outside the enum gets the range 0 to 0.
FieldSteps StepsOf(ObjectField field) {
    switch (field) {
        case ObjectField::Range: return {0.5f, 0.5f, levels::kMaxRange};
        case ObjectField::Mass: return {10, 0, levels::kMaxMass};
        case ObjectField::OrbitRadius: return {5, 5, levels::kMaxOrbitRadius};
        case ObjectField::OrbitSpeed: return {0.0005f, 0.0005f, levels::kMaxOrbitSpeed};
        // A step is 15 degrees, so 24 steps make a full turn.
        case ObjectField::OrbitStartAngle: return {std::numbers::pi_v<float> / 12, -std::numbers::pi_v<float>,
                                                   std::numbers::pi_v<float>};
    }
    return {1, 0, 0};
}

// A new orbit: a slow turn round a point beside the object, so the object stays where it is.
constexpr float kNewOrbitRadius = 60;
constexpr float kNewOrbitSpeed = 0.005f;
// A copy lies this far right and down of what it copies, or this much further round its orbit.
constexpr engine::Vec2 kCopyOffset{30, -30};
// In radians, as it is added to the orbit's start angle.
constexpr float kCopyTurn = 0.5f;
// A finger's touch finds an object this close to its picture.
constexpr float kLeastTouchRadius = 22;

engine::Vec2 InsideField(engine::Vec2 p) {
    return {std::clamp(p.x, 0.0f, engine::kDesignSize.width), std::clamp(p.y, 0.0f, engine::kDesignSize.height)};
}

// Brings an angle into the range above -pi up to and including pi, by whole turns. For example
// 13/12 pi becomes -11/12 pi.
float WrapAngle(float a) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    while (a > std::numbers::pi_v<float>) a -= kTurn;
    while (a <= -std::numbers::pi_v<float>) a += kTurn;
    return a;
}

// Puts the orbit's start where `to` lies from `centre`: its radius and start angle.
void OrbitThrough(OrbitData& orbit, engine::Vec2 centre, engine::Vec2 to) {
    const engine::Vec2 d = to - centre;
    // The clamp means the object starts at `to` only when the distance is within the orbit limits;
    // otherwise it starts on the line from the centre through `to`. With the centre at (100, 100)
    // and `to` at (100, 160) the radius is 60 and the angle pi/2.
    orbit.radius = std::clamp(std::hypot(d.x, d.y), StepsOf(ObjectField::OrbitRadius).least, levels::kMaxOrbitRadius);
    // When `to` is the centre itself there is no direction to take, so the old angle stays and the
    // radius falls to its least value.
    if (d.x != 0 || d.y != 0) orbit.startAngle = std::atan2(d.y, d.x);
}

// Moves the body of row `i` (or its second end) so that it starts at `to`. An orbit round a point
// moves with it; an orbit round an object keeps its centre and changes its radius and start.
void Place(LevelData& level, std::size_t i, engine::Vec2 to, bool secondEnd) {
    to = InsideField(to);
    LevelObject& object = level.objects[i];
    if (secondEnd) {
        object.secondPosition = to;
        return;
    }
    if (object.orbit) {
        OrbitData& orbit = *object.orbit;
        // Shifts the centre by the distance the start has to travel, which leaves radius and angle
        // alone. With the centre at (140, 100) and the start at (200, 100), a move to (230, 120)
        // puts the centre at (170, 120).
        if (orbit.centre == OrbitData::kNoCentre)
            orbit.centrePoint = InsideField(orbit.centrePoint + (to - editor::StartPosition(level, i)));
        else
            OrbitThrough(orbit, editor::StartPosition(level, static_cast<std::size_t>(orbit.centre)), to);
    }
    object.position = to;
}

}  // namespace

// Works out the bodies of the whole level at time 0, since an orbit's centre may itself be an
// object, and picks one. An index past the end throws.
engine::Vec2 editor::StartPosition(const LevelData& level, std::size_t object) {
    return levelcheck::BodyPositionsAt(level, 0).at(object);
}

editor::LevelEditor::LevelEditor(LevelFile file) : file_(std::move(file)) {}

// The pointer leads into the current rows, so don't hold it across an edit or an undo. The index
// needs no check here: Select refuses bad ones, Add and Duplicate pick the last row, Delete clears
// it, and undo restores it together with its file.
const LevelObject* editor::LevelEditor::SelectedObject() const {
    return selected_ ? &file_.level.objects[*selected_] : nullptr;
}

LevelObject* editor::LevelEditor::SelectedRow() { return selected_ ? &file_.level.objects[*selected_] : nullptr; }

// Checked on first use after a change and then kept. The reference holds only until the next
// change drops the cache.
const std::vector<RuleBreak>& editor::LevelEditor::Rules() const {
    if (!rules_) rules_ = CheckRules(file_);
    return *rules_;
}

// An index past the end clears the selection. Selecting is no undo step, but it raises the
// revision so that the scene draws again; picking the same object does neither.
void editor::LevelEditor::Select(std::optional<std::size_t> object) {
    if (object && *object >= file_.level.objects.size()) object.reset();
    if (object == selected_) return;
    selected_ = object;
    ++revision_;
}

std::optional<std::size_t> editor::LevelEditor::ObjectAt(engine::Vec2 at) const {
    const std::vector<engine::Vec2> bodies = levelcheck::BodyPositionsAt(file_.level, 0);
    // Goes from the last row to the first, so the later of two overlapping objects is found. The
    // test comes before the decrement, which lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = file_.level.objects.size(); i-- > 0;) {
        // An object drawn with radius 10 is found up to 22 away, one with radius 40 up to 40.
        const float reach = std::max(levelcheck::DrawnRadius(file_.level.objects[i]), kLeastTouchRadius);
        if (bodies[i].distance(at) <= reach || OnSecondEnd(i, at)) return i;
    }
    return std::nullopt;
}

bool editor::LevelEditor::OnSecondEnd(std::size_t object, engine::Vec2 at) const {
    if (object >= file_.level.objects.size()) return false;
    const LevelObject& row = file_.level.objects[object];
    if (row.kind != ObjectKind::Teleporter) return false;
    return row.secondPosition.distance(at) <= std::max(levelcheck::DrawnRadius(row), kLeastTouchRadius);
}

template <class Change>
bool editor::LevelEditor::Apply(Change change) {
    // The change works on copies, so one that returns false halfway leaves the level and the
    // selection as they were.
    LevelFile next = file_;
    std::optional<std::size_t> selected = selected_;
    if (!change(next, selected)) return false;
    const bool levelChanged = !(next.level == file_.level);
    // Keeps empty steps out of the undo stack, for instance a stepper pressed at its limit or a
    // move to the same place.
    if (!levelChanged && next.name == file_.name && selected == selected_) return false;
    // Must come before file_ is replaced, because it stores the state to return to. That snapshot
    // still holds the old proof, so undo brings it back.
    Record();
    redo_.clear();
    file_ = std::move(next);
    selected_ = selected;
    // The copy carried the proof along, and it no longer fits a changed level. A new name alone
    // keeps it.
    if (levelChanged) file_.proof.reset();
    Changed();
    return true;
}

void editor::LevelEditor::Record() {
    undo_.push_back({file_, selected_});
    while (undo_.size() > kUndoSteps) undo_.pop_front();
}

void editor::LevelEditor::Changed() {
    rules_.reset();
    ++revision_;
}

bool editor::LevelEditor::Add(PaletteKind kind, engine::Vec2 at) {
    return Apply([&](LevelFile& file, std::optional<std::size_t>& selected) {
        std::vector<LevelObject>& objects = file.level.objects;
        // Looked up before the new object is pushed, or the new ship would count itself and never
        // be the first. Later ships leave the flag as the maker set it.
        const bool firstShip = kind == PaletteKind::FriendlyShip &&
                               std::none_of(objects.begin(), objects.end(), [](const LevelObject& o) {
                                   return PaletteKindOf(o) == PaletteKind::FriendlyShip;
                               });
        // A level with a friendly ship is lost with it unless the maker says otherwise.
        if (firstShip) file.level.losesWithoutProtected = true;
        objects.push_back(NewObject(kind, InsideField(at)));
        selected = objects.size() - 1;
        return true;
    });
}

bool editor::LevelEditor::MoveTo(std::size_t object, engine::Vec2 to) {
    return Apply([&](LevelFile& file, std::optional<std::size_t>&) {
        if (object >= file.level.objects.size()) return false;
        Place(file.level, object, to, false);
        return true;
    });
}

bool editor::LevelEditor::MoveSecondEndTo(std::size_t object, engine::Vec2 to) {
    return Apply([&](LevelFile& file, std::optional<std::size_t>&) {
        if (object >= file.level.objects.size() || file.level.objects[object].kind != ObjectKind::Teleporter)
            return false;
        Place(file.level, object, to, true);
        return true;
    });
}

bool editor::LevelEditor::Nudge(engine::Vec2 by) {
    if (!selected_) return false;
    // Starts from where the body is at time 0, so an orbiting object is nudged along with its
    // orbit. At the field's edge the clamp can leave nothing changed, and the result is false.
    return MoveTo(*selected_, StartPosition(file_.level, *selected_) + by);
}

bool editor::LevelEditor::Step(ObjectField field, int steps) {
    return Apply([&](LevelFile& file, std::optional<std::size_t>& selected) {
        if (!selected) return false;
        LevelObject& object = file.level.objects[*selected];
        const std::optional<PaletteKind> kind = PaletteKindOf(object);
        // Stays null when the selected object lacks the field: range and mass need a kind with
        // gravity, the rest need an orbit. The step is then refused.
        float* value = nullptr;
        switch (field) {
            case ObjectField::Range: value = kind && HasGravity(*kind) ? &object.range : nullptr; break;
            case ObjectField::Mass: value = kind && HasGravity(*kind) ? &object.mass : nullptr; break;
            case ObjectField::OrbitRadius: value = object.orbit ? &object.orbit->radius : nullptr; break;
            case ObjectField::OrbitSpeed: value = object.orbit ? &object.orbit->speed : nullptr; break;
            case ObjectField::OrbitStartAngle: value = object.orbit ? &object.orbit->startAngle : nullptr; break;
        }
        if (!value) return false;
        const FieldSteps range = StepsOf(field);
        // With a range of 0.5 and one step down this gives 0, which the clamp returns to 0.5, so
        // Apply sees no change.
        const float stepped = *value + static_cast<float>(steps) * range.step;
        *value = field == ObjectField::OrbitStartAngle ? WrapAngle(stepped)
                                                       : std::clamp(stepped, range.least, range.most);
        return true;
    });
}

bool editor::LevelEditor::SwitchLaw() {
    return Apply([&](LevelFile& file, std::optional<std::size_t>& selected) {
        if (!selected) return false;
        LevelObject& object = file.level.objects[*selected];
        const std::optional<PaletteKind> kind = PaletteKindOf(object);
        if (!kind || !HasGravity(*kind)) return false;
        object.law = object.law == GravityLaw::InverseSquare ? GravityLaw::InverseDistance : GravityLaw::InverseSquare;
        return true;
    });
}

bool editor::LevelEditor::SwitchOrbit() {
    return Apply([&](LevelFile& file, std::optional<std::size_t>& selected) {
        if (!selected) return false;
        LevelObject& object = file.level.objects[*selected];
        if (object.kind == ObjectKind::Weapon) return false;
        if (object.orbit) {
            // The start has to be read while the orbit is still there; the object then rests where
            // its orbit began.
            object.position = StartPosition(file.level, *selected);
            object.orbit.reset();
            return true;
        }
        const engine::Vec2 at = object.position;
        // An object at (200, 100) gets its centre at (140, 100) with radius 60, so its start at
        // angle 0 is the place it already had.
        object = object.AroundPoint(at - engine::Vec2(kNewOrbitRadius, 0), kNewOrbitRadius, kNewOrbitSpeed, 0, true,
                                    object.kind == ObjectKind::Scored);
        return true;
    });
}

bool editor::LevelEditor::SwitchOrbitDirection() {
    return Apply([&](LevelFile& file, std::optional<std::size_t>& selected) {
        if (!selected || !file.level.objects[*selected].orbit) return false;
        OrbitData& orbit = *file.level.objects[*selected].orbit;
        orbit.counterClockwise = !orbit.counterClockwise;
        return true;
    });
}

bool editor::LevelEditor::StepOrbitCentre(int steps) {
    return Apply([&](LevelFile& file, std::optional<std::size_t>& selected) {
        if (!selected || !file.level.objects[*selected].orbit) return false;
        const std::size_t row = *selected;
        OrbitData& orbit = *file.level.objects[row].orbit;
        // The choices: a point (0), then each object before this one (1 ...).
        const int choices = static_cast<int>(row) + 1;
        const int now = orbit.centre == OrbitData::kNoCentre ? 0 : orbit.centre + 1;
        // The second remainder turns a negative result positive. In row 2, one step back from the
        // point gives -1, then 2, which is object 1.
        const int next = ((now + steps) % choices + choices) % choices;
        if (next == now) return false;
        // Taken before the centre changes, as the new orbit is laid through this place.
        const engine::Vec2 at = StartPosition(file.level, row);
        if (next == 0) {
            // The point takes the old centre's start, so radius and angle still fit and the object
            // doesn't jump. It must be read before the centre index is cleared.
            orbit.centrePoint = StartPosition(file.level, static_cast<std::size_t>(orbit.centre));
            orbit.centre = OrbitData::kNoCentre;
        } else {
            orbit.centre = next - 1;
            orbit.centrePoint = {};
            OrbitThrough(orbit, StartPosition(file.level, static_cast<std::size_t>(orbit.centre)), at);
        }
        return true;
    });
}

bool editor::LevelEditor::SwitchLosesWithoutFriendly() {
    return Apply([](LevelFile& file, std::optional<std::size_t>&) {
        file.level.losesWithoutProtected = !file.level.losesWithoutProtected;
        return true;
    });
}

bool editor::LevelEditor::Delete() {
    return Apply([&](LevelFile& file, std::optional<std::size_t>& selected) {
        if (!selected) return false;
        const std::size_t gone = *selected;
        LevelData& level = file.level;
        // Positions are taken while all rows and centres are intact; the loop below rewrites them.
        const std::vector<engine::Vec2> at = levelcheck::BodyPositionsAt(level, 0);
        // What circled the deleted object keeps circling the place it had.
        for (std::size_t i = gone + 1; i < level.objects.size(); ++i) {
            if (!level.objects[i].orbit) continue;
            OrbitData& orbit = *level.objects[i].orbit;
            if (orbit.centre == static_cast<int>(gone)) {
                orbit.centre = OrbitData::kNoCentre;
                orbit.centrePoint = at[gone];
            } else if (orbit.centre > static_cast<int>(gone)) {
                // Rows behind the gap move down by one. When row 1 goes, a centre of 3 becomes 2
                // and a centre of 0 stays.
                --orbit.centre;
            }
        }
        // Read before the erase, after which this index names another row or none.
        const bool wasShip = PaletteKindOf(level.objects[gone]) == PaletteKind::FriendlyShip;
        level.objects.erase(level.objects.begin() + static_cast<std::ptrdiff_t>(gone));
        const bool shipLeft = std::any_of(level.objects.begin(), level.objects.end(), [](const LevelObject& o) {
            return PaletteKindOf(o) == PaletteKind::FriendlyShip;
        });
        // Without a ship to lose, a level that is lost without one could never be played.
        if (wasShip && !shipLeft) level.losesWithoutProtected = false;
        selected.reset();
        return true;
    });
}

bool editor::LevelEditor::Duplicate() {
    return Apply([&](LevelFile& file, std::optional<std::size_t>& selected) {
        if (!selected) return false;
        LevelObject copy = file.level.objects[*selected];
        if (copy.orbit && copy.orbit->centre != OrbitData::kNoCentre) {
            // A copy round an object shares its centre and radius and differs only in its start
            // angle.
            copy.orbit->startAngle = WrapAngle(copy.orbit->startAngle + kCopyTurn);
        } else {
            if (copy.orbit) copy.orbit->centrePoint = InsideField(copy.orbit->centrePoint + kCopyOffset);
            copy.position = InsideField(copy.position + kCopyOffset);
            copy.secondPosition = InsideField(copy.secondPosition + kCopyOffset);
        }
        // Goes to the end, so the copied centre index still names an earlier row and no other
        // row's index shifts.
        file.level.objects.push_back(copy);
        selected = file.level.objects.size() - 1;
        return true;
    });
}

bool editor::LevelEditor::Rename(std::string name) {
    return Apply([&](LevelFile& file, std::optional<std::size_t>&) {
        file.name = std::move(name);
        return true;
    });
}

void editor::LevelEditor::BeginDrag(std::size_t object, bool secondEnd) {
    if (object >= file_.level.objects.size()) return;
    // Asking for the second end of anything but a teleporter drags the body instead. Nothing is
    // recorded yet, so a touch that never moves the object leaves no undo step.
    drag_ = Drag{object, secondEnd && file_.level.objects[object].kind == ObjectKind::Teleporter};
}

bool editor::LevelEditor::DragTo(engine::Vec2 to) {
    if (!drag_) return false;
    LevelData moved = file_.level;
    Place(moved, drag_->object, to, drag_->secondEnd);
    if (moved == file_.level) return false;
    // Only the first move that changes something stores a snapshot, so one undo takes back the
    // whole drag.
    if (!drag_->recorded) {
        Record();
        redo_.clear();
        drag_->recorded = true;
    }
    file_.level = std::move(moved);
    file_.proof.reset();
    Changed();
    return true;
}

void editor::LevelEditor::EndDrag() { drag_.reset(); }

bool editor::LevelEditor::RecordProof(const LevelData& proven, std::optional<LevelProofRecord> record) {
    // The level can be edited while its proof runs, so a result counts only if the level still
    // equals the one that was proven.
    if (!(proven == file_.level) || file_.proof == record) return false;
    // Set without an undo step, since the level itself stays the same.
    file_.proof = record;
    ++revision_;
    return true;
}

bool editor::LevelEditor::Undo() { return Travel(undo_, redo_); }

bool editor::LevelEditor::Redo() { return Travel(redo_, undo_); }

bool editor::LevelEditor::Travel(std::deque<Snapshot>& from, std::deque<Snapshot>& to) {
    // Refused during a drag, whose row index and recorded flag belong to the present level.
    if (from.empty() || drag_) return false;
    // The present state goes to the other stack before it is overwritten, which lets undo and redo
    // mirror each other.
    to.push_back({file_, selected_});
    file_ = std::move(from.back().file);
    selected_ = from.back().selected;
    from.pop_back();
    Changed();
    return true;
}
