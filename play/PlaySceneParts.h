#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "core/Button.h"
#include "core/Held.h"
#include "core/PlayLayout.h"
#include "core/Sound.h"
#include "core/draw/AimLine.h"
#include "core/draw/PanelVeil.h"
#include "core/draw/ShotTrail.h"
#include "engine/action/Animation.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "play/Camera.h"
#include "play/FollowMarks.h"
#include "play/ScoreText.h"
#include "play/StarWidget.h"
#include "play/SteeringWheel.h"

// The play scene's state, one part per concern and per source file. The scene owns every part;
// anyone else (tests, the level checker, the benchmarks, the state dump) reads them through the
// scene's const accessors and changes them only through its commands. Every node a part keeps is
// held by a core::Held, so assigning the part `{}` gives them all up.
namespace play {

// The stage the level is played on (PlayScene.cpp, PlaySceneLevel.cpp).
struct Field {
    core::Held<engine::Sprite> background;
    core::Held<engine::Sprite> light;
    // Background, light and ambient rings; the camera zooms it.
    core::Held<engine::Node> backgroundRoot;
    // The level's bodies and hit marks.
    core::Held<engine::SpriteBatch> objects;
    // The shot's dashed trail, from the level's build to its stop.
    core::Held<ShotTrail> trail;
    // The attempt before, dimmed: the trail a firing or a restart takes off the live one, kept
    // until the next attempt has flown and gives up its own. Gone when another level is built.
    core::Held<ShotTrail> lastTrail;
    int lastTrailLevel = -1;  // PlayScene::CurrentLevelKey of the level it was flown in
    // The level's hint, until the next build or the exit.
    core::Held<engine::Sprite> hint;
    // The guard marks of the friendly ships and the teleporter twins' rings (PlaySceneGuides.cpp).
    FollowMarks marks;
    // The line that tells a level's rule as it opens, and the level it was last shown for.
    core::Held<engine::LabelAtlas> openingLine;
    int openingLineLevel = -1;
    // The angle of the level's last aimed shot (degrees counter-clockwise from straight ahead)
    // and the level it was fired in: after a restart its faint ray shows it until the next
    // firing, and the first arrow press turns on from there.
    std::optional<double> lastFiredDegrees;
    int lastFiredLevel = -1;
    // Everything that moves with the camera: bodies, cannon, aim line, trails, bursts, texts.
    core::Held<engine::Node> playField;
    // The head-up display's pictures, in one batch.
    core::Held<engine::SpriteBatch> ui;
};






}  // namespace play
