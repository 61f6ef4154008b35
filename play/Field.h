#pragma once

#include <optional>

#include "engine/base/Held.h"
#include "core/draw/ShotTrail.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "play/FollowMarks.h"

namespace play {

// The stage the level is played on, the play scene's own (PlayScene.cpp, PlaySceneLevel.cpp,
// PlaySceneGuides.cpp), and what it keeps of a level across restarts: the last attempt's trail,
// the angle last fired, the level the opening line was shown for. Every node is held by a
// engine::Held, so assigning `{}` gives them all up. Anyone else reads it as a FieldView.
struct Field {
    engine::Held<engine::Sprite> background;
    engine::Held<engine::Sprite> light;
    // Background, light and ambient rings; the camera zooms it.
    engine::Held<engine::Node> backgroundRoot;
    // The level's bodies and hit marks.
    engine::Held<engine::SpriteBatch> objects;
    // The shot's dashed trail, from the level's build to its stop.
    engine::Held<ShotTrail> trail;
    // The attempt before, dimmed: the trail a firing or a restart takes off the live one, kept
    // until the next attempt has flown and gives up its own. Gone when another level is built.
    engine::Held<ShotTrail> lastTrail;
    int lastTrailLevel = -1;  // PlayScene::LevelKey of the level it was flown in
    // The level's hint, until the next build or the exit.
    engine::Held<engine::Sprite> hint;
    // The guard marks of the friendly ships and the teleporter twins' rings (PlaySceneGuides.cpp).
    FollowMarks marks;
    // The line that tells a level's rule as it opens, and the level it was last shown for.
    engine::Held<engine::LabelAtlas> openingLine;
    int openingLineLevel = -1;
    // The angle of the level's last aimed shot (degrees counter-clockwise from straight ahead)
    // and the level it was fired in: after a restart its faint ray shows it until the next
    // firing, and the first arrow press turns on from there.
    std::optional<double> lastFiredDegrees;
    int lastFiredLevel = -1;
    // Everything that moves with the camera: bodies, cannon, aim line, trails, bursts, texts.
    engine::Held<engine::Node> playField;
    // The head-up display's pictures, in one batch.
    engine::Held<engine::SpriteBatch> ui;
};






// The stage read only: what the play scene's Field() query hands out.
struct FieldView {
    const engine::Node* backgroundRoot;
    const engine::Sprite* light;
    const engine::Node* playField;
    const engine::SpriteBatch* objects;
    const ShotTrail* trail;
    const ShotTrail* lastTrail;
    const engine::Sprite* hint;
    const engine::LabelAtlas* openingLine;
    const FollowMarks& marks;
};

inline FieldView ViewOf(const Field& f) {
    return {f.backgroundRoot, f.light, f.playField, f.objects, f.trail, f.lastTrail, f.hint, f.openingLine, f.marks};
}

}  // namespace play
