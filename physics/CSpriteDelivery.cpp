#include "physics/CSpriteDelivery.h"

#include <cstring>

#include "physics/PhysicsUnits.h"
#include "physics/ObjectKinds.h"
#include "physics/VectorHelpers.h"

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

CSpriteDelivery::CSpriteDelivery(b2Body* body, std::uint8_t species) : CSpriteBox(body, species) {}

void CSpriteDelivery::IFisDelivery() {
    if (recoveryDelivery) SetisDelivery(true);
}

CSpriteBullet::CSpriteBullet(b2Body* body, bool isSteeringWheel)
    : CSpriteDelivery(body, EX_SpeciesShot), isSteeringWheel(isSteeringWheel) {
    mass = kShotMass;
}

void CSpriteBullet::setMovever(const b2Vec2& velocity) {
    const std::uint64_t packed = std::uint64_t(FloatBits(velocity.y)) << 32 | FloatBits(velocity.x);
    movever.store(packed, std::memory_order_relaxed);
}

b2Vec2 CSpriteBullet::getMovever() const {
    const std::uint64_t packed = movever.load(std::memory_order_relaxed);
    return {BitsFloat(std::uint32_t(packed)), BitsFloat(std::uint32_t(packed >> 32))};
}

void CSpriteBullet::TimeUpData(const float&) {
    if (!bodyTheMain) return;
    if (isSteeringWheel) bodyTheMain->SetLinearVelocity(getMovever());
    b2Vec2 heading = bodyTheMain->GetLinearVelocity();
    heading.Normalize();
    // The shot points where it flies; at rest it points along +x.
    const float angle = -Calc2VecAngleVOK(heading, b2Vec2(1, 0)) * EX_Pi / 180.0f;
    bodyTheMain->SetTransform(bodyTheMain->GetPosition(), angle);
}

CSpriteWeapon::CSpriteWeapon(b2Body* body) : CSpriteDelivery(body, EX_SpeciesWeapon) {
    mass = kWeaponMass;
}
