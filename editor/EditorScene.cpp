/*
 * Runs the level editor's screen. Touches, keys and buttons become commands on `edit`, which holds
 * the level, and update redraws the field when the editor's revision differs from the one last
 * drawn. Check starts a proof on a copy of the level; update advances it in short slices until
 * FinishProof records the verdict and draws the winning shot's path. While `proof` exists, new
 * touches, keys and the undo, redo, delete and duplicate buttons are ignored. Save writes the
 * level through the store.
 */
#include "editor/EditorScene.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "art/Cannons.h"
#include "art/EditorRegions.h"
#include "art/ObjectRegions.h"
#include "art/PictureRegions.h"
#include "art/Sheets.h"
#include "core/PlayLayout.h"
#include "core/SceneFlow.h"
#include "core/SceneNodes.h"
#include "core/Sound.h"
#include "core/TextBlock.h"
#include "core/draw/RangeCircle.h"
#include "core/draw/ShotTrail.h"
#include "editor/Difficulty.h"
#include "editor/rules/LevelReadability.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Key.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "levels/proof/LevelProof.h"
#include "levels/proof/ProofWorld.h"

namespace {

using editor::ObjectField;
using editor::PaletteKind;

// The proof's share of each frame: the frame keeps the rest of its 16.7 ms for the drawing.
constexpr auto kProofSlice = std::chrono::milliseconds(4);

// Layout, design units. The palette runs along the bottom right of the HUD's corner buttons, the
// editing buttons sit where the play scene's HUD does (nothing may be placed there), the
// selected object's steppers down the right.
constexpr engine::Vec2 kFirstSlotAt{268, 36};
constexpr float kSlotStep = 72;
constexpr float kSlotPicture = 54;  // the widest a kind's picture is drawn in its slot
constexpr engine::Vec2 kUndoAt{40, 40}, kRedoAt{108, 40}, kDeleteAt{176, 104}, kDuplicateAt{108, 104};
constexpr engine::Vec2 kCheckAt{800, 500}, kSaveAt{868, 500}, kBackAt{930, 500};
constexpr engine::Vec2 kFirstStepperAt{930, 400};
// Negative because y grows upwards and each row lies below the last: the steppers sit at 400, 354,
// 308, 262 and 216, the three switches at 170 and the centre switch at 124.
constexpr float kStepperRowStep = -46;
// Separates a stepper's down button (x 886) from its up button (x 930), and the three switches
// from each other.
constexpr float kStepperGap = 44;
// The field rows' words end left of their steppers.
constexpr float kFieldRowRight = 860;
constexpr engine::Vec2 kStatusAt{480, 90};
constexpr engine::Vec2 kProgressAt{480, 120};
constexpr float kFieldsLabelScale = 0.6f;
constexpr float kStatusScale = 0.6f;
constexpr std::size_t kStatusWidth = 70;  // characters a status line holds
// kMarkZ orders the marks inside the field node, whose children they are. The others order the
// layer's own children, so the shot's path (2) lies above the whole field (1) and below the
// buttons (5).
constexpr int kFieldZ = 1, kPathZ = 2, kMarkZ = 3, kButtonZ = 5, kTextZ = 6;
// A nudge by a key: one unit, ten with Shift.
constexpr float kFineNudge = 1, kCoarseNudge = 10;

// The order must match the first five texts of FieldRows, because the row number alone ties a text
// to its buttons.
constexpr ObjectField kStepperFields[] = {ObjectField::Range, ObjectField::Mass, ObjectField::OrbitRadius,
                                          ObjectField::OrbitSpeed, ObjectField::OrbitStartAngle};

const art::Region& PictureOf(PaletteKind kind) {
    switch (kind) {
        case PaletteKind::LargePlanet: return art::kPlanetIntact[0];
        case PaletteKind::MediumPlanet: return art::kPlanetIntact[1];
        case PaletteKind::SmallPlanet: return art::kPlanetIntact[2];
        case PaletteKind::RepellingPlanet: return art::kRepellingPlanet;
        case PaletteKind::BlackHole: return art::kBlackHole;
        case PaletteKind::TeleporterPair: return art::kTeleporterEnd;
        case PaletteKind::Target: return art::kTarget;
        case PaletteKind::FriendlyShip: return art::kProtectedObject;
        case PaletteKind::Rock: return art::kWeapon;
    }
    // Reached only by a value outside the enumerators; the function still has to return a valid
    // reference.
    return art::kTarget;
}

// Slot 3, counted from 0, is centred at x = 268 + 3 × 72 = 484.
engine::Vec2 SlotAt(std::size_t i) { return kFirstSlotAt + engine::Vec2(kSlotStep * float(i), 0); }

std::string Degrees(double d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", d);
    return text;
}

// The selected object's fields, one line beside each row of steppers and switches, top to bottom.
std::vector<std::string> FieldRows(const LevelObject* object) {
    // The empty list makes Redraw blank the labels when nothing is selected.
    if (!object) return {};
    // A null pointer stands for "no orbit"; the orbit rows then print zeros and the centre a dash.
    const OrbitData* orbit = object->orbit ? &*object->orbit : nullptr;
    char text[7][48];
    std::snprintf(text[0], sizeof text[0], "RANGE %.1f", object->range);
    std::snprintf(text[1], sizeof text[1], "MASS %.0f", object->mass);
    std::snprintf(text[2], sizeof text[2], "ORBIT RADIUS %.0f", orbit ? orbit->radius : 0.0f);
    std::snprintf(text[3], sizeof text[3], "ORBIT SPEED %.4f", orbit ? orbit->speed : 0.0f);
    // The angle is stored in radians and shown in degrees, so 1.5708 prints as 90.
    std::snprintf(text[4], sizeof text[4], "ORBIT START %.0f", orbit ? orbit->startAngle * 180 / 3.14159265f : 0.0f);
    // The three values stand in the same order as the three switches beside them. Without an orbit
    // the direction reads CCW.
    std::snprintf(text[5], sizeof text[5], "LAW %s  ORBIT %s  %s", object->law == GravityLaw::InverseSquare ? "1/R2" : "1/R",
                  orbit ? "ON" : "OFF", orbit && !orbit->counterClockwise ? "CW" : "CCW");
    // Objects are counted from 0 but shown from 1, so centre 2 reads "#3".
    const std::string centre = !orbit ? "-" : orbit->centre == OrbitData::kNoCentre ? "A POINT" : "#" + std::to_string(orbit->centre + 1);
    std::snprintf(text[6], sizeof text[6], "ROUND %s", centre.c_str());
    return {std::begin(text), std::end(text)};
}

}  // namespace

engine::Scene* EditorScene::scene() { return core::SceneWithLayer(create()); }

EditorScene* EditorScene::create() { return core::CreateLayer<EditorScene>(); }

EditorScene::EditorScene()
    : store(engine::FileUtils::instance().getWritablePath() + LevelStore::kFolderName) {
    LevelFile fresh;
    fresh.name = "My level";
    fresh.level.losesWithoutProtected = false;
    edit = editor::LevelEditor(std::move(fresh));
}

EditorScene::~EditorScene() = default;

// All four textures are asked for before any child is added, and a missing one makes init fail.
// Palette, buttons, labels and progress bar have to exist before Redraw, which sets their texts
// and visibility.
bool EditorScene::init() {
    engine::TextureCache& cache = engine::TextureCache::instance();
    objects = cache.addImage(art::kFileObjectAtlas[0]);
    editorAtlas = cache.addImage(art::kFileEditorAtlas);
    engine::Texture* background = cache.addImage(art::kFileChapterBackground[0]);
    engine::Texture* cannon = cache.addImage(art::kCannons[0].file);
    if (!objects || !editorAtlas || !background || !cannon) return false;
    addChild(core::CutSprite(background, art::kChapterBackground.rect, engine::kDesignCentre), 0);
    addChild(core::CutSprite(cannon, art::kCannonRest.rect, layout::kCannonPos), kFieldZ);
    BuildPalette();
    BuildButtons();

    for (std::size_t row = 0; row < std::size(fieldLabels); ++row) {
        fieldLabels[row] = core::TextLabel("");
        fieldLabels[row]->setScale(kFieldsLabelScale);
        // Anchored at its right end, a text grows leftwards and keeps clear of the buttons
        // whatever its length. The switches' row ends at 930 - 2.5 × 44 = 820, because its
        // leftmost button is centred at 842.
        fieldLabels[row]->setAnchorPoint({1, 0.5f});
        // The switches' row sits left of its three buttons.
        const float right = row == 5 ? kFirstStepperAt.x - 2.5f * kStepperGap : kFieldRowRight;
        fieldLabels[row]->setPosition({right, kFirstStepperAt.y + kStepperRowStep * float(row)});
        addChild(fieldLabels[row].get(), kTextZ);
    }
    kept.statusLabel = core::TextLabel("");
    kept.statusLabel->setScale(kStatusScale);
    kept.statusLabel->setPosition(kStatusAt);
    addChild(kept.statusLabel.get(), kTextZ);
    kept.progressFrame = core::CutSprite(editorAtlas, art::kEditorProgressFrame.rect, kProgressAt);
    kept.progressFill = core::CutSprite(editorAtlas, art::kEditorProgressFill.rect, kProgressAt);
    // Scaling happens about the anchor, so with the left edge fixed the bar fills from left to
    // right. The position below moves left by half the width to make up for the changed anchor.
    kept.progressFill->setAnchorPoint({0, 0.5f});
    kept.progressFill->setPosition(kProgressAt - engine::Vec2(art::kEditorProgressFill.rect.size.width / 2, 0));
    addChild(kept.progressFrame.get(), kTextZ);
    addChild(kept.progressFill.get(), kTextZ);
    kept.progressFrame->setVisible(false);
    kept.progressFill->setVisible(false);
    // Draws the first field and notes its revision, so that update has something to compare with.
    Redraw();
    scheduleUpdate();
    return true;
}

void EditorScene::BuildPalette() {
    for (std::size_t i = 0; i < editor::kPaletteKinds.size(); ++i) {
        addChild(core::CutSprite(editorAtlas, art::kEditorPaletteSlot.rect, SlotAt(i)), kButtonZ);
        const art::Region& picture = PictureOf(editor::kPaletteKinds[i]);
        engine::Sprite* sprite = core::CutSprite(objects, picture.rect, SlotAt(i));
        const float widest = std::max(picture.rect.size.width, picture.rect.size.height);
        // Pictures are only ever shrunk: one 108 units wide is drawn at half size, while one 40
        // units wide keeps its size.
        if (widest > kSlotPicture) sprite->setScale(kSlotPicture / widest);
        addChild(sprite, kButtonZ);
    }
}

// Each button made here also goes into allButtons. OnAnyButton looks only there, so a touch on an
// unlisted button would go on to select or place something in the field.
void EditorScene::BuildButtons() {
    core::AddButton(editorAtlas, art::kEditorUndoButton.rect, this, kButtonZ, kUndoAt, undoButton, &EditorScene::OnUndo);
    core::AddButton(editorAtlas, art::kEditorRedoButton.rect, this, kButtonZ, kRedoAt, redoButton, &EditorScene::OnRedo);
    core::AddButton(editorAtlas, art::kEditorDeleteButton.rect, this, kButtonZ, kDeleteAt, deleteButton,
                    &EditorScene::OnDelete);
    core::AddButton(editorAtlas, art::kEditorDuplicateButton.rect, this, kButtonZ, kDuplicateAt, duplicateButton,
                    &EditorScene::OnDuplicate);
    core::AddButton(editorAtlas, art::kEditorCheckButton.rect, this, kButtonZ, kCheckAt, checkButton, &EditorScene::OnCheck);
    core::AddButton(editorAtlas, art::kEditorSaveButton.rect, this, kButtonZ, kSaveAt, saveButton, &EditorScene::OnSave);
    core::AddButton(editorAtlas, art::kEditorBackButton.rect, this, kButtonZ, kBackAt, backButton, &EditorScene::OnBack);
    // This assignment replaces the whole list, so the steppers and switches have to be appended
    // after it.
    allButtons = {&undoButton, &redoButton, &deleteButton, &duplicateButton, &checkButton, &saveButton, &backButton};

    for (std::size_t row = 0; row < std::size(kStepperFields); ++row) {
        // Allocated singly because allButtons keeps pointers to the two buttons inside; a
        // stepper's address must not change when `steppers` grows.
        auto stepper = std::make_unique<Stepper>();
        stepper->field = kStepperFields[row];
        const engine::Vec2 upAt = kFirstStepperAt + engine::Vec2(0, kStepperRowStep * float(row));
        // The callbacks capture this copy rather than `stepper`, whose pointer is moved away at
        // the end of the loop.
        const ObjectField field = stepper->field;
        core::AddButton(editorAtlas, art::kEditorStepDown.rect, this, kButtonZ, upAt - engine::Vec2(kStepperGap, 0),
                        stepper->down, [this, field](engine::Ref*) { edit.Step(field, -1); });
        core::AddButton(editorAtlas, art::kEditorStepUp.rect, this, kButtonZ, upAt, stepper->up,
                        [this, field](engine::Ref*) { edit.Step(field, 1); });
        allButtons.push_back(&stepper->down);
        allButtons.push_back(&stepper->up);
        steppers.push_back(std::move(stepper));
    }
    const float switchesY = kFirstStepperAt.y + kStepperRowStep * float(std::size(kStepperFields));
    // Pairs a button with the editor command it calls, so one loop can build all three; the
    // command's bool result is not used.
    struct SwitchRow {
        Button* button;
        bool (editor::LevelEditor::*command)();
    };
    const SwitchRow switches[] = {{&lawSwitch, &editor::LevelEditor::SwitchLaw},
                                  {&orbitSwitch, &editor::LevelEditor::SwitchOrbit},
                                  {&directionSwitch, &editor::LevelEditor::SwitchOrbitDirection}};
    // The buttons stand at x 842, 886 and 930 from left to right.
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        auto command = switches[i].command;
        core::AddButton(editorAtlas, art::kEditorSwitchButton.rect, this, kButtonZ,
                        {kFirstStepperAt.x - kStepperGap * float(2 - i), switchesY}, *switches[i].button,
                        [this, command](engine::Ref*) { (edit.*command)(); });
        allButtons.push_back(switches[i].button);
    }
    // Sits one row below the switches and steps in one direction only, unlike the fields with an
    // up and a down button.
    core::AddButton(editorAtlas, art::kEditorSwitchButton.rect, this, kButtonZ,
                    {kFirstStepperAt.x, switchesY + kStepperRowStep}, centreSwitch,
                    [this](engine::Ref*) { edit.StepOrbitCentre(1); });
    allButtons.push_back(&centreSwitch);
}

void EditorScene::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void EditorScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // Input handlers test for readiness, so touches and keys do nothing until the transition into
    // the scene is over.
    isReady = true;
}

// A proof still running is cancelled before it is destroyed, and the kept nodes are let go before
// the base class does its own exit.
void EditorScene::onExit() {
    if (proof) proof->Cancel();
    proof.reset();
    kept = {};
    engine::Layer::onExit();
}

// Several commands within one frame cost a single redraw. The proof is handled first, so a
// revision change made while finishing it is drawn in the same frame.
void EditorScene::update(float) {
    if (proof) {
        proof->RunFor(kProofSlice);
        kept.progressFill->setScaleX(static_cast<float>(proof->Progress()));
        if (proof->IsFinished()) FinishProof();
    }
    if (edit.Revision() != drawnRevision) Redraw();
}

// Rebuilds the field's nodes from the level rather than moving the old ones, then brings the
// buttons, field texts and status line up to date with the selection and the rules.
void EditorScene::Redraw() {
    drawnRevision = edit.Revision();
    kept.field = engine::Node::create();
    addChild(kept.field.get(), kFieldZ);
    const LevelData& level = edit.Level();
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& object = level.objects[i];
        const std::optional<PaletteKind> kind = editor::PaletteKindOf(object);
        // An object that fits no palette kind has no picture to draw, and gets no ring or marks
        // either.
        if (!kind) continue;
        const engine::Vec2 at = editor::StartPosition(level, i);
        const art::Region& picture = PictureOf(*kind);
        kept.field->addChild(core::CutSprite(objects, picture.rect, at));
        // A teleporter is one object with two ends, so its picture is drawn twice; the marks below
        // go to `at` alone.
        if (object.kind == ObjectKind::Teleporter)
            kept.field->addChild(core::CutSprite(objects, picture.rect, object.secondPosition));
        const float drawn = levelcheck::DrawnRadius(object);
        if (editor::HasGravity(*kind) && object.range > 0) {
            RangeCircle* ring = RangeCircle::create();
            ring->SetCentre(at);
            // The range is a multiple of the drawn radius: radius 30 with range 2.5 gives a ring
            // of radius 75.
            ring->SetRadius(drawn * object.range);
            kept.field->addChild(ring);
        }
        // The mark reaches 6 units past the object on each side, so a radius of 24 needs a mark 60
        // units across; dividing by the picture's width turns that into a scale.
        const float markScale = 2 * (drawn + 6) / art::kEditorBrokenMark.rect.size.width;
        if (edit.Breaks(i)) {
            engine::Sprite* mark = core::CutSprite(editorAtlas, art::kEditorBrokenMark.rect, at);
            mark->setScale(markScale);
            kept.field->addChild(mark, kMarkZ);
        }
        if (edit.Selected() == i) {
            engine::Sprite* mark = core::CutSprite(editorAtlas, art::kEditorSelectedMark.rect, at);
            // Drawn 15 % larger than the broken mark, so the two differ in size when a selected
            // object also breaks a rule.
            mark->setScale(markScale * 1.15f);
            kept.field->addChild(mark, kMarkZ);
        }
    }
    const LevelObject* selected = edit.SelectedObject();
    // These commands need a selected object. Hiding the buttons also frees their area for touches,
    // since OnAnyButton skips hidden ones.
    for (Button* button : {&deleteButton, &duplicateButton}) button->menu->setVisible(selected != nullptr);
    for (const auto& stepper : steppers) {
        stepper->down.menu->setVisible(selected != nullptr);
        stepper->up.menu->setVisible(selected != nullptr);
    }
    for (Button* button : {&lawSwitch, &orbitSwitch, &directionSwitch, &centreSwitch})
        button->menu->setVisible(selected != nullptr);
    const std::vector<std::string> rows = FieldRows(selected);
    for (std::size_t row = 0; row < std::size(fieldLabels); ++row)
        fieldLabels[row]->setString(row < rows.size() ? rows[row] : "");

    // While a proof runs the status line belongs to it, and "Checking..." must not be overwritten
    // by a redraw.
    if (proof) return;
    const std::vector<RuleBreak>& rules = edit.Rules();
    // Shows the first broken rule and counts the others, so three breaks end in "(+2 more)". When
    // no rule is broken and the file already carries a proof, the status is left alone and the
    // verdict stays readable.
    if (!rules.empty()) ShowStatus(rules.front().text + (rules.size() > 1 ? " (+" + std::to_string(rules.size() - 1) + " more)" : ""));
    else if (!edit.File().proof) ShowStatus("Every rule holds: check it");
}

void EditorScene::ShowStatus(const std::string& text) {
    // Kept unwrapped because Save builds its message from it; only the label receives the line
    // breaks.
    status = text;
    std::string lines;
    for (const std::string& line : core::WrapText(text, kStatusWidth)) lines += (lines.empty() ? "" : "\n") + line;
    kept.statusLabel->setString(lines);
}

void EditorScene::Check() {
    if (proof) return;
    // The steppers and switches still work during a proof, so the level may change meanwhile. This
    // copy lets FinishProof record the verdict against the level that was actually checked.
    proven = edit.Level();
    proof = std::make_unique<LevelProof>(proven);
    path.clear();
    kept.pathNode = {};
    kept.progressFill->setScaleX(0);
    kept.progressFrame->setVisible(true);
    kept.progressFill->setVisible(true);
    ShowStatus("Checking...");
}

void EditorScene::FinishProof() {
    // Taken before the reset below, which destroys the proof. The reset also opens the scene to
    // editing input again.
    const std::optional<ProofVerdict> verdict = proof->Verdict();
    proof.reset();
    kept.progressFrame->setVisible(false);
    kept.progressFill->setVisible(false);
    // No verdict at all is treated like an unwinnable level: an empty proof is recorded and no
    // path is drawn.
    if (!verdict || !verdict->winnable) {
        edit.RecordProof(proven, std::nullopt);
        ShowStatus("No single shot wins this level");
        return;
    }
    edit.RecordProof(proven, verdict->Record());
    std::string text = "Winnable";
    // A moving level with a window of 1.25 degrees and slacks of 3 and 4 reads "Winnable, three
    // stars in 1.25 deg, timing -3/+4", followed by its difficulty.
    if (verdict->threeStars) {
        text += ", three stars in " + Degrees(verdict->threeStarWindow) + " deg";
        if (verdict->moving)
            text += ", timing -" + std::to_string(verdict->slackEarlier) + "/+" + std::to_string(verdict->slackLater);
        text += ": " + std::string(editor::DifficultyLabel(editor::DifficultyOfWindow(verdict->threeStarWindow)));
    } else {
        text += ", but no single shot takes three stars";
    }
    ShowStatus(text);
    // A verdict may come without a shot; then the text is all there is to show.
    if (!verdict->shot) return;
    ProofWorld world;
    // The winning shot is fired once more in a fresh world to collect the points of its flight in
    // `path`.
    world.Fire(proven, *verdict->shot, &path);
    ShotTrail* trail = ShotTrail::create();
    // AddPoint takes ownership and may delete the point at once, so each one is a separate heap
    // copy.
    for (const engine::Vec2& p : path) trail->AddPoint(new engine::Vec2(p));
    kept.pathNode = trail;
    addChild(trail, kPathZ);
}

bool EditorScene::Save() {
    // The name is picked at the first save and kept, so later saves from this scene go to the same
    // file.
    if (fileName.empty()) fileName = store.NewFileName(edit.File().name);
    const SaveFileWrite write = store.Save(fileName, edit.File());
    // The verdict shown stays, with the file's name after it.
    const std::string before = status.rfind("Saved as ", 0) == 0 ? "" : status + ". ";
    ShowStatus(write.written ? before + "Saved as " + fileName : "Not saved: " + write.failure);
    return write.written;
}

std::optional<PaletteKind> EditorScene::PaletteKindAt(engine::Vec2 at) const {
    const engine::Size slot = art::kEditorPaletteSlot.rect.size;
    for (std::size_t i = 0; i < editor::kPaletteKinds.size(); ++i) {
        const engine::Vec2 centre = SlotAt(i);
        // The test is as wide as the slot spacing, which leaves no gap between neighbours: slot 0
        // takes x from 232 to 304. On a shared edge the lower slot wins.
        if (std::abs(at.x - centre.x) <= kSlotStep / 2 && std::abs(at.y - centre.y) <= slot.height / 2)
            return editor::kPaletteKinds[i];
    }
    return std::nullopt;
}

bool EditorScene::OnAnyButton(engine::Vec2 at) const {
    for (const Button* button : allButtons) {
        if (!button->menu || !button->menu->isVisible()) continue;
        // The item's position is relative to its menu, so the two add up to the button's centre in
        // the layer.
        const engine::Vec2 centre = button->menu->getPosition() + button->item->getPosition();
        const engine::Size size = button->sprite->getContentSize();
        if (std::abs(at.x - centre.x) <= size.width / 2 && std::abs(at.y - centre.y) <= size.height / 2) return true;
    }
    return false;
}

// Tries the buttons first, then the palette, then the objects in the field. Only one drag runs at
// a time: dragTouch holds its finger's id, and other fingers are ignored until it is lifted.
void EditorScene::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (!IsReady() || touches.empty() || dragTouch || proof) return;
    const engine::Touch& touch = touches.front();
    if (OnAnyButton(touch.location)) return;
    if (const std::optional<PaletteKind> kind = PaletteKindAt(touch.location)) {
        edit.Add(*kind, touch.location);
        // Relies on Add leaving the new object selected; the same touch then drags it from the
        // palette into place.
        edit.BeginDrag(*edit.Selected(), false);
        dragTouch = touch.id;
        return;
    }
    const std::optional<std::size_t> hit = edit.ObjectAt(touch.location);
    // A touch on empty field passes no index and so clears the selection.
    edit.Select(hit);
    if (!hit) return;
    // The second argument says whether the touch took hold of the object's second end, so that the
    // right end follows the finger.
    edit.BeginDrag(*hit, edit.OnSecondEnd(*hit, touch.location));
    dragTouch = touch.id;
}

void EditorScene::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    for (const engine::Touch& touch : touches)
        if (dragTouch == touch.id) edit.DragTo(touch.location);
}

void EditorScene::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    for (const engine::Touch& touch : touches) {
        if (dragTouch != touch.id) continue;
        edit.EndDrag();
        // Frees the slot so that another touch can begin a drag.
        dragTouch.reset();
    }
}

void EditorScene::onKeyPressed(const engine::KeyPress& press) {
    if (!IsReady() || proof) return;
    const float step = press.shift ? kCoarseNudge : kFineNudge;
    switch (press.key) {
        case engine::Key::Left: edit.Nudge({-step, 0}); break;
        case engine::Key::Right: edit.Nudge({step, 0}); break;
        case engine::Key::Up: edit.Nudge({0, step}); break;
        case engine::Key::Down: edit.Nudge({0, -step}); break;
        case engine::Key::Delete: edit.Delete(); break;
        // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo.
        case engine::Key::Z:
            // Shift has to be tested first, since Ctrl+Shift+Z would also satisfy the plain Ctrl
            // test. Z without Ctrl does nothing.
            if (press.ctrl && press.shift) edit.Redo();
            else if (press.ctrl) edit.Undo();
            break;
        case engine::Key::Y:
            if (press.ctrl) edit.Redo();
            break;
        default: break;
    }
}

void EditorScene::onBackKey() { OnBack(nullptr); }

void EditorScene::OnUndo(engine::Ref*) { if (!proof) edit.Undo(); }
void EditorScene::OnRedo(engine::Ref*) { if (!proof) edit.Redo(); }
void EditorScene::OnDelete(engine::Ref*) { if (!proof) edit.Delete(); }
void EditorScene::OnDuplicate(engine::Ref*) { if (!proof) edit.Duplicate(); }
void EditorScene::OnCheck(engine::Ref*) { Check(); }
void EditorScene::OnSave(engine::Ref*) { Save(); }

// Clearing isReady makes a second press during the fade return at once, so the scene change is
// asked for only once. A running proof does not hold this back; onExit cancels it.
void EditorScene::OnBack(engine::Ref*) {
    if (!IsReady()) return;
    isReady = false;
    sound::PlayButtonSound();
    core::GoTo({core::SceneCode::MainMenu, core::SceneCode::Editor, std::nullopt}, core::kSceneFadeSeconds);
}
