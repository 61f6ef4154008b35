#include "physics/OrbitingBody.h"

#include <cmath>

#include "engine/scene/ParticleSystem.h"
#include "core/Units.h"
#include "core/draw/RangeCircle.h"

OrbitingBody::OrbitingBody(b2Body* body, physics::Species species) : BodySprite(body, species) {}

OrbitingBody::~OrbitingBody() {
    // The effect hangs on the circle, so it goes first.
    blackHoleEffect.Reset();
    rangeCircle.Reset();
    if (orbitCentre) orbitCentre->release();
}

void OrbitingBody::SetRangeCircle(RangeCircle* circle) { rangeCircle = circle; }

void OrbitingBody::SetBlackHoleEffect(engine::ParticleSystem* emitter) { blackHoleEffect = emitter; }

void OrbitingBody::PlaceBlackHoleEffect() {
    if (blackHoleEffect && rangeCircle) blackHoleEffect->setPosition(rangeCircle->GetCentre());
}

void OrbitingBody::StartOrbit(BodySprite* center, float radiusPixels, float step, float startRadian,
                                  bool counterClockwise, bool turnWithOrbit,
                                  engine::Vec2 centerPixels) {
    const b2Vec2 fixedCentre(centerPixels.x / core::kPixelsPerMetre, centerPixels.y / core::kPixelsPerMetre);
    const float radiusMetres = radiusPixels / core::kPixelsPerMetre;
    const b2Vec2 c = center && center->GetBody() ? center->GetBody()->GetPosition()
                                                        : fixedCentre;
    const b2Vec2 p = c + radiusMetres * b2Vec2(std::cos(startRadian), std::sin(startRadian));
    const engine::Vec2 onScreen(p.x * core::kPixelsPerMetre, p.y * core::kPixelsPerMetre);

    if (rangeCircle) rangeCircle->SetCentre(onScreen);
    setPosition(onScreen);
    float angle = 0;
    if (turnWithOrbit) {
        angle = startRadian - core::kPi / 2;
        setRotation(angle * core::kRadianToSpriteDegree);
    }
    if (body_) body_->SetTransform(p, angle);

    isOrbiting = true;
    hasStepHook = true;
    // The centre is kept alive for as long as it is circled, even once the scene has removed it.
    if (center) center->retain();
    if (orbitCentre) orbitCentre->release();
    orbitCentre = center;
    radius = radiusMetres;
    orbitStep = step;
    radian = startRadian;
    isCounterClockwise = counterClockwise;
    isTurnWithOrbit = turnWithOrbit;
    centerPoint = fixedCentre;
}

void OrbitingBody::StepOrbit(const float& stepRatio) {
    if (!isOrbiting || !body_) return;
    // Only the growing angle wraps; a shrinking one keeps going below zero.
    if (radian >= core::kTwoPi) radian = 0;
    radian += (isCounterClockwise ? orbitStep : -orbitStep) / stepRatio;

    // A centre object whose body is gone leaves the orbit around the last place it was seen.
    if (orbitCentre && orbitCentre->GetBody()) centerPoint = orbitCentre->GetBody()->GetWorldCenter();
    const b2Vec2 p = centerPoint + radius * b2Vec2(std::cos(radian), std::sin(radian));
    body_->SetTransform(p, isTurnWithOrbit ? radian - core::kPi / 2 : 0.0f);
}

void OrbitingBody::BeforeStep(const float& stepRatio) {
    if (isOrbiting) StepOrbit(stepRatio);
}
