#include "core/GameState.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/World.h"
#include "play/ScoreText.h"
#include "play/PlayScene.h"
#include "play/EffectKinds.h"
#include "core/ParticleRecipes.h"
#include "core/Sound.h"
#include "core/PlayLayout.h"
#include "art/ArtRegions.h"

namespace {
constexpr float kProtectedMarkScale = 0.5f;

// Reset and stopped: nothing shows until a shot is fired.
void StopTrail(engine::ParticleSystem* trail) {
    trail->resetSystem();
    trail->stopSystem();
}

engine::ParticleSystem* NewTrail(const play::ParticleRecipe& recipe, engine::Node* field) {
    engine::ParticleSystem* trail = play::EX_CreateParticles(recipe);
    trail->retain();
    field->addChild(trail, play::kZTrailEmitters);
    StopTrail(trail);
    return trail;
}

// A burst that starts at once and removes itself when it is over.
void StartBurst(const play::ParticleRecipe& recipe, engine::Node* parent, int z, engine::Vec2 at) {
    engine::ParticleSystem* burst = play::EX_CreateParticles(recipe);
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, z);
    burst->resetSystem();
}
}  // namespace

void CGame::init_Emitter() {
    ambientEmitter = play::EX_CreateParticles(play::kAmbientRings);
    ambientEmitter->retain();
    backgroundRoot->addChild(ambientEmitter, play::kZAmbient);
    ambientEmitter->resetSystem();
    smokeEmitter = NewTrail(play::kTrailSmoke, playField);
    glowEmitter = NewTrail(play::kTrailGlow, playField);
}

void CGame::StopShotTrail() {
    for (engine::ParticleSystem* trail : {smokeEmitter, glowEmitter})
        if (trail) StopTrail(trail);
}

void CGame::NewPlayEmitterToHit(const engine::Vec2& point, int kind) {
    switch (kind) {
        case EX_EffectExplosion: StartBurst(play::kBurstExplosion, playField, play::kZHitBursts, point); break;
        case EX_EffectTargetHit: StartBurst(play::kBurstTargetHit, playField, play::kZHitBursts, point); break;
        case EX_EffectProtectedHit: StartBurst(play::kBurstProtected, playField, play::kZHitBursts, point); break;
        // Beside the star widget, in screen space: it does not follow the camera.
        case EX_EffectThreeStars: StartBurst(play::kBurstThreeStars, this, play::kZStarBurst, point); break;
        default: break;
    }
}

void CGame::NewEmitter_Emission() {
    const engine::Size size = cannon->getContentSize();
    StartBurst(play::kBurstMuzzle, cannon, 1, {0.73f * size.width, size.height / 2});
}

engine::ParticleSystem* CGame::createEF() {
    engine::ParticleSystem* celebration = play::EX_CreateParticles(play::kCelebration);
    celebration->setAutoRemoveOnFinish(true);
    celebration->resetSystem();
    return celebration;
}

void CGame::NewShowGhost(const engine::Vec2& point, int kind, float angle) {
    engine::Texture* texture = objectBatch->getTexture();
    engine::Sprite* mark = nullptr;
    switch (kind) {
        case EX_EffectTargetHit: mark = engine::Sprite::createWithTexture(texture, art::kMarkHit.rect); break;
        case EX_EffectProtectedHit:
            mark = engine::Sprite::createWithTexture(texture, art::kMarkHit.rect);
            mark->setScale(kProtectedMarkScale);
            break;
        case EX_EffectWeaponSwallowed:
            mark = engine::Sprite::createWithTexture(texture, art::kMarkSwallowed.rect);
            mark->setRotation(angle);
            break;
        default: mark = engine::Sprite::create(); break;
    }
    mark->retain();
    mark->setPosition(point);
    objectBatch->addChild(mark, 1);
    ghostList.push_back(mark);
}

void CGame::FreeShowGhost() {
    for (engine::Sprite* mark : ghostList) {
        mark->removeFromParentAndCleanup(true);
        mark->release();
    }
    ghostList.clear();
}

void CGame::NewShowComText(const engine::Vec2& point, int value) {
    CComText* text = new CComText();
    text->VOKShow(point, playField, play::kZScoreTexts, value);
    comTextList.push_back(text);
}

void CGame::IF_FreeComText() {
    comTextList.remove_if([](CComText* text) {
        if (!text->IF_Free()) return false;
        delete text;
        return true;
    });
}

void CGame::FreeComText() {
    for (CComText* text : comTextList) delete text;
    comTextList.clear();
}

void CGame::GraduallyMusic(float dt) {
    if (!isFlightSoundFading || CVOKGame::staticP_MyBox.load() != nullptr || !EX_Music_B) return;
    // From 0.65 to silence in one second.
    flightVolume -= play::kFlightVolume * dt;
    if (flightVolume <= 0) {
        flightVolume = play::kFlightVolume;
        isFlightSoundFading = false;
        play::StopMusic();
    }
    play::SetMusicVolume(flightVolume);
}
