#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "physics/BodySprite.h"

namespace engine {
class ParticleSystem;
}
class MYDrawCircle;

// Objects that can orbit another object or a fixed point: planets, teleporter ends, black holes,
// targets and protected objects. The orbit moves the static body directly each step.
class CSpriteRadian : public CSpriteBox {
public:
    CSpriteRadian(b2Body* body, std::uint8_t species);
    ~CSpriteRadian() override;

    // Starts an orbit (main thread, while the logic thread is stopped). `radius` and `centerPoint`
    // are in pixels, `step` in radians per 1/60-s step, `startRadian` counter-clockwise from +x.
    // `centerPoint` is used only when `center` is null. The centre object is kept (one reference)
    // while this object lives.
    void SetRadianMove(CSpriteBox* center, float radius, float step, float startRadian,
                       bool counterClockwise, bool turnWithOrbit, engine::Vec2 centerPoint);
    // One orbit step (logic thread): touches only the body and the orbit fields.
    void RadianUpdata(const float& stepRatio);

    void TimeUpData(const float& stepRatio) override;

    CSpriteBox* GetBodyCenter() const { return bodyCenter; }
    bool GetisRadianMove() const { return isRadianMove; }
    float GetRadian() const { return radian; }

    // The range circle and the black hole's particle effect are owned: removed and released with
    // this object.
    void SetOutsideCircle(MYDrawCircle* circle);
    MYDrawCircle* GetOutsideCircle() const { return outsideCircle; }
    void SetBlackEmitter(engine::ParticleSystem* emitter);
    engine::ParticleSystem* GetBlackEmitter() const { return blackEmitter; }
    // Puts the particle effect on the range circle's centre (main thread).
    void SetBlackEmitterPos();

private:
    bool isRadianMove = false;
    CSpriteBox* bodyCenter = nullptr;
    float radius = 0;          // metres
    float radianStep = 0;      // radians per 1/60-s step
    b2Vec2 centerPoint{0, 0};  // metres
    float radian = 0;
    bool isCounterClockwise = true;
    bool isTurnWithOrbit = false;
    MYDrawCircle* outsideCircle = nullptr;
    engine::ParticleSystem* blackEmitter = nullptr;
};

// Planets, repelling planets, teleporter ends and black holes: the sources of the game's gravity.
class CSpritePlanet : public CSpriteRadian {
public:
    // Damage display states: 3 is intact, 0 the final still picture.
    static constexpr std::uint8_t kIntactState = 3;

    CSpritePlanet(b2Body* body, std::uint8_t species, float range, float damping, float mass);

    float GetRange() const { return range; }
    float GetDamping() const { return damping; }

    // true: the pull falls with the square of the distance; false: with the distance. Switching to
    // the inverse-distance law divides the mass by 20 (and switching back restores it), so that
    // both laws pull alike at short range.
    bool GetisDoubleRin() const { return isDoubleRin; }
    void SetisDoubleRin(bool value);

    // The looping animation the damage display restarts from, one row lower per hit.
    void SetFpsNum(int frames, float delay, const engine::Rect& firstFrame);
    const engine::Rect& GetFpsRect() const { return fpsRect; }
    std::uint8_t GetShowState() const { return showState; }

    // Radius of the planet's body, metres; the gravity range is trueRin × range.
    void SetTrueRin(float metres) { trueRin = metres; }
    float GetTrueRin() const { return trueRin; }

    // One step of visible damage (main thread, planets of species 0 only).
    void ReductionShowState();

private:
    float range;
    float damping;
    bool isDoubleRin = true;
    std::uint8_t showState = kIntactState;
    int fpsNum = 0;
    float fpsDelay = 0;
    engine::Rect fpsRect;
    float trueRin = 0;
};

// Targets (species 5) and protected objects (species 6).
class CSpriteAttack : public CSpriteRadian {
public:
    CSpriteAttack(b2Body* body, std::uint8_t species);
};

// The two ends of one teleporter.
struct DoubleBox {
    CSpritePlanet* first = nullptr;
    CSpritePlanet* second = nullptr;
};
