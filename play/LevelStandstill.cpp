/*
 * Pauses and resumes the scheduler and action targets of the nodes below a scene. Hold and Release
 * walk the same tree and share one flag, so a Release without a Hold does nothing. Holds are not
 * counted: one Release ends several.
 */
#include "play/LevelStandstill.h"

#include <algorithm>

#include "engine/platform/ActionManager.h"
#include "engine/platform/Director.h"
#include "engine/platform/Scheduler.h"
#include "engine/scene/Node.h"

namespace {

// Visits a node before its children and never the parent passed in, which is why the scene's own
// update keeps running.
template <class Visit>
void ForEachBelow(engine::Node* parent, std::initializer_list<const engine::Node*> skipped, Visit visit) {
    for (engine::Node* child : parent->getChildren()) {
        // Skipping here also leaves out the whole subtree.
        if (std::find(skipped.begin(), skipped.end(), child) != skipped.end()) continue;
        visit(child);
        ForEachBelow(child, skipped, visit);
    }
}

}  // namespace

void LevelStandstill::Hold(engine::Node* scene, std::initializer_list<const engine::Node*> keepMoving) {
    engine::Director& director = engine::Director::instance();
    ForEachBelow(scene, keepMoving, [&director](engine::Node* node) {
        // Only this node is passed over; the walk still goes on to its children.
        if (!node->isRunning()) return;
        director.getScheduler().pauseTarget(node);
        director.getActionManager().pauseTarget(node);
    });
    held = true;
}

void LevelStandstill::Release(engine::Node* scene) {
    if (!held) return;
    held = false;
    engine::Director& director = engine::Director::instance();
    // Nothing is skipped, so running nodes are resumed whether Hold had paused them or not.
    ForEachBelow(scene, {}, [&director](engine::Node* node) {
        if (!node->isRunning()) return;
        director.getScheduler().resumeTarget(node);
        director.getActionManager().resumeTarget(node);
    });
}
