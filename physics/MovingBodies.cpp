#include "physics/MovingBodies.h"

#include <cstring>

#include "core/Units.h"
#include "physics/ObjectKinds.h"
#include "core/VectorMath.h"

namespace {
// The game's gravity masses of the moving objects.
constexpr float kShotMass = 1.6f;
constexpr float kWeaponMass = 0.02f;

// A float's bits and back, by copy (every C++ library we build with has memcpy; not all have
// std::bit_cast).
std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float BitsFloat(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
}  // namespace

TeleportableBody::TeleportableBody(b2Body* body, physics::Species species) : BodySprite(body, species) {}

void TeleportableBody::RearmTeleportIfClear() {
    if (rearmTeleport) SetCanTeleport(true);
}

ShotSprite::ShotSprite(b2Body* body, bool isSteered)
    : TeleportableBody(body, physics::Species::Shot), isSteered(isSteered) {
    mass = kShotMass;
    hasStepHook = true;
}

void ShotSprite::SetSteeredVelocity(const b2Vec2& velocity) {
    const std::uint64_t packed = std::uint64_t(FloatBits(velocity.y)) << 32 | FloatBits(velocity.x);
    steeredVelocity.store(packed, std::memory_order_relaxed);
}

b2Vec2 ShotSprite::GetSteeredVelocity() const {
    const std::uint64_t packed = steeredVelocity.load(std::memory_order_relaxed);
    return {BitsFloat(std::uint32_t(packed)), BitsFloat(std::uint32_t(packed >> 32))};
}

void ShotSprite::BeforeStep(const float&) {
    if (!body_) return;
    if (isSteered) body_->SetLinearVelocity(GetSteeredVelocity());
    b2Vec2 heading = body_->GetLinearVelocity();
    heading.Normalize();
    // The shot points where it flies; at rest it points along +x.
    const float angle = -core::SignedAngleDegrees(heading, b2Vec2(1, 0)) * core::kPi / 180.0f;
    body_->SetTransform(body_->GetPosition(), angle);
}

WeaponSprite::WeaponSprite(b2Body* body) : TeleportableBody(body, physics::Species::Weapon) {
    mass = kWeaponMass;
}
