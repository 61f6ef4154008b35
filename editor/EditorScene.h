#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Button.h"
#include "core/GameState.h"
#include "engine/base/Held.h"
#include "core/SceneFlow.h"
#include "editor/LevelEditor.h"
#include "editor/LevelStore.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelAtlas;
class Node;
class Scene;
class Sprite;
class Texture;
}  // namespace engine
class LevelProof;

// The level editor (scene code 12), from the main menu: the play field with the cannon, a palette
// of every kind along the bottom, the selected object's steppers and switches on the right, the
// broken rules marked on the objects that break them, and "Check", which proves the level in
// slices of each frame (never on another thread: the engine is the drawing's) and draws the
// recorded shot's path. "Save" writes it to the player's levels folder.
class EditorScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static EditorScene* create();
    EditorScene();
    ~EditorScene() override;

    bool init();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void onBackKey() override;
    void onKeyPressed(const engine::KeyPress& press) override;
    void onTouchesBegan(const std::vector<engine::Touch>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch>& touches) override;

    // The level as edited and its commands: the scene's buttons and script commands use them alike.
    editor::LevelEditor& Edit() { return edit; }
    const editor::LevelEditor& Edit() const { return edit; }
    // Starts the proof of the level as it stands (the Check button).
    void Check();
    bool IsChecking() const { return proof != nullptr; }
    // Writes the level to the levels folder; false with the reason shown when it cannot.
    bool Save();
    const std::string& FileName() const { return fileName; }
    const std::string& StatusText() const { return status; }
    // The path the recorded shot flies, once a proof found one.
    const std::vector<engine::Vec2>& ShotPath() const { return path; }

private:
    bool IsReady() const { return core::SceneTakesInput(isReady, core::SceneCode::Editor); }
    void BuildButtons();
    void BuildPalette();
    // Draws the level again when it changed: bodies, rings, marks, the steppers' values, the rules.
    void Redraw();
    void ShowStatus(const std::string& text);
    void FinishProof();
    std::optional<editor::PaletteKind> PaletteKindAt(engine::Vec2 at) const;
    bool OnAnyButton(engine::Vec2 at) const;

    void OnUndo(engine::Ref*);
    void OnRedo(engine::Ref*);
    void OnDelete(engine::Ref*);
    void OnDuplicate(engine::Ref*);
    void OnCheck(engine::Ref*);
    void OnSave(engine::Ref*);
    void OnBack(engine::Ref*);

    editor::LevelEditor edit;
    LevelStore store;
    std::string fileName;
    bool isReady = false;
    unsigned drawnRevision = ~0u;
    std::string status;

    std::unique_ptr<LevelProof> proof;
    LevelData proven;  // the level the running proof is about
    std::vector<engine::Vec2> path;

    engine::Texture* objects = nullptr;
    engine::Texture* editorAtlas = nullptr;
    // A touch that drags an object, or a new one from the palette.
    std::optional<int> dragTouch;

    Button undoButton, redoButton, deleteButton, duplicateButton, checkButton, saveButton, backButton;
    // The selected object's steppers (down, up) by field, and its switches.
    struct Stepper {
        editor::ObjectField field;
        Button down, up;
    };
    std::vector<std::unique_ptr<Stepper>> steppers;
    Button lawSwitch, orbitSwitch, directionSwitch, centreSwitch;
    std::vector<Button*> allButtons;
    // One line of the selected object's fields beside each row of steppers and switches.
    engine::Held<engine::LabelAtlas> fieldLabels[7];

    struct Kept {
        engine::Held<engine::Node> field;       // rebuilt on every change
        engine::Held<engine::Node> pathNode;
        engine::Held<engine::LabelAtlas> statusLabel;
        engine::Held<engine::Sprite> progressFrame;
        engine::Held<engine::Sprite> progressFill;
    } kept;
};
