/*
 * Starts, moves and clears the pictures and sounds around a shot. Build comes first, because hits,
 * marks and texts are drawn into the nodes it stores. A shot then runs from StartLaunch through
 * MoveTrail to StopShotTrail, with bursts and marks added where it hits. Bursts remove themselves
 * when over, while marks and score texts stay in member lists until they are cleared or done. The
 * flight sound has its own state, a flag and a volume: StartFlightFade arms it and FadeFlightSound
 * lowers it frame by frame.
 */
#include "play/Effects.h"

#include "art/ArtRegions.h"
#include "art/Sounds.h"
#include "core/GameState.h"
#include "core/ParticleRecipes.h"
#include "core/PlayLayout.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/SpriteBatch.h"

namespace play {

namespace {
constexpr float kProtectedMarkScale = 0.5f;
// The trail effects point against the shot's flight; this offsets their emission angle.
constexpr float kTrailAngleOffset = 8.0f;

// Reset and stopped: nothing shows until a shot is fired.
void StopTrail(engine::ParticleSystem* trail) {
    // The reset also sets an emitter going, as StartBurst relies on, so the stop has to come
    // second or the trail would emit at rest.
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
    // No member keeps the burst, so its removal from the parent is left to the particle system
    // itself.
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, z);
    burst->resetSystem();
}

void MoveTrailEffect(engine::ParticleSystem* emitter, const engine::Vec2& at, float rotation) {
    if (!emitter) return;
    emitter->setPosition(at);
    // The rotation counts in the opposite sense to the emission angle, hence the minus: a shot
    // turned 30 degrees gives 8 - 30 = -22.
    emitter->setAngle(kTrailAngleOffset - rotation);
}
}  // namespace

void Effects::Build(engine::Node* screenNode, engine::Node* backgroundRoot, engine::Node* field,
                    engine::SpriteBatch* objectBatch) {
    screen = screenNode;
    playField = field;
    objects = objectBatch;
    ambient = particles::Create(particles::kAmbientRings);
    backgroundRoot->addChild(ambient, layout::kZAmbient);
    ambient->resetSystem();
    smoke = NewTrail(particles::kTrailSmoke, playField);
    glow = NewTrail(particles::kTrailGlow, playField);
}

void Effects::StartLaunch(engine::Sprite* cannon, const engine::Vec2& from) {
    const engine::Size size = cannon->getContentSize();
    // The burst is the cannon's child, so the point is in the cannon's own coordinates and turns
    // with it: a cannon of 100 by 40 gives (73, 20).
    StartBurst(particles::kBurstMuzzle, cannon, 1, {0.73f * size.width, size.height / 2});
    for (engine::ParticleSystem* effect : {smoke.get(), glow.get()}) {
        if (!effect) continue;
        effect->resetSystem();
        effect->setPosition(from);
    }
    // Drops a fade left over from the shot before, so that it cannot go on to lower or stop the
    // music started below.
    isFlightSoundFading = false;
    flightVolume = sound::kFlightVolume;
    sound::PlayEffect(art::kSoundFire);
    sound::PlayMusic(art::kMusicFlight);
    if (core::Game().soundOn) sound::SetMusicVolume(sound::kFlightVolume);
}

void Effects::MoveTrail(const engine::Vec2& at, float rotation) {
    MoveTrailEffect(smoke, at, rotation);
    MoveTrailEffect(glow, at, rotation);
}

void Effects::StopShotTrail() {
    for (engine::ParticleSystem* trail : {smoke.get(), glow.get()})
        if (trail) StopTrail(trail);
}

void Effects::StartHitBurst(const engine::Vec2& point, EffectKind kind) {
    switch (kind) {
        case EffectExplosion: StartBurst(particles::kBurstExplosion, playField, layout::kZHitBursts, point); break;
        case EffectTargetHit: StartBurst(particles::kBurstTargetHit, playField, layout::kZHitBursts, point); break;
        case EffectProtectedHit: StartBurst(particles::kBurstProtected, playField, layout::kZHitBursts, point); break;
        // Beside the star widget, in screen space: it does not follow the camera.
        case EffectThreeStars: StartBurst(particles::kBurstThreeStars, screen, layout::kZStarBurst, point); break;
        case EffectWeaponSwallowed: break;
    }
}

engine::ParticleSystem* Effects::NewCelebration() {
    engine::ParticleSystem* celebration = particles::Create(particles::kCelebration);
    celebration->setAutoRemoveOnFinish(true);
    celebration->resetSystem();
    return celebration;
}

void Effects::AddHitMark(const engine::Vec2& point, EffectKind kind, float angle) {
    // Marks are cut from the batch's own texture, because a sprite batch draws its children with
    // that one texture.
    engine::Texture* texture = objects->getTexture();
    engine::Sprite* mark = nullptr;
    switch (kind) {
        case EffectTargetHit: mark = engine::Sprite::createWithTexture(texture, art::kMarkHit.rect); break;
        case EffectProtectedHit:
            mark = engine::Sprite::createWithTexture(texture, art::kMarkHit.rect);
            mark->setScale(kProtectedMarkScale);
            break;
        case EffectWeaponSwallowed:
            mark = engine::Sprite::createWithTexture(texture, art::kMarkSwallowed.rect);
            mark->setRotation(angle);
            break;
        case EffectExplosion:
        // These kinds have no mark picture; the empty sprite keeps the pointer valid for the steps
        // after the switch.
        case EffectThreeStars: mark = engine::Sprite::create(); break;
    }
    mark->setPosition(point);
    objects->addChild(mark, 1);
    hitMarks.emplace_back() = mark;
}

void Effects::ClearHitMarks() { hitMarks.clear(); }

void Effects::ShowScoreText(const engine::Vec2& point, int value) {
    auto text = std::make_unique<ScoreText>();
    text->Show(point, playField, layout::kZScoreTexts, value);
    scoreTexts.push_back(std::move(text));
}

void Effects::ReleaseFinishedScoreTexts() {
    scoreTexts.remove_if([](const std::unique_ptr<ScoreText>& text) { return text->ReleaseIfDone(); });
}

void Effects::StartFlightFade() {
    isFlightSoundFading = true;
    flightVolume = sound::kFlightVolume;
}

void Effects::FadeFlightSound(float dt, bool shotInFlight) {
    // A flying shot or switched-off sound suspends the fade without cancelling it: flag and volume
    // keep their values and the fade resumes from there.
    if (!isFlightSoundFading || shotInFlight || !core::Game().soundOn) return;
    // From 0.65 to silence in one second.
    flightVolume -= sound::kFlightVolume * dt;
    // The volume returns to full here so that the last call below leaves the stopped music at
    // flight volume, not at zero or less. With frames of 0.4 s it runs 0.39, 0.13, then -0.13,
    // which ends the fade.
    if (flightVolume <= 0) {
        flightVolume = sound::kFlightVolume;
        isFlightSoundFading = false;
        sound::StopMusic();
    }
    sound::SetMusicVolume(flightVolume);
}

// Bursts already started are not tracked, so they play to their end after a reset.
void Effects::Reset() {
    ClearHitMarks();
    scoreTexts.clear();
    StopShotTrail();
    isFlightSoundFading = false;
    flightVolume = sound::kFlightVolume;
}

std::vector<const engine::Sprite*> Effects::HitMarks() const {
    std::vector<const engine::Sprite*> marks;
    for (const engine::Held<engine::Sprite>& mark : hitMarks) marks.push_back(mark.get());
    return marks;
}

std::vector<const engine::LabelAtlas*> Effects::ScoreTexts() const {
    std::vector<const engine::LabelAtlas*> texts;
    for (const std::unique_ptr<ScoreText>& text : scoreTexts) texts.push_back(text->GetLabel());
    return texts;
}

}  // namespace play
