/*
 * Carries out a script's editor commands on the running editor scene, which is looked up afresh
 * for each command. Adding, checking and saving each end with one more frame when they succeed, so
 * the game has run on before the next command. Failures come back as text.
 */
#include "app/host/ScriptEditor.h"

#include "editor/EditorScene.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Long enough for the fullest level's whole proof in a scripted run's frames.
constexpr long kMostProofFrames = 60L * 60 * 10;

// Only the running scene's direct children are searched; null when none of them is an editor.
EditorScene* RunningEditor() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* editor = dynamic_cast<EditorScene*>(child)) return editor;
    return nullptr;
}

}  // namespace

std::optional<std::string> CarryOutEditorCommand(const ScriptCommand& command, const std::function<bool()>& frame) {
    EditorScene* editor = RunningEditor();
    if (!editor) return "the level editor is not the running scene";
    switch (command.op) {
        case ScriptOp::EditorAdd: {
            const std::optional<editor::PaletteKind> kind = editor::PaletteKindNamed(command.kind);
            if (!kind) return "unknown kind of object '" + command.kind + "'";
            if (!editor->Edit().Add(*kind, {command.x, command.y}))
                return "the editor did not add the " + command.kind;
            frame();
            break;
        }
        case ScriptOp::EditorCheck:
            editor->Check();
            // The proof advances while frames pass, for at most 36000 of them. The loop can also
            // stop at that limit, so IsChecking is asked again afterwards. Only the end of the
            // proof is awaited; its verdict is not reported here.
            for (long i = 0; i < kMostProofFrames && editor->IsChecking(); ++i)
                if (!frame()) return "the game ended during the check";
            if (editor->IsChecking()) return "the check did not end";
            frame();
            break;
        case ScriptOp::EditorSave:
            if (!editor->Save()) return editor->StatusText();
            frame();
            break;
        default: break;
    }
    return std::nullopt;
}
