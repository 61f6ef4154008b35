/*
 * Turns what the physics world reports into moving sprites, effects, sounds, score and the level's
 * outcome. HandleMessages drains the world's queue and HandleMessage picks the reaction by type. A
 * message is one loose record: whether x, y, z and object hold a position, a speed, an angle or
 * points depends on its type, so each handler must read the fields as that type uses them. Removal
 * gives up the scene's hold on a sprite, so no later message may name the same object.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "art/Sounds.h"
#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "core/Sound.h"
#include "core/draw/RangeCircle.h"
#include "core/draw/ShotTrail.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ParticleSystem.h"
#include "physics/GravitySource.h"
#include "physics/MovingBodies.h"
#include "physics/ObjectKinds.h"
#include "physics/Simulation.h"
#include "play/EffectKinds.h"
#include "play/KnockSoundLimiter.h"
#include "play/PlayScene.h"
#include "progress/ScoreRules.h"

// The scene side of the message queue: what the play scene shows and plays for each thing that
// happened in the world. Main thread only.

namespace {

// How the flight music swells with speed beyond the launch speed.
constexpr float kLaunchSpeed = 24.11f;
constexpr float kSpeedForFullSwell = 70.0f;
// The pulse of a teleporter end or a black hole.
constexpr float kPulseTime = 0.18f;
constexpr float kPulseScale = 1.3f;
// Scoring: the random bonus and how far above the hit its text shows.
constexpr long kBonusRange = 200;
constexpr float kScoreTextRise = 10.0f;

// Here m.x is a speed, not a coordinate. Up to kLaunchSpeed the music stays at kFlightVolume;
// above it the excess over 70 is added, capped at 1. At 59.11 the excess is 35, so the volume
// rises by 0.5.
void OnShotSpeed(const WorldMessage& m) {
    if (!core::Game().soundOn) return;
    const float swell = (m.x - kLaunchSpeed) / kSpeedForFullSwell + sound::kFlightVolume;
    sound::SetMusicVolume(m.x > kLaunchSpeed ? std::min(1.0f, swell) : sound::kFlightVolume);
}

// The species is checked before the cast because only a gravity source has damage to show. The
// sound plays either way.
void OnPlanetDamaged(const WorldMessage& m) {
    auto* sprite = static_cast<BodySprite*>(m.object);
    if (physics::IsGravitySource(sprite->GetSpecies())) static_cast<GravitySource*>(sprite)->ShowDamage();
    sound::PlayEffect(art::kSoundPlanetDamaged);
}

// Grows to 1.3 times in 0.18 s and shrinks back in another 0.18 s. The second step aims at scale
// 1.0 itself, so the sprite ends at that size whatever it started from.
void OnPulse(const WorldMessage& m) {
    using namespace engine;
    auto* sprite = static_cast<BodySprite*>(m.object);
    sprite->runAction(Sequence::create({ScaleTo::create(kPulseTime, kPulseScale), ScaleTo::create(kPulseTime, 1.0f)}));
}

}  // namespace

void PlayScene::HandleMessages() {
    physics::Sim().messages.Drain([this](const WorldMessage& m) { HandleMessage(m); });
}

void PlayScene::OnShotOrBodyMoved(const WorldMessage& m) {
    auto* sprite = static_cast<BodySprite*>(m.object);
    const engine::Vec2 at(m.x, m.y);
    if (sprite->GetSpecies() == physics::Species::Shot) {
        auto* shot = static_cast<ShotSprite*>(sprite);
        effects.MoveTrail(at, m.z);
        // The wheel's velocity is passed to the shot with each position message, so steering
        // follows the pace of these messages.
        if (shot->IsSteered()) shot->SetSteeredVelocity(aim.Wheel().GetVelocity());
        // There may be no live trail, hence the test. The new point goes in before the break, so
        // the gap falls after the place the shot has just reached.
        if (field.trail) {
            field.trail->AddPoint(new engine::Vec2(at));
            if (!shot->CanTeleport()) field.trail->BreakAtTeleport();
        }
    } else if (sprite->GetSpecies() == physics::Species::BlackHole) {
        static_cast<OrbitingBody*>(sprite)->PlaceBlackHoleEffect();
    }
    sprite->setPosition(at);
    sprite->setRotation(m.z);
}

void PlayScene::OnBodyRemoved(const WorldMessage& m) {
    auto* sprite = static_cast<BodySprite*>(m.object);
    if (sprite->GetSpecies() == physics::Species::Shot) {
        // The message decides whether the music stops; the smoke trail stops for a removed shot in
        // both cases.
        if (m.sound == physics::MessageSound::Heard) sound::StopMusic();
        StopShotTrail();
        if (static_cast<ShotSprite*>(sprite)->IsSteered()) aim.Wheel().SetVisible(false);
    }
    // The sprite leaves its parent first, and the release then gives up the reference that kept it
    // alive through this handler. Nothing may touch it after that, so the species and steering
    // checks come earlier.
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
}

// Negative points add the penalty sound but otherwise take the same path as a gain: floating text,
// then score.
void PlayScene::AddPoints(const engine::Vec2& at, int points) {
    if (points < 0) sound::PlayEffect(art::kSoundPenalty);
    effects.ShowScoreText(engine::Vec2(at.x, at.y + kScoreTextRise), points);

    // Must come before the star checks below, which read the count this call brings up to date.
    // With two stars the loop plays sounds 0 and 1; with three it plays 0 to 2, and the extra
    // sound and burst follow on each further score message too.
    hud.AddToScore(points);

    // Every score message plays the sound of each threshold the score has reached.
    for (int lit = 0; lit < hud.Stars(); ++lit) sound::PlayEffect(art::kSoundStar[lit]);
    if (hud.Stars() == 3) {
        sound::PlayEffect(art::kSoundScoreExtra);
        StartHitBurst(layout::kStarBurstPos, play::EffectThreeStars);
    }
}

void PlayScene::SetScore(int score) { hud.SetScore(score); }

void PlayScene::DecideLevel(bool won) { summary.Decide(won); }

void PlayScene::HandleMessage(const WorldMessage& m) {
    const engine::Vec2 at(m.x, m.y);
    switch (m.type) {
        case physics::MessageType::Position: OnShotOrBodyMoved(m); break;
        case physics::MessageType::ShotSpeed: OnShotSpeed(m); break;
        case physics::MessageType::Remove: OnBodyRemoved(m); break;
        case physics::MessageType::MoveCircle: static_cast<RangeCircle*>(m.object)->SetCentre(at); break;
        case physics::MessageType::PlanetDamaged: OnPlanetDamaged(m); break;
        case physics::MessageType::Explosion:
            // Only the sound depends on the Heard flag; the burst shows for every explosion.
            if (m.sound == physics::MessageSound::Heard) sound::PlayEffect(art::kSoundExplosion);
            StartHitBurst(at, play::EffectExplosion);
            break;
        case physics::MessageType::TargetHit:
            StartHitBurst(at, play::EffectTargetHit);
            AddHitMark(at, play::EffectTargetHit, 0);
            break;
        case physics::MessageType::ProtectedHit:
            StartHitBurst(at, play::EffectProtectedHit);
            AddHitMark(at, play::EffectProtectedHit, 0);
            break;
        // Unlike the two hits above, this mark is turned by the angle carried in m.z and has no
        // burst.
        case physics::MessageType::WeaponSwallowed: AddHitMark(at, play::EffectWeaponSwallowed, m.z); break;
        case physics::MessageType::Pulse: OnPulse(m); break;
        case physics::MessageType::Teleported:
            if (field.trail) field.trail->BreakAtTeleport();
            break;
        // The points travel in m.z, cut to a whole number, and the bonus adds 0 to 199. A message
        // of 1000 therefore scores between 1000 and 1199.
        case physics::MessageType::Score: AddPoints(at, static_cast<int>(m.z) + static_cast<int>(lrand48() % kBonusRange)); break;
        case physics::MessageType::Swallowed: sound::PlayEffect(art::kSoundSwallowed); break;
        // Each knock asks the shared limiter first, which decides whether this one is heard.
        case physics::MessageType::WeaponKnock:
            if (KnockSoundLimiter::Shared().ShouldPlay()) sound::PlayEffect(art::kSoundWeaponKnock);
            break;
        case physics::MessageType::ShotLeftField: effects.StartFlightFade(); break;
        case physics::MessageType::LevelLost: DecideLevel(false); break;
        case physics::MessageType::LevelWon: DecideLevel(true); break;
        default: break;  // no such message: it is simply forgotten
    }
}
