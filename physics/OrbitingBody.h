#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Held.h"
#include "physics/BodySprite.h"

namespace engine {
class ParticleSystem;
}
class RangeCircle;

// Objects that can orbit another object or a fixed point: planets, teleporter ends, black holes,
// targets and protected objects. The orbit moves the static body directly each step.
class OrbitingBody : public BodySprite {
public:
    OrbitingBody(b2Body* body, physics::Species species);
    ~OrbitingBody() override;

    // Starts an orbit (main thread, while the logic thread is stopped). `radius` and `centerPoint`
    // are in pixels, `step` in radians per 1/60-s step, `startRadian` counter-clockwise from +x.
    // `centerPoint` is used only when `center` is null. The centre object is kept (one reference)
    // while this object lives.
    void StartOrbit(BodySprite* center, float radius, float step, float startRadian,
                       bool counterClockwise, bool turnWithOrbit, engine::Vec2 centerPoint);
    // One orbit step (logic thread): touches only the body and the orbit fields.
    void StepOrbit(const float& stepRatio);

    void BeforeStep(const float& stepRatio) override;

    BodySprite* GetOrbitCentre() const { return orbitCentre; }
    bool IsOrbiting() const { return isOrbiting; }
    float GetOrbitAngle() const { return radian; }

    // The range circle and the black hole's particle effect are owned: removed and released with
    // this object.
    void SetRangeCircle(RangeCircle* circle);
    RangeCircle* GetRangeCircle() const { return rangeCircle; }
    void SetBlackHoleEffect(engine::ParticleSystem* emitter);
    engine::ParticleSystem* GetBlackHoleEffect() const { return blackHoleEffect; }
    // Puts the particle effect on the range circle's centre (main thread).
    void PlaceBlackHoleEffect();

private:
    bool isOrbiting = false;
    BodySprite* orbitCentre = nullptr;
    float radius = 0;          // metres
    float orbitStep = 0;      // radians per 1/60-s step
    b2Vec2 centerPoint{0, 0};  // metres
    float radian = 0;
    bool isCounterClockwise = true;
    bool isTurnWithOrbit = false;
    engine::Held<RangeCircle> rangeCircle;
    engine::Held<engine::ParticleSystem> blackHoleEffect;
};
