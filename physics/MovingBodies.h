#pragma once

#include <atomic>
#include <cstdint>

#include "physics/ComboCounter.h"
#include "physics/BodySprite.h"

// Objects that teleporters can move: the shot and the weapons.
class TeleportableBody : public BodySprite {
public:
    TeleportableBody(b2Body* body, physics::Species species);

    // False from the moment the object is teleported until a tick in which it touches no teleporter
    // end. Written by the logic thread, read by the main thread while it draws the trail.
    bool CanTeleport() const { return canTeleport.load(std::memory_order_relaxed); }
    void SetCanTeleport(bool value) { canTeleport.store(value, std::memory_order_relaxed); }

    // Set before each contact scan, cleared when a teleporter end is among the contacts.
    void SetRearmTeleport(bool value) { rearmTeleport = value; }
    // Re-arms teleporting after a tick that touched no teleporter end.
    void RearmTeleportIfClear();

    // The combo counter of the shot or weapon.
    virtual ComboCounter& GetCombo() = 0;

private:
    std::atomic<bool> canTeleport{true};
    bool rearmTeleport = true;
};

// The shot. A steered shot (the prop shot) is held at the velocity the steering wheel gives it.
class ShotSprite : public TeleportableBody {
public:
    ShotSprite(b2Body* body, bool isSteered);

    bool IsSteered() const { return isSteered; }

    // Velocity (m/s) a steered shot is held at. Written by the main thread while it handles
    // messages, read by the logic thread during the step: both halves travel as one 64-bit unit.
    void SetSteeredVelocity(const b2Vec2& velocity);
    b2Vec2 GetSteeredVelocity() const;

    ComboCounter& GetCombo() override { return combo; }

    // Steers (when steered) and turns the body to point where it flies.
    void BeforeStep(const float& stepRatio) override;

private:
    ComboCounter combo;
    bool isSteered;
    std::atomic<std::uint64_t> steeredVelocity{0};
};

// A weapon: a loose body the shot can set moving; it scores in the shot's place.
class WeaponSprite : public TeleportableBody {
public:
    explicit WeaponSprite(b2Body* body);

    ComboCounter& GetCombo() override { return combo; }

private:
    ComboCounter combo;
};
