#pragma once

#include <initializer_list>

namespace engine {
class Node;
}  // namespace engine

// Holds a level still behind its pause menu or summary: every node of the scene except the
// panel's own stops its actions and per-frame update, so that nothing under the panel changes,
// the director finds each frame the same as the last and draws none of them, and the level goes
// on exactly where it stood when the panel closes. The scene's own update is left running (the
// pause and the summary rule what it does).
class LevelStandstill {
public:
    // Stops every running node below `scene` but those in `keepMoving` and their subtrees.
    void Hold(engine::Node* scene, std::initializer_list<const engine::Node*> keepMoving);
    // Lets every running node below `scene` move again (nodes that left meanwhile are gone).
    void Release(engine::Node* scene);

private:
    bool held = false;
};
