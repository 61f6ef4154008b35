/*
 * Runs the scene's particles, hit marks, floating score texts and the fading flight music. Bursts
 * are made for one use and remove themselves, while the two trails are made once and restarted at
 * each launch. Marks and texts are kept in lists until they are cleared or, for texts, done.
 * StartAmbientAndTrails comes first, as it makes the trails that the launch and stop methods
 * reuse.
 */
#include <memory>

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
    // resetSystem also sets the emitter going, as StartBurst relies on, so the stop has to come
    // second.
    trail->resetSystem();
    trail->stopSystem();
}

engine::ParticleSystem* NewTrail(const particles::ParticleRecipe& recipe, engine::Node* field) {
    engine::ParticleSystem* trail = particles::Create(recipe);
    field->addChild(trail, layout::kZTrailEmitters);
    StopTrail(trail);
    return trail;
}

// A burst that starts at once and removes itself when it is over.
void StartBurst(const particles::ParticleRecipe& recipe, engine::Node* parent, int z, engine::Vec2 at) {
    engine::ParticleSystem* burst = particles::Create(recipe);
    burst->setPosition(at);
    // The burst is not kept anywhere in the scene's state, so nothing else would take it away.
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, z);
    burst->resetSystem();
}
}  // namespace

void PlayScene::StartLaunchEffects(const engine::Vec2& from) {
    StartMuzzleBurst();
    for (engine::ParticleSystem* effect : {effects.smoke.get(), effects.glow.get()}) {
        if (!effect) continue;
        effect->resetSystem();
        effect->setPosition(from);
    }
    // A fade left from the last shot is called off and the volume put back to full, or the new
    // shot's music would start half faded and keep sinking.
    effects.isFlightSoundFading = false;
    effects.flightVolume = sound::kFlightVolume;
    sound::PlayEffect(art::kSoundFire);
    sound::PlayMusic(art::kMusicFlight);
    if (core::Game().soundOn) sound::SetMusicVolume(sound::kFlightVolume);
}

void PlayScene::StartAmbientAndTrails() {
    effects.ambient = particles::Create(particles::kAmbientRings);
    field.backgroundRoot->addChild(effects.ambient, layout::kZAmbient);
    effects.ambient->resetSystem();
    effects.smoke = NewTrail(particles::kTrailSmoke, field.playField);
    effects.glow = NewTrail(particles::kTrailGlow, field.playField);
}

void PlayScene::StopShotTrail() {
    for (engine::ParticleSystem* trail : {effects.smoke.get(), effects.glow.get()})
        if (trail) StopTrail(trail);
}

void PlayScene::StartHitBurst(const engine::Vec2& point, int kind) {
    switch (kind) {
        case play::EffectExplosion: StartBurst(particles::kBurstExplosion, field.playField, layout::kZHitBursts, point); break;
        case play::EffectTargetHit: StartBurst(particles::kBurstTargetHit, field.playField, layout::kZHitBursts, point); break;
        case play::EffectProtectedHit: StartBurst(particles::kBurstProtected, field.playField, layout::kZHitBursts, point); break;
        // Beside the star widget, in screen space: it does not follow the camera.
        case play::EffectThreeStars: StartBurst(particles::kBurstThreeStars, this, layout::kZStarBurst, point); break;
        // Other kinds give no burst; EffectWeaponSwallowed, for one, leaves only a mark.
        default: break;
    }
}

void PlayScene::StartMuzzleBurst() {
    const engine::Size size = aim.cannon->getContentSize();
    // The burst is a child of the cannon and so turns with it. Its point lies 73 % along the width
    // at half height: a cannon of 100 by 40 puts it at (73, 20).
    StartBurst(particles::kBurstMuzzle, aim.cannon, 1, {0.73f * size.width, size.height / 2});
}

engine::ParticleSystem* PlayScene::NewCelebration() {
    engine::ParticleSystem* celebration = particles::Create(particles::kCelebration);
    celebration->setAutoRemoveOnFinish(true);
    // Already running when returned, but with neither parent nor position: the caller has to add
    // it to a node and place it.
    celebration->resetSystem();
    return celebration;
}

void PlayScene::AddHitMark(const engine::Vec2& point, int kind, float angle) {
    // The mark is cut from the batch's own texture, since it becomes a child of that batch.
    engine::Texture* texture = field.objects->getTexture();
    engine::Sprite* mark = nullptr;
    switch (kind) {
        case play::EffectTargetHit: mark = engine::Sprite::createWithTexture(texture, art::kMarkHit.rect); break;
        case play::EffectProtectedHit:
            mark = engine::Sprite::createWithTexture(texture, art::kMarkHit.rect);
            mark->setScale(kProtectedMarkScale);
            break;
        case play::EffectWeaponSwallowed:
            mark = engine::Sprite::createWithTexture(texture, art::kMarkSwallowed.rect);
            // Only this kind uses the angle; for the others it is ignored.
            mark->setRotation(angle);
            break;
        // A kind without a picture gets an empty sprite, so the lines below have a node to place
        // and keep.
        default: mark = engine::Sprite::create(); break;
    }
    mark->setPosition(point);
    field.objects->addChild(mark, 1);
    effects.hitMarks.emplace_back() = mark;
}

void PlayScene::ClearHitMarks() {
    effects.hitMarks.clear();
}

void PlayScene::ShowScoreText(const engine::Vec2& point, int value) {
    auto text = std::make_unique<ScoreText>();
    text->Show(point, field.playField, layout::kZScoreTexts, value);
    // The list owns the text from here on; ReleaseFinishedScoreTexts or ClearScoreTexts destroys
    // it.
    effects.scoreTexts.push_back(std::move(text));
}

void PlayScene::ReleaseFinishedScoreTexts() {
    // Erasing an entry destroys its text, so one stays until its ReleaseIfDone returns true.
    effects.scoreTexts.remove_if([](const std::unique_ptr<ScoreText>& text) { return text->ReleaseIfDone(); });
}

void PlayScene::ClearScoreTexts() {
    effects.scoreTexts.clear();
}

void PlayScene::FadeFlightSound(float dt) {
    // With a new shot in flight or the sound off, the fade waits and keeps its volume.
    if (!effects.isFlightSoundFading || physics::Sim().ShotInFlight() != nullptr || !core::Game().soundOn) return;
    // From 0.65 to silence in one second.
    effects.flightVolume -= sound::kFlightVolume * dt;
    // A step can overshoot zero, so the test is not for equality: 0.01 less a step of 0.02 ends
    // the fade too.
    if (effects.flightVolume <= 0) {
        effects.flightVolume = sound::kFlightVolume;
        effects.isFlightSoundFading = false;
        sound::StopMusic();
    }
    // When the fade has just ended this sets the full flight volume again, after the stop, so the
    // music volume is not left near zero.
    sound::SetMusicVolume(effects.flightVolume);
}
