#include "art/Sounds.h"
#include "core/GameState.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/Simulation.h"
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

engine::ParticleSystem* NewTrail(const particles::ParticleRecipe& recipe, engine::Node* field) {
    engine::ParticleSystem* trail = particles::Create(recipe);
    trail->retain();
    field->addChild(trail, layout::kZTrailEmitters);
    StopTrail(trail);
    return trail;
}

// A burst that starts at once and removes itself when it is over.
void StartBurst(const particles::ParticleRecipe& recipe, engine::Node* parent, int z, engine::Vec2 at) {
    engine::ParticleSystem* burst = particles::Create(recipe);
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, z);
    burst->resetSystem();
}
}  // namespace

void PlayScene::StartLaunchEffects(const engine::Vec2& from) {
    StartMuzzleBurst();
    for (engine::ParticleSystem* effect : {smokeEmitter, glowEmitter}) {
        if (!effect) continue;
        effect->resetSystem();
        effect->setPosition(from);
    }
    isFlightSoundFading = false;
    flightVolume = sound::kFlightVolume;
    sound::PlayEffect(art::kSoundFire);
    sound::PlayMusic(art::kMusicFlight);
    if (core::Game().soundOn) sound::SetMusicVolume(sound::kFlightVolume);
}

void PlayScene::StartAmbientAndTrails() {
    ambientEmitter = particles::Create(particles::kAmbientRings);
    ambientEmitter->retain();
    backgroundRoot->addChild(ambientEmitter, layout::kZAmbient);
    ambientEmitter->resetSystem();
    smokeEmitter = NewTrail(particles::kTrailSmoke, playField);
    glowEmitter = NewTrail(particles::kTrailGlow, playField);
}

void PlayScene::StopShotTrail() {
    for (engine::ParticleSystem* trail : {smokeEmitter, glowEmitter})
        if (trail) StopTrail(trail);
}

void PlayScene::StartHitBurst(const engine::Vec2& point, int kind) {
    switch (kind) {
        case play::EffectExplosion: StartBurst(particles::kBurstExplosion, playField, layout::kZHitBursts, point); break;
        case play::EffectTargetHit: StartBurst(particles::kBurstTargetHit, playField, layout::kZHitBursts, point); break;
        case play::EffectProtectedHit: StartBurst(particles::kBurstProtected, playField, layout::kZHitBursts, point); break;
        // Beside the star widget, in screen space: it does not follow the camera.
        case play::EffectThreeStars: StartBurst(particles::kBurstThreeStars, this, layout::kZStarBurst, point); break;
        default: break;
    }
}

void PlayScene::StartMuzzleBurst() {
    const engine::Size size = cannon->getContentSize();
    StartBurst(particles::kBurstMuzzle, cannon, 1, {0.73f * size.width, size.height / 2});
}

engine::ParticleSystem* PlayScene::NewCelebration() {
    engine::ParticleSystem* celebration = particles::Create(particles::kCelebration);
    celebration->setAutoRemoveOnFinish(true);
    celebration->resetSystem();
    return celebration;
}

void PlayScene::AddHitMark(const engine::Vec2& point, int kind, float angle) {
    engine::Texture* texture = objectBatch->getTexture();
    engine::Sprite* mark = nullptr;
    switch (kind) {
        case play::EffectTargetHit: mark = engine::Sprite::createWithTexture(texture, art::kMarkHit.rect); break;
        case play::EffectProtectedHit:
            mark = engine::Sprite::createWithTexture(texture, art::kMarkHit.rect);
            mark->setScale(kProtectedMarkScale);
            break;
        case play::EffectWeaponSwallowed:
            mark = engine::Sprite::createWithTexture(texture, art::kMarkSwallowed.rect);
            mark->setRotation(angle);
            break;
        default: mark = engine::Sprite::create(); break;
    }
    mark->retain();
    mark->setPosition(point);
    objectBatch->addChild(mark, 1);
    hitMarks.push_back(mark);
}

void PlayScene::ClearHitMarks() {
    for (engine::Sprite* mark : hitMarks) {
        mark->removeFromParentAndCleanup(true);
        mark->release();
    }
    hitMarks.clear();
}

void PlayScene::ShowScoreText(const engine::Vec2& point, int value) {
    ScoreText* text = new ScoreText();
    text->Show(point, playField, layout::kZScoreTexts, value);
    scoreTexts.push_back(text);
}

void PlayScene::ReleaseFinishedScoreTexts() {
    scoreTexts.remove_if([](ScoreText* text) {
        if (!text->ReleaseIfDone()) return false;
        delete text;
        return true;
    });
}

void PlayScene::ClearScoreTexts() {
    for (ScoreText* text : scoreTexts) delete text;
    scoreTexts.clear();
}

void PlayScene::FadeFlightSound(float dt) {
    if (!isFlightSoundFading || physics::Sim().ShotInFlight() != nullptr || !core::Game().soundOn) return;
    // From 0.65 to silence in one second.
    flightVolume -= sound::kFlightVolume * dt;
    if (flightVolume <= 0) {
        flightVolume = sound::kFlightVolume;
        isFlightSoundFading = false;
        sound::StopMusic();
    }
    sound::SetMusicVolume(flightVolume);
}
