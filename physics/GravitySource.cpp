#include "physics/FixedBodies.h"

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

CSpritePlanet::CSpritePlanet(b2Body* body, std::uint8_t species, float range, float damping, float mass)
    : CSpriteRadian(body, species), range(range), damping(damping) {
    this->mass = mass;
}

void CSpritePlanet::SetisDoubleRin(bool value) {
    if (value == isDoubleRin) return;
    mass = value ? mass * kInverseDistanceMassDivisor : mass / kInverseDistanceMassDivisor;
    isDoubleRin = value;
}

void CSpritePlanet::SetFpsNum(int frames, float delay, const engine::Rect& firstFrame) {
    fpsNum = frames;
    fpsDelay = delay;
    fpsRect = firstFrame;
}

void CSpritePlanet::ReductionShowState() {
    if (species != EX_SpeciesPlanet || showState == 0) return;
    --showState;
    stopAllActions();
    fpsRect.origin.y += art::kPlanetDamageRowStep;  // one row lower per state

    if (showState > 0) {
        setTextureRect(fpsRect);
        runAction(EX_FrameAnimationForever(getTexture(), fpsRect, fpsNum, fpsDelay, false, 1));
    } else {
        // The fully damaged planet is one still picture, found by the width of its size.
        for (std::size_t size = 0; size < std::size(art::kPlanetIntact); ++size) {
            if (fpsRect.size.width == art::kPlanetIntact[size].rect.size.width) {
                fpsRect.origin.x = art::kPlanetWreck[size].rect.origin.x;
            }
        }
        setTextureRect(fpsRect);
    }

    using namespace engine;
    runAction(Repeat::create(Sequence::create({ScaleTo::create(kShudderTime, kShudderSmall),
                                               ScaleTo::create(kShudderTime, kShudderLarge),
                                               ScaleTo::create(kShudderTime, 1.0f)}),
                             kShudderRepeats));
}

CSpriteAttack::CSpriteAttack(b2Body* body, std::uint8_t species) : CSpriteRadian(body, species) {}
