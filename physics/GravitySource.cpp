#include "physics/GravitySource.h"

#include "art/ObjectRegions.h"
#include "engine/action/ActionInterval.h"
#include "core/FrameAnimation.h"
#include "physics/ObjectKinds.h"

namespace {
// Switching a planet to the inverse-distance law divides its mass by this.
constexpr float kInverseDistanceMassDivisor = 20.0f;
// The shudder of a hit planet, run twice.
constexpr float kShudderTime = 0.08f;
constexpr float kShudderSmall = 0.925f, kShudderLarge = 1.075f;
constexpr unsigned kShudderRepeats = 2;
}  // namespace

GravitySource::GravitySource(b2Body* body, physics::Species species, float range, float damping, float mass)
    : OrbitingBody(body, species), range(range), damping(damping) {
    this->mass = mass;
}

void GravitySource::SetInverseSquare(bool value) {
    // Prevents scaling twice: 100 becomes 5 on false, stays 5 on a second false, and returns to
    // 100 on true.
    if (value == isInverseSquare) return;
    mass = value ? mass * kInverseDistanceMassDivisor : mass / kInverseDistanceMassDivisor;
    isInverseSquare = value;
}

void GravitySource::SetDamageAnimation(int frames, float delay, const engine::Rect& firstFrame) {
    damageFrames = frames;
    damageFrameDelay = delay;
    damageFrame = firstFrame;
}

void GravitySource::ShowDamage() {
    if (species != physics::Species::Planet || damageState == 0) return;
    --damageState;
    stopAllActions();
    damageFrame.origin.y += art::kPlanetDamageRowStep;  // one row lower per state

    if (damageState > 0) {
        setTextureRect(damageFrame);
        runAction(core::FrameAnimationForever(getTexture(), damageFrame, damageFrames, damageFrameDelay, false, 1));
    } else {
        // The fully damaged planet is one still picture, found by the width of its size.
        for (std::size_t size = 0; size < std::size(art::kPlanetIntact); ++size) {
            if (damageFrame.size.width == art::kPlanetIntact[size].rect.size.width) {
                damageFrame.origin.x = art::kPlanetWreck[size].rect.origin.x;
            }
        }
        setTextureRect(damageFrame);
    }

    using namespace engine;
    runAction(Repeat::create(Sequence::create({ScaleTo::create(kShudderTime, kShudderSmall),
                                               ScaleTo::create(kShudderTime, kShudderLarge),
                                               ScaleTo::create(kShudderTime, 1.0f)}),
                             kShudderRepeats));
}
