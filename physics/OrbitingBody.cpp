#include "physics/FixedBodies.h"

#include <cmath>

#include "engine/scene/ParticleSystem.h"
#include "core/Units.h"
#include "core/draw/RangeCircle.h"

namespace {
// Keeps one reference to `next` and gives up the node held before, taking it off the screen.
template <class NodeType>
void ReplaceOwned(NodeType*& owned, NodeType* next) {
    if (next == owned) return;
    if (next) next->retain();
    if (owned) {
        owned->removeFromParentAndCleanup(true);
        owned->release();
    }
    owned = next;
}
}  // namespace

CSpriteRadian::CSpriteRadian(b2Body* body, std::uint8_t species) : CSpriteBox(body, species) {}

CSpriteRadian::~CSpriteRadian() {
    // The effect hangs on the circle, so it goes first.
    SetBlackEmitter(nullptr);
    SetOutsideCircle(nullptr);
    if (bodyCenter) bodyCenter->release();
}

void CSpriteRadian::SetOutsideCircle(MYDrawCircle* circle) { ReplaceOwned(outsideCircle, circle); }

void CSpriteRadian::SetBlackEmitter(engine::ParticleSystem* emitter) { ReplaceOwned(blackEmitter, emitter); }

void CSpriteRadian::SetBlackEmitterPos() {
    if (blackEmitter && outsideCircle) blackEmitter->setPosition(outsideCircle->GetPointVOK());
}

void CSpriteRadian::SetRadianMove(CSpriteBox* center, float radiusPixels, float step, float startRadian,
                                  bool counterClockwise, bool turnWithOrbit,
                                  engine::Vec2 centerPixels) {
    const b2Vec2 fixedCentre(centerPixels.x / EX_PixelsPerMetre, centerPixels.y / EX_PixelsPerMetre);
    const float radiusMetres = radiusPixels / EX_PixelsPerMetre;
    const b2Vec2 c = center && center->GetbodyTheMain() ? center->GetbodyTheMain()->GetPosition()
                                                        : fixedCentre;
    const b2Vec2 p = c + radiusMetres * b2Vec2(std::cos(startRadian), std::sin(startRadian));
    const engine::Vec2 onScreen(p.x * EX_PixelsPerMetre, p.y * EX_PixelsPerMetre);

    if (outsideCircle) outsideCircle->SetPointVOK(onScreen);
    setPosition(onScreen);
    float angle = 0;
    if (turnWithOrbit) {
        angle = startRadian - EX_Pi / 2;
        setRotation(angle * EX_RadianToSpriteDegree);
    }
    if (bodyTheMain) bodyTheMain->SetTransform(p, angle);

    isRadianMove = true;
    // The centre is kept alive for as long as it is circled, even once the scene has removed it.
    if (center) center->retain();
    if (bodyCenter) bodyCenter->release();
    bodyCenter = center;
    radius = radiusMetres;
    radianStep = step;
    radian = startRadian;
    isCounterClockwise = counterClockwise;
    isTurnWithOrbit = turnWithOrbit;
    centerPoint = fixedCentre;
}

void CSpriteRadian::RadianUpdata(const float& stepRatio) {
    if (!isRadianMove || !bodyTheMain) return;
    // Only the growing angle wraps; a shrinking one keeps going below zero.
    if (radian >= EX_TwoPi) radian = 0;
    radian += (isCounterClockwise ? radianStep : -radianStep) / stepRatio;

    // A centre object whose body is gone leaves the orbit around the last place it was seen.
    if (bodyCenter && bodyCenter->GetbodyTheMain()) centerPoint = bodyCenter->GetbodyTheMain()->GetWorldCenter();
    const b2Vec2 p = centerPoint + radius * b2Vec2(std::cos(radian), std::sin(radian));
    bodyTheMain->SetTransform(p, isTurnWithOrbit ? radian - EX_Pi / 2 : 0.0f);
}

void CSpriteRadian::TimeUpData(const float& stepRatio) {
    if (isRadianMove) RadianUpdata(stepRatio);
}
