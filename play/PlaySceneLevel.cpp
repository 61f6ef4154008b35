#include "core/GameState.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/Simulation.h"
#include "core/PlayLayout.h"
#include "core/draw/ShotTrail.h"
#include "play/PlayScene.h"
#include "levels/LevelBuild.h"
#include "play/PlaySave.h"
#include "core/SceneNodes.h"
#include "core/Sound.h"

#include <mutex>

void PlayScene::BuildLevel(play::PlayedLevel level) {
    played = std::move(level);
    BuildPlayedLevel();
}

int PlayScene::LevelKey() const { return played.address ? played.address->Key() : kElsewhereKey; }

void PlayScene::KeepTrailAsLastAttempt() {
    // A trail of no dash (a restart before any shot flew) leaves the last attempt in view.
    if (!field.trail || field.trail->GetTrailPoints().size() < 2) return;
    field.lastTrail->TakePointsOf(*field.trail);
    field.lastTrailLevel = LevelKey();
}

void PlayScene::BuildPlayedLevel() {
    // The last attempt is only a guide in the level it was flown in.
    if (field.lastTrailLevel != LevelKey()) field.lastTrail->Clear();
    const LevelData& level = played.record;
    physics::Sim().NewWorld(level.losesWithoutProtected);
    field.trail = ShotTrail::create();
    field.trail->ScalePenWidth(core::Game().displayScale);
    field.playField->addChild(field.trail, layout::kZTrail);
    physics::Sim().messages.Open();
    if (level.hint) field.hint = levels::CreateLevelHint(*level.hint, field.ui->getTexture(), field.playField);
    levels::PlaceLevelObjects(level, field.objects, field.playField);
    BuildLevelGuides(level);
}

void PlayScene::StopLevel() {
    physics::Simulation& sim = physics::Sim();
    sim.StopLogicThread();
    sim.messages.HandOver();
    HandleMessages();
    sim.messages.Close();
    field.marks.Clear();
    if (field.trail) {
        KeepTrailAsLastAttempt();
        field.trail.Reset();
        // The flight sound ends with the level.
        sound::StopMusic();
    }
    sim.ReleaseWorld();
}

ShotSprite* PlayScene::FireShot(const engine::Vec2& from, b2Vec2 direction, bool isSteered) {
    physics::Simulation& sim = physics::Sim();
    // The outcome is decided by the step on the logic thread, so it is read under the world lock.
    std::lock_guard worldLock(sim.worldLock);
    if (!sim.world) return nullptr;
    ShotSprite* shot =
        sim.world->FireShot(field.objects, field.objects->getTexture(), from, direction, isSteered, play::SaveCannonTag());
    if (!shot) return nullptr;
    // The shot replaced is taken off the screen at once, its trail with it.
    HandleMessages();
    KeepTrailAsLastAttempt();
    if (field.trail) field.trail->Clear();
    effects.StartLaunch(aim.Cannon(), from);
    return shot;
}
