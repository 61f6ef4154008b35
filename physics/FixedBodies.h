#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/Held.h"
#include "physics/BodySprite.h"

namespace engine {
class ParticleSystem;
}
class RangeCircle;
struct TeleporterPair;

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

// Planets, repelling planets, teleporter ends and black holes: the sources of the game's gravity.
class GravitySource : public OrbitingBody {
public:
    // Damage display states: 3 is intact, 0 the final still picture.
    static constexpr std::uint8_t kIntactState = 3;

    GravitySource(b2Body* body, physics::Species species, float range, float damping, float mass);

    float GetRange() const { return range; }
    float GetDamping() const { return damping; }

    // true: the pull falls with the square of the distance; false: with the distance. Switching to
    // the inverse-distance law divides the mass by 20 (and switching back restores it), so that
    // both laws pull alike at short range.
    bool IsInverseSquare() const { return isInverseSquare; }
    void SetInverseSquare(bool value);

    // The looping animation the damage display restarts from, one row lower per hit.
    void SetDamageAnimation(int frames, float delay, const engine::Rect& firstFrame);
    const engine::Rect& GetDamageFrame() const { return damageFrame; }
    std::uint8_t GetDamageState() const { return damageState; }

    // Radius of the planet's body, metres; the gravity range is rangeUnit × range.
    void SetRangeUnit(float metres) { rangeUnit = metres; }
    float GetRangeUnit() const { return rangeUnit; }

    // One step of visible damage (main thread, planets of species 0 only).
    void ShowDamage();

    // A teleporter end's pair (set by the factory; null for every other source), so that a
    // contact finds the other end at once.
    void SetTeleporter(TeleporterPair* pair) { teleporter = pair; }
    TeleporterPair* GetTeleporter() const { return teleporter; }

private:
    float range;
    float damping;
    bool isInverseSquare = true;
    std::uint8_t damageState = kIntactState;
    int damageFrames = 0;
    float damageFrameDelay = 0;
    engine::Rect damageFrame;
    float rangeUnit = 0;
    TeleporterPair* teleporter = nullptr;
};

// Targets (species 5) and protected objects (species 6).
class AttackObject : public OrbitingBody {
public:
    AttackObject(b2Body* body, physics::Species species);
};

// The two ends of one teleporter.
struct TeleporterPair {
    GravitySource* first = nullptr;
    GravitySource* second = nullptr;
};
