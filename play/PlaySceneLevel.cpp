#include "core/GameState.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/Simulation.h"
#include "core/PlayLayout.h"
#include "core/draw/ShotTrail.h"
#include "play/PlayScene.h"
#include "levels/LevelBuild.h"
#include "levels/LevelCatalogue.h"
#include "play/PlaySave.h"
#include "core/SceneNodes.h"
#include "core/Sound.h"

#include <mutex>

void PlayScene::BuildCurrentLevel() {
    // The last attempt is only a guide in the level it was flown in.
    if (field.lastTrailLevel != CurrentLevelKey()) field.lastTrail->Clear();
    if (const LevelData* level = levels::FindLevel(core::Game().chapter, core::Game().level)) BuildLevel(*level);
}

int PlayScene::CurrentLevelKey() { return core::Game().chapter * core::kLevelsPerChapter + core::Game().level; }

void PlayScene::KeepTrailAsLastAttempt() {
    // A trail of no dash (a restart before any shot flew) leaves the last attempt in view.
    if (!field.trail || field.trail->GetTrailPoints().size() < 2) return;
    field.lastTrail->TakePointsOf(*field.trail);
    field.lastTrailLevel = CurrentLevelKey();
}

void PlayScene::BuildLevel(const LevelData& level) {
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
    StartLaunchEffects(from);
    return shot;
}
