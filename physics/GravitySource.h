#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "physics/OrbitingBody.h"

struct TeleporterPair;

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

// The two ends of one teleporter.
struct TeleporterPair {
    GravitySource* first = nullptr;
    GravitySource* second = nullptr;
};
