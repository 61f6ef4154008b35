#include <mutex>

#include "core/GameState.h"
#include "art/ObjectRegions.h"
#include "art/Sounds.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/ParticleSystem.h"
#include "physics/BodyBuild.h"
#include "physics/MovingBodies.h"
#include "physics/World.h"
#include "physics/Messages.h"
#include "core/Units.h"
#include "core/VectorMath.h"
#include "play/PlayScene.h"
#include "core/Sound.h"
#include "core/draw/ShotTrail.h"
#include "progress/save/SaveGame.h"

// Firing: the shot's body, its push for the next tick, its picture and the scene's launch effects.

namespace {

// The shot's box is a little smaller than its 32 × 22 picture.
constexpr float kShotHalfWidth = (art::kShot.rect.size.width - 6) / 2 / EX_PixelsPerMetre;
constexpr float kShotHalfHeight = (art::kShot.rect.size.height - 4) / 2 / EX_PixelsPerMetre;
constexpr float kShotDensity = 0.085f, kShotFriction = 0.1f;
constexpr int kZShot = 2, kZDecoration = 1;
const engine::Vec2 kShotAnchor{0.4f, 0.4f};
// The cannon decoration glows: fade out, fade in, rest.
constexpr float kGlowFade = 1.0f, kGlowRest = 0.5f;

// Removes a shot still in flight and has the scene take it off the screen at once.
void ReplaceShotInFlight(CGame* scene) {
    if (CSpriteBullet* old = CVOKGame::staticP_MyBox.exchange(nullptr)) {
        DestroyObjectOfVector(CVOKGame::staticP_vector_PlayObject, old);
        old->DestroyBody(CVOKGame::staticP_World);
        const engine::Vec2 at = old->getPosition();
        // An explosion without its sound where the old shot was.
        Cmessage::Post(EX_MsgExplosion, nullptr, at.x, at.y, EX_MsgQuiet);
        Cmessage::Post(EX_MsgRemove, static_cast<CSpriteBox*>(old), 0, 0, 0);
    }
    Cmessage::box2d_to_Interactive();
    if (scene) Cmessage::CG_SceneHandleMSG(scene);
}

b2Body* NewShotBody(const engine::Vec2& position) {
    b2Body* body = NewBodyAt(b2_dynamicBody, position, true);
    b2PolygonShape box;
    box.SetAsBox(kShotHalfWidth, kShotHalfHeight);
    AddFixture(body, box, {.density = kShotDensity, .friction = kShotFriction});
    return body;
}

void AddCannonDecoration(CSpriteBullet* shot, engine::Texture* texture) {
    if (!EX_SaveClass) return;
    const int cannon = EX_SaveClass->GetSaveV1()->SAVE_GetCannonTag();
    if (cannon < 1 || cannon > static_cast<int>(std::size(art::kShotDecoration))) return;
    using namespace engine;
    Sprite* glow = Sprite::createWithTexture(texture, art::kShotDecoration[cannon - 1].rect);
    glow->setPosition(art::kShotDecorationOffset[cannon - 1]);
    shot->addChild(glow, kZDecoration);
    glow->runAction(RepeatForever::create(Sequence::create(
        {FadeOut::create(kGlowFade), FadeIn::create(kGlowFade), DelayTime::create(kGlowRest)})));
}

void RestartTrailEffect(engine::ParticleSystem* emitter, const engine::Vec2& position) {
    if (!emitter) return;
    emitter->resetSystem();
    emitter->setPosition(position);
}

void StartFlightSounds() {
    play::PlayEffect(art::kSoundFire);
    play::PlayMusic(art::kMusicFlight);
    if (EX_Music_B) play::SetMusicVolume(play::kFlightVolume);
}

}  // namespace

CSpriteBullet* CVOKGame::CG_AddBullet(engine::Node* parent, engine::Texture* texture,
                                      const engine::Vec2& position, b2Vec2 direction, CGame* scene,
                                      bool isSteeringWheel) {
    // The outcome is decided by the step on the logic thread, so it is read under the world lock.
    std::lock_guard worldLock(Cmessage::EX_lockOBJ);
    if (static_isVictoryOrDefeat || !staticP_World) return nullptr;

    ReplaceShotInFlight(scene);
    if (staticP_DrawPath) staticP_DrawPath->FreePosVOK();

    b2Body* body = NewShotBody(position);
    // A release exactly on the cannon gives no direction: the shot leaves along the barrel (+x).
    if (direction.LengthSquared() == 0) direction.Set(1, 0);
    direction.Normalize();
    static_InitForce = (isSteeringWheel ? 0.0f : kLaunchForce) * direction;
    static_isEmissionFPS = true;
    // The steered shot starts with a silent puff at the cannon.
    if (isSteeringWheel) Cmessage::Post(EX_MsgExplosion, nullptr, position.x, position.y, EX_MsgQuiet);

    auto* shot = new CSpriteBullet(body, isSteeringWheel);
    shot->setTexture(texture);
    shot->setTextureRect(art::kShot.rect);
    shot->setPosition(position);
    shot->setRotation(-Calc2VecAngleVOK(b2Vec2(1, 0), direction));
    parent->addChild(shot, kZShot);
    shot->SetUserDataThis();
    AddCannonDecoration(shot, texture);

    staticP_vector_PlayObject->push_back(shot);
    staticP_MyBox.store(shot);
    shot->setAnchorPoint(kShotAnchor);

    if (scene) {
        scene->NewEmitter_Emission();
        RestartTrailEffect(scene->smokeEmitter, position);
        RestartTrailEffect(scene->glowEmitter, position);
        scene->isFlightSoundFading = false;
        scene->flightVolume = play::kFlightVolume;
    }
    StartFlightSounds();
    return shot;
}
