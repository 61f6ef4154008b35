#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class ParticleSystem;
}

// The parameters of every particle effect of the play scene. All blend additively; colour
// variances not given are 0; a duration of −1 runs forever; an end size of −1 keeps the start size.
namespace particles {

enum class ParticlePosition { Relative, Grouped };

struct ValueVar {
    float value = 0;
    float var = 0;
};

struct ParticleRecipe {
    int particles = 0;
    const char* picture = nullptr;
    float duration = -1;
    ValueVar life, angle, startSize, endSize, startSpin, endSpin;
    engine::Color4F startColor, startColorVar{0, 0, 0, 0};
    engine::Color4F endColor, endColorVar{0, 0, 0, 0};
    engine::Vec2 position, positionVar;
    bool radiusMode = false;
    // Gravity mode.
    engine::Vec2 gravity;
    ValueVar speed, radialAccel, tangentialAccel;
    // Radius mode.
    ValueVar startRadius, endRadius, rotatePerSecond;
    float emissionRate = 0;
    ParticlePosition positionType = ParticlePosition::Grouped;
};

// Long-lived systems.
extern const ParticleRecipe kAmbientRings;  // drifting rings of the background
extern const ParticleRecipe kTrailSmoke;    // behind the shot
extern const ParticleRecipe kTrailGlow;     // behind the shot
// One-shot bursts, by the kind the message handler names.
extern const ParticleRecipe kBurstExplosion;   // kind 5
extern const ParticleRecipe kBurstTargetHit;   // kind 6
extern const ParticleRecipe kBurstProtected;   // kind 7
extern const ParticleRecipe kBurstThreeStars;  // kind 12
extern const ParticleRecipe kBurstMuzzle;
extern const ParticleRecipe kCelebration;
// Sparks falling into a black hole; the factory sets their position and start radius to its ring.
extern const ParticleRecipe kBlackHoleSparks;

// A new autoreleased system built from the recipe, its picture from the texture cache.
engine::ParticleSystem* Create(const ParticleRecipe& recipe);

}  // namespace particles
