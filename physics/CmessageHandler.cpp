/*
 * Drains the queued world messages into the play scene. CG_SceneHandleMSG walks the list in order
 * under its lock, Handle picks a case by the record's type, and the helpers move sprites, play
 * sounds, start effects and update the score. The number fields change meaning with the type: x
 * can be a place or a speed, z a rotation, a point value or a sound switch. The object pointer is
 * untyped and cast unchecked, so type and object must agree.
 */
#include <cstdio>
#include <cstdlib>

#include "app/Globals.h"
#include "art/Sounds.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ParticleSystem.h"
#include "physics/CSpriteDelivery.h"
#include "physics/CSpriteRadian.h"
#include "physics/CVOKGame.h"
#include "physics/Cmessage.h"
#include "physics/KnockSoundLimiter.h"
#include "physics/ObjectKinds.h"
#include "play/CGame.h"
#include "play/EffectKinds.h"
#include "play/PlayAudio.h"
#include "play/PlayLayout.h"
#include "play/ScoreRules.h"
#include "play/draw/CDrawPath.h"
#include "play/draw/MYDrawCircle.h"

// The scene side of the message queue: what the play scene shows and plays for each thing that
// happened in the world. Main thread only.

namespace {

// How the flight music swells with speed beyond the launch speed.
constexpr float kLaunchSpeed = 24.11f;
// Speed above launch that adds a full 1.0 to the volume; 35 above launch adds 0.5, before the cap.
constexpr float kSpeedForFullSwell = 70.0f;
// The trail effects point against the shot's flight; this offsets their emission angle.
constexpr float kTrailAngleOffset = 8.0f;
// The pulse of a teleporter end or a black hole.
constexpr float kPulseTime = 0.18f;
constexpr float kPulseScale = 1.3f;
// Scoring: the random bonus and how far above the hit its text shows.
constexpr long kBonusRange = 200;
constexpr float kScoreTextRise = 10.0f;

void MoveTrailEffect(engine::ParticleSystem* emitter, const engine::Vec2& at, float rotation) {
    // A null emitter is skipped. The rotation is subtracted, so a sprite turned to 30 gives an
    // emission angle of 8 - 30 = -22.
    if (!emitter) return;
    emitter->setPosition(at);
    emitter->setAngle(kTrailAngleOffset - rotation);
}

void HandlePosition(CGame* scene, const VOK_Message& m) {
    auto* sprite = static_cast<CSpriteBox*>(m.object);
    const engine::Vec2 at(m.x, m.y);
    // The species decides which downcast is valid; other species only get the new place and
    // rotation at the end.
    if (sprite->GetSpecies() == EX_SpeciesShot) {
        auto* shot = static_cast<CSpriteBullet*>(sprite);
        MoveTrailEffect(scene->smokeEmitter, at, m.z);
        MoveTrailEffect(scene->glowEmitter, at, m.z);
        // The wheel is sampled once per position message. The value is only stored here; the
        // shot's TimeUpData later makes it the body's velocity.
        if (shot->getIsSteeringWheel()) shot->setMovever(scene->steeringWheel.Getb2VecMove());
        if (CDrawPath* trail = CVOKGame::staticP_DrawPath) {
            trail->AddPosVOK(new engine::Vec2(at));
            if (!shot->GetisDelivery()) trail->DeliveryEspeciallySet();
        }
    } else if (sprite->GetSpecies() == EX_SpeciesBlackHole) {
        static_cast<CSpriteRadian*>(sprite)->SetBlackEmitterPos();
    }
    sprite->setPosition(at);
    sprite->setRotation(m.z);
}

void HandleShotSpeed(const VOK_Message& m) {
    if (!EX_Music_B) return;
    const float swell = (m.x - kLaunchSpeed) / kSpeedForFullSwell + play::kFlightVolume;
    // At or below launch speed the volume stays at the base level; above it, the sum is capped at
    // 1.
    play::SetMusicVolume(m.x > kLaunchSpeed ? std::min(1.0f, swell) : play::kFlightVolume);
}

void HandleRemove(CGame* scene, const VOK_Message& m) {
    auto* sprite = static_cast<CSpriteBox*>(m.object);
    if (sprite->GetSpecies() == EX_SpeciesShot) {
        // Strictly below the switch: at exactly the switch value the music plays on, whereas an
        // explosion still sounds at that value.
        if (m.x < EX_MsgSoundSwitch) play::StopMusic();
        scene->StopShotTrail();
        if (static_cast<CSpriteBullet*>(sprite)->getIsSteeringWheel()) scene->steeringWheel.SetVisible(false);
    }
    // Detach first, then give up the reference; the release may destroy the sprite, so nothing may
    // use it afterwards.
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
}

void HandlePlanetDamaged(const VOK_Message& m) {
    auto* sprite = static_cast<CSpriteBox*>(m.object);
    // The species test guards the cast. The sound plays for any species.
    if (EX_IsGravitySource(sprite->GetSpecies())) static_cast<CSpritePlanet*>(sprite)->ReductionShowState();
    play::PlayEffect(art::kSoundPlanetDamaged);
}

void HandlePulse(const VOK_Message& m) {
    using namespace engine;
    auto* sprite = static_cast<CSpriteBox*>(m.object);
    // Grows to 1.3 and returns to 1.0, 0.36 s in all.
    sprite->runAction(Sequence::create({ScaleTo::create(kPulseTime, kPulseScale), ScaleTo::create(kPulseTime, 1.0f)}));
}

void HandleScore(CGame* scene, const VOK_Message& m) {
    // The fraction of z is dropped and 0 to 199 added, so z = 5000 scores 5000 to 5199. The sign
    // is tested after the bonus: z = -100 with a bonus of 150 gives 50 and no penalty sound.
    const int points = static_cast<int>(m.z) + static_cast<int>(lrand48() % kBonusRange);
    if (points < 0) play::PlayEffect(art::kSoundPenalty);
    scene->NewShowComText(engine::Vec2(m.x, m.y + kScoreTextRise), points);

    scene->score += points;
    if (scene->scoreLabel) {
        // A 32-bit int needs at most 11 characters plus the terminator, so 16 is enough.
        char text[16];
        std::snprintf(text, sizeof text, "%d", scene->score);
        scene->scoreLabel->setString(text);
    }
    scene->star.SetStarNum(scene->score);

    // Every score message plays the sound of each threshold the score has reached.
    scene->starLevel = EX_StarsForScore(scene->score);
    for (int star = 0; star < scene->starLevel; ++star) play::PlayEffect(art::kSoundStar[star]);
    // Runs for every score message while the level is 3, not just for the one that reached it.
    if (scene->starLevel == 3) {
        play::PlayEffect(art::kSoundScoreExtra);
        scene->NewPlayEmitterToHit(play::kStarBurstPos, EX_EffectThreeStars);
    }
}

void Handle(CGame* scene, const VOK_Message& m) {
    const engine::Vec2 at(m.x, m.y);
    switch (m.type) {
        case EX_MsgPosition: HandlePosition(scene, m); break;
        case EX_MsgShotSpeed: HandleShotSpeed(m); break;
        case EX_MsgRemove: HandleRemove(scene, m); break;
        case EX_MsgMoveCircle: static_cast<MYDrawCircle*>(m.object)->SetPointVOK(at); break;
        case EX_MsgPlanetDamaged: HandlePlanetDamaged(m); break;
        case EX_MsgExplosion:
            if (m.z <= EX_MsgSoundSwitch) play::PlayEffect(art::kSoundExplosion);
            scene->NewPlayEmitterToHit(at, EX_EffectExplosion);
            break;
        case EX_MsgTargetHit:
            scene->NewPlayEmitterToHit(at, EX_EffectTargetHit);
            scene->NewShowGhost(at, EX_EffectTargetHit, 0);
            break;
        case EX_MsgProtectedHit:
            scene->NewPlayEmitterToHit(at, EX_EffectProtectedHit);
            scene->NewShowGhost(at, EX_EffectProtectedHit, 0);
            break;
        case EX_MsgWeaponSwallowed: scene->NewShowGhost(at, EX_EffectWeaponSwallowed, m.z); break;
        case EX_MsgPulse: HandlePulse(m); break;
        case EX_MsgTeleported:
            if (CVOKGame::staticP_DrawPath) CVOKGame::staticP_DrawPath->DeliveryEspeciallySet();
            break;
        case EX_MsgScore: HandleScore(scene, m); break;
        case EX_MsgSwallowed: play::PlayEffect(art::kSoundSwallowed); break;
        case EX_MsgWeaponKnock:
            if (KnockSoundLimiter::Shared().ShouldPlay()) play::PlayEffect(art::kSoundWeaponKnock);
            break;
        // Only starts the fade by setting the flag and its starting volume; no volume is changed
        // here.
        case EX_MsgShotLeftField:
            scene->isFlightSoundFading = true;
            scene->flightVolume = play::kFlightVolume;
            break;
        // If one batch holds both a lost and a won message, the later one decides isLevelWon.
        case EX_MsgLevelLost:
            scene->isLevelOver = true;
            scene->isLevelWon = false;
            break;
        case EX_MsgLevelWon:
            scene->isLevelOver = true;
            scene->isLevelWon = true;
            break;
        default: break;  // no such message: the record is simply deleted
    }
}

}  // namespace

void Cmessage::CG_SceneHandleMSG(engine::Node* sceneNode) {
    // Taken before the list pointer is read and held until the list is cleared, so every handler
    // runs under this lock and should stay short.
    std::lock_guard messageLock(EX_lockMSG);
    if (!Vector_Interactive) return;
    auto* scene = static_cast<CGame*>(sceneNode);
    for (VOK_Message* message : *Vector_Interactive) {
        Handle(scene, *message);
        delete message;
    }
    // The records are already deleted; clearing removes the dangling pointers so the next call
    // can't handle them again.
    Vector_Interactive->clear();
}
