#include "physics/MovingBodies.h"

#include <bit>

#include "core/Units.h"
#include "physics/ObjectKinds.h"
#include "core/VectorMath.h"

namespace {
// The game's gravity masses of the moving objects.
constexpr float kShotMass = 1.6f;
constexpr float kWeaponMass = 0.02f;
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
    const std::uint64_t packed = std::uint64_t(std::bit_cast<std::uint32_t>(velocity.y)) << 32 |
                                 std::bit_cast<std::uint32_t>(velocity.x);
    movever.store(packed, std::memory_order_relaxed);
}

b2Vec2 CSpriteBullet::getMovever() const {
    const std::uint64_t packed = movever.load(std::memory_order_relaxed);
    return {std::bit_cast<float>(std::uint32_t(packed)), std::bit_cast<float>(std::uint32_t(packed >> 32))};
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
