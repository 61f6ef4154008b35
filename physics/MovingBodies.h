#pragma once

#include <atomic>
#include <cstdint>

#include "physics/ComboCounter.h"
#include "physics/BodySprite.h"

// Objects that teleporters can move: the shot and the weapons.
class CSpriteDelivery : public CSpriteBox {
public:
    CSpriteDelivery(b2Body* body, std::uint8_t species);

    // False from the moment the object is teleported until a tick in which it touches no teleporter
    // end. Written by the logic thread, read by the main thread while it draws the trail.
    bool GetisDelivery() const { return isDelivery.load(std::memory_order_relaxed); }
    void SetisDelivery(bool value) { isDelivery.store(value, std::memory_order_relaxed); }

    // Set before each contact scan, cleared when a teleporter end is among the contacts.
    void SetRecoveryDelivery(bool value) { recoveryDelivery = value; }
    // Re-arms teleporting after a tick that touched no teleporter end.
    void IFisDelivery();

    // The combo counter of the shot or weapon.
    virtual CContinuousA& GetCombo() = 0;

private:
    std::atomic<bool> isDelivery{true};
    bool recoveryDelivery = true;
};

// The shot. A steered shot (the prop shot) is held at the velocity the steering wheel gives it.
class CSpriteBullet : public CSpriteDelivery {
public:
    CSpriteBullet(b2Body* body, bool isSteeringWheel);

    bool getIsSteeringWheel() const { return isSteeringWheel; }

    // Velocity (m/s) a steered shot is held at. Written by the main thread while it handles
    // messages, read by the logic thread during the step: both halves travel as one 64-bit unit.
    void setMovever(const b2Vec2& velocity);
    b2Vec2 getMovever() const;

    CContinuousA& GetCombo() override { return combo; }

    // Steers (when steered) and turns the body to point where it flies.
    void TimeUpData(const float& stepRatio) override;

private:
    CContinuousA combo;
    bool isSteeringWheel;
    std::atomic<std::uint64_t> movever{0};
};

// A weapon: a loose body the shot can set moving; it scores in the shot's place.
class CSpriteWeapon : public CSpriteDelivery {
public:
    explicit CSpriteWeapon(b2Body* body);

    CContinuousA& GetCombo() override { return combo; }

private:
    CContinuousA combo;
};
