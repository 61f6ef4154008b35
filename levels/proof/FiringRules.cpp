/*
 * Turns an aim angle and a step count into the direction a shot leaves in, and tells which bodies
 * still fly. Before kSteadyAimTick the direction runs from the sliding cannon to the pixel found
 * for the angle; from then on it comes from the angle alone. The flight checks share one speed
 * test and only read the world.
 */
#include "levels/proof/FiringRules.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionEase.h"
#include "physics/MovingBodies.h"
#include "physics/ObjectKinds.h"
#include "physics/World.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kWeaponAtRest = 0.5f;  // m/s

// Callers dereference GetBody() once this returns true, so the null check must stay.
bool Flies(const TeleportableBody* object) {
    const b2Body* body = object->GetBody();
    return object->GetSpecies() == physics::Species::Weapon && body &&
           body->GetLinearVelocity().Length() > kWeaponAtRest;
}

}  // namespace

engine::Vec2 levels::CannonAt(int tick) {
    const float seconds = static_cast<float>(tick) * core::kLogicTickMs / 1000;
    // Capped at 1, so later ticks all give the same place.
    const float t = std::min(1.0f, seconds / layout::kCannonSlideSeconds);
    const float eased = engine::EaseElasticOut::curve(t, layout::kCannonSlidePeriod);
    return layout::kCannonStartPos + (layout::kCannonPos - layout::kCannonStartPos) * eased;
}

engine::Vec2 levels::FingerFor(double degrees) {
    // The finger stays a few pixels inside the screen's edges.
    constexpr double kRight = engine::kDesignSize.width - 10, kTop = engine::kDesignSize.height - 10, kBottom = 10;
    const double cx = layout::kCannonPos.x, cy = layout::kCannonPos.y;
    const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    double reach = 1e9;
    // The nearest edge ahead limits the reach; the 1e-9 guards skip edges the aim runs almost
    // parallel to.
    if (c > 1e-9) reach = std::min(reach, (kRight - cx) / c);
    if (s > 1e-9) reach = std::min(reach, (kTop - cy) / s);
    if (s < -1e-9) reach = std::min(reach, (cy - kBottom) / -s);
    double bestError = 1e9, bestX = 0, bestY = 0;
    // Rounding to whole pixels bends the aim, so the last 40 pixels are tried inwards; on equal
    // error the farther pixel stays.
    for (double r = reach; r > reach - 40; r -= 0.25) {
        const double x = std::round(cx + r * c), y = std::round(cy + r * s);
        const double error = std::fabs(std::atan2(y - cy, x - cx) - a);
        if (error < bestError) {
            bestError = error;
            bestX = x;
            bestY = y;
        }
    }
    return {static_cast<float>(bestX), static_cast<float>(bestY)};
}

b2Vec2 levels::AimDirection(int tick, double degrees) {
    if (tick < kSteadyAimTick) {
        // This offset keeps its length in pixels, while the steady branch returns a unit vector:
        // only the direction is comparable.
        const engine::Vec2 towards = FingerFor(degrees) - CannonAt(tick);
        return {towards.x, towards.y};
    }
    const float radians = static_cast<float>(degrees) * kPi / 180;
    return {std::cos(radians), std::sin(radians)};
}

bool levels::WeaponInFlight(const World& world) {
    for (const TeleportableBody* object : world.playObjects) {
        if (!Flies(object)) continue;
        const b2Vec2 p = object->GetBody()->GetPosition();
        if (p.x >= World::kFieldMinX && p.x <= World::kFieldMaxX && p.y >= World::kFieldMinY && p.y <= World::kFieldMaxY)
            return true;
    }
    return false;
}

// Unlike WeaponInFlight, this applies no field bounds to a weapon.
const b2Body* levels::ScoringBody(const World& world) {
    if (const ShotSprite* shot = world.shot.load())
        if (shot->GetBody()) return shot->GetBody();
    for (const TeleportableBody* object : world.playObjects)
        if (Flies(object)) return object->GetBody();
    return nullptr;
}
