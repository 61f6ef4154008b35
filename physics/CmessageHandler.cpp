#include <cstdio>
#include <ctime>
#include <cstdlib>

#include "app/Globals.h"
#include "art/Sounds.h"
#include "engine/action/ActionInterval.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ParticleSystem.h"
#include "physics/CSpriteDelivery.h"
#include "physics/CSpriteRadian.h"
#include "physics/CVOKGame.h"
#include "physics/Cmessage.h"
#include "physics/KnockSoundLimiter.h"
#include "physics/Species.h"
#include "play/CGame.h"
#include "play/draw/CDrawPath.h"
#include "play/draw/MYDrawCircle.h"

// The scene side of the message queue: what the play scene shows and plays for each thing that
// happened in the world. Main thread only.

namespace {

// The shot's flight music: normal volume, and how it swells with speed beyond the launch speed.
constexpr float kFlightVolume = 0.65f;
constexpr float kLaunchSpeed = 24.11f;
constexpr float kSpeedForFullSwell = 70.0f;
// A removal value below this stops the flight music at once; explosions play their sound up to it.
constexpr float kSoundSwitch = 10.0f;
// The trail effects point against the shot's flight; this offsets their emission angle.
constexpr float kTrailAngleOffset = 8.0f;
// The pulse of a teleporter end or a black hole.
constexpr float kPulseTime = 0.18f;
constexpr float kPulseScale = 1.3f;
// Scoring: the random bonus, star thresholds and where the three-star burst shows.
constexpr long kBonusRange = 200;
constexpr int kOneStarAbove = 4999, kTwoStarsAbove = 15999, kThreeStarsAbove = 29999;
constexpr int kExtraStarScore = 30000;
const engine::Vec2 kExtraStarPoint{942, 525};
constexpr float kScoreTextRise = 10.0f;
// Effect kinds of CGame::NewPlayEmitterToHit / NewShowGhost.
constexpr int kEffectExplosion = 5, kEffectTargetHit = 6, kEffectProtectedHit = 7;
constexpr int kGhostWeaponSwallowed = 8, kEffectThreeStars = 12;

KnockSoundLimiter knockLimiter;

void PlayEffect(const char* relativePath) {
    if (engine::AudioEngine* audio = engine::AudioEngine::instance()) {
        audio->playEffect(engine::FileUtils::instance().fullPathForFilename(relativePath));
    }
}

void SetMusicVolume(float volume) {
    if (engine::AudioEngine* audio = engine::AudioEngine::instance()) audio->setBackgroundMusicVolume(volume);
}

void MoveTrailEffect(engine::ParticleSystem* emitter, const engine::Vec2& at, float rotation) {
    if (!emitter) return;
    emitter->setPosition(at);
    emitter->setAngle(kTrailAngleOffset - rotation);
}

void StopTrailEffect(engine::ParticleSystem* emitter) {
    if (!emitter) return;
    emitter->resetSystem();
    emitter->stopSystem();
}

void HandlePosition(CGame* scene, const VOK_Message& m) {
    auto* sprite = static_cast<CSpriteBox*>(m.object);
    const engine::Vec2 at(m.x, m.y);
    if (sprite->GetSpecies() == EX_SpeciesShot) {
        auto* shot = static_cast<CSpriteBullet*>(sprite);
        MoveTrailEffect(scene->smokeEmitter, at, m.z);
        MoveTrailEffect(scene->glowEmitter, at, m.z);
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
    const float swell = (m.x - kLaunchSpeed) / kSpeedForFullSwell + kFlightVolume;
    SetMusicVolume(m.x > kLaunchSpeed ? std::min(1.0f, swell) : kFlightVolume);
}

void HandleRemove(CGame* scene, const VOK_Message& m) {
    auto* sprite = static_cast<CSpriteBox*>(m.object);
    if (sprite->GetSpecies() == EX_SpeciesShot) {
        if (m.x < kSoundSwitch) {
            if (engine::AudioEngine* audio = engine::AudioEngine::instance()) audio->stopBackgroundMusic();
        }
        StopTrailEffect(scene->smokeEmitter);
        StopTrailEffect(scene->glowEmitter);
        if (static_cast<CSpriteBullet*>(sprite)->getIsSteeringWheel()) scene->steeringWheel.SetVisible(false);
    }
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
}

void HandlePlanetDamaged(const VOK_Message& m) {
    auto* sprite = static_cast<CSpriteBox*>(m.object);
    if (EX_IsGravitySource(sprite->GetSpecies())) static_cast<CSpritePlanet*>(sprite)->ReductionShowState();
    PlayEffect(art::kSoundPlanetDamaged);
}

void HandlePulse(const VOK_Message& m) {
    using namespace engine;
    auto* sprite = static_cast<CSpriteBox*>(m.object);
    sprite->runAction(Sequence::create({ScaleTo::create(kPulseTime, kPulseScale), ScaleTo::create(kPulseTime, 1.0f)}));
}

void HandleScore(CGame* scene, const VOK_Message& m) {
    const int points = static_cast<int>(m.z) + static_cast<int>(lrand48() % kBonusRange);
    if (points < 0) PlayEffect(art::kSoundPenalty);
    scene->NewShowComText(engine::Vec2(m.x, m.y + kScoreTextRise), points);

    scene->score += points;
    if (scene->scoreLabel) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", scene->score);
        scene->scoreLabel->setString(text);
    }
    scene->star.SetStarNum(scene->score);

    // Every score message plays the sound of each threshold the score is above.
    if (scene->score <= kOneStarAbove) scene->starLevel = 0;
    if (scene->score > kOneStarAbove) {
        scene->starLevel = 1;
        PlayEffect(art::kSoundStar[0]);
    }
    if (scene->score > kTwoStarsAbove) {
        scene->starLevel = 2;
        PlayEffect(art::kSoundStar[1]);
    }
    if (scene->score > kThreeStarsAbove) {
        scene->starLevel = 3;
        PlayEffect(art::kSoundStar[2]);
    }
    if (scene->score >= kExtraStarScore) {
        PlayEffect(art::kSoundScoreExtra);
        scene->NewPlayEmitterToHit(kExtraStarPoint, kEffectThreeStars);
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
            if (m.z <= kSoundSwitch) PlayEffect(art::kSoundExplosion);
            scene->NewPlayEmitterToHit(at, kEffectExplosion);
            break;
        case EX_MsgTargetHit:
            scene->NewPlayEmitterToHit(at, kEffectTargetHit);
            scene->NewShowGhost(at, kEffectTargetHit, 0);
            break;
        case EX_MsgProtectedHit:
            scene->NewPlayEmitterToHit(at, kEffectProtectedHit);
            scene->NewShowGhost(at, kEffectProtectedHit, 0);
            break;
        case EX_MsgWeaponSwallowed: scene->NewShowGhost(at, kGhostWeaponSwallowed, m.z); break;
        case EX_MsgPulse: HandlePulse(m); break;
        case EX_MsgTeleported:
            if (CVOKGame::staticP_DrawPath) CVOKGame::staticP_DrawPath->DeliveryEspeciallySet();
            break;
        case EX_MsgScore: HandleScore(scene, m); break;
        case EX_MsgSwallowed: PlayEffect(art::kSoundSwallowed); break;
        case EX_MsgWeaponKnock:
            if (knockLimiter.ShouldPlay(static_cast<long>(std::time(nullptr)))) PlayEffect(art::kSoundWeaponKnock);
            break;
        case EX_MsgShotLeftField:
            scene->isFlightSoundFading = true;
            scene->flightVolume = kFlightVolume;
            break;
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
    std::lock_guard messageLock(EX_lockMSG);
    if (!Vector_Interactive) return;
    auto* scene = static_cast<CGame*>(sceneNode);
    for (VOK_Message* message : *Vector_Interactive) {
        Handle(scene, *message);
        delete message;
    }
    Vector_Interactive->clear();
}
