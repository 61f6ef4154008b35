/*
 * Describes each particle effect as a plain record and turns such a record into a live engine
 * particle system. The private functions fill the records, starting from the defaults of
 * ParticleRecipe and setting only what differs. Their results become shared constants, and Create
 * copies one into a new system. Tuning an effect therefore means editing its function alone, while
 * a new field also needs a setter call in Create.
 */
#include "core/ParticleRecipes.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "art/ArtRegions.h"
#include "core/PlayLayout.h"

namespace particles {

namespace {
// In each pair the first number is the value and the second its variance. At 40 particles a second
// living 5 seconds, 200 would be alive, so the limit of 60 is reached after about 1.5 seconds and
// then governs the density, not the rate.
ParticleRecipe Ambient() {
    ParticleRecipe r;
    r.particles = 60;
    r.picture = art::kFileParticleRing;
    r.duration = -1;
    r.life = {5, 5};
    r.angle = {0, 0};
    r.startSize = {11, 4};
    r.endSize = {-1, 0};
    r.startColor = {0.7f, 0.8f, 1, 0.55f};
    r.endColor = {0.7f, 0.8f, 1, 0.1f};
    r.position = layout::kScreenCentre;
    r.positionVar = engine::kDesignCentre;  // anywhere on the screen
    r.radialAccel = {0, 1};
    r.tangentialAccel = {0, 1};
    r.emissionRate = 40;
    r.positionType = ParticlePosition::Grouped;
    return r;
}

ParticleRecipe Smoke() {
    ParticleRecipe r;
    r.particles = 12;
    r.picture = art::kFileParticleSmoke;
    r.duration = -1;
    r.life = {0.6f, 0.2f};
    r.angle = {8, 6};
    r.startSize = {12, 1};
    r.endSize = {20, 2};
    r.startSpin = {0, 10};
    r.endSpin = {-180, 90};
    // A green above 1, as the smoke was tuned; the renderer clamps colour channels.
    r.startColor = {1, 7, 0, 1};
    r.endColor = {1, 0.55f, 0.6f, 0.5f};
    r.gravity = {0, 30};
    r.speed = {-50.294f, 0};
    r.emissionRate = 17;
    // Particles already emitted stay behind when the emitter moves, which is what draws a trail;
    // Grouped would carry them along with it.
    r.positionType = ParticlePosition::Relative;
    return r;
}

// Speed varies between -35 and -25, so it stays negative and the particles leave backwards, as in
// the smoke. Roughly 60.824 * 0.45 = 27 live at once, well under the limit of 50.
ParticleRecipe Glow() {
    ParticleRecipe r;
    r.particles = 50;
    r.picture = art::kFileParticleGlow;
    r.duration = -1;
    r.life = {0.45f, 0.01f};
    r.angle = {8, 6};
    r.startSize = {18, 2};
    r.endSize = {4, 2};
    r.startSpin = {-42.353f, 207.529f};
    r.endSpin = {-127.059f, -80.471f};
    r.startColor = {0.635f, 0.412f, 0.494f, 1};
    r.endColor = {0.635f, 0.412f, 0.494f, 1};
    r.gravity = {0, 10};
    r.speed = {-30, 5};
    r.emissionRate = 60.824f;
    r.positionType = ParticlePosition::Relative;
    return r;
}

// A short burst: 55 a second for 0.3 seconds emits about 16 particles, so the limit of 35 is not
// reached and the rate sets the size of the burst. The angle variance of 360 spreads them in all
// directions.
ParticleRecipe Explosion() {
    ParticleRecipe r;
    r.particles = 35;
    r.picture = art::kFileParticleSmoke;
    r.duration = 0.3f;
    r.life = {0.5f, 0.1f};
    r.angle = {0, 360};
    r.startSize = {18, 1};
    r.endSize = {14, 1};
    r.startSpin = {0, 180};
    r.endSpin = {180, -180};
    r.startColor = {1, 0.512f, 0.594f, 1};
    r.endColor = {0.7f, 0.412f, 0.494f, 0.9f};
    r.positionVar = {10, 10};
    r.speed = {35, 5};
    r.emissionRate = 55;
    return r;
}

// Denser and faster than the explosion, with about 80 * 0.3 = 24 particles starting up to 20 units
// from the centre on each axis.
ParticleRecipe TargetHit() {
    ParticleRecipe r;
    r.particles = 60;
    r.picture = art::kFileParticleSmoke;
    r.duration = 0.3f;
    r.life = {0.4f, 0.1f};
    r.angle = {0, 360};
    r.startSize = {20, 2};
    r.endSize = {18, 2};
    r.startSpin = {0, 20};
    r.endSpin = {220, 40.001f};
    r.startColor = {1, 0, 0, 1};
    r.endColor = {1, 0.5f, 0.6f, 0.8f};
    r.positionVar = {20, 20};
    r.speed = {60, 5};
    r.emissionRate = 80;
    return r;
}

// Emits about 100 * 0.3 = 30 particles. The end size of 3 has a variance of 7, larger than itself,
// so the computed size can fall below zero.
ParticleRecipe Protected() {
    ParticleRecipe r;
    r.particles = 70;
    r.picture = art::kFileParticleSparkle;
    r.duration = 0.3f;
    r.life = {0.4f, 0.1f};
    r.angle = {0, 360};
    r.startSize = {23, 5};
    r.endSize = {3, 7};
    r.startSpin = {16.941f, 207.529f};
    r.endSpin = {-127.059f, -80.471f};
    r.startColor = {0.8f, 0.8f, 0.8f, 1};
    r.endColor = {0.8f, 0.8f, 0.8f, 1};
    r.positionVar = {8, 8};
    r.speed = {40, 5};
    r.emissionRate = 100;
    return r;
}

// The pull towards negative x and y bends the stars back. One shot diagonally against it starts at
// about 120 on each axis and turns after 120 / 170, or 0.7 seconds, within its life of about 1.2.
ParticleRecipe ThreeStars() {
    ParticleRecipe r;
    r.particles = 80;
    r.picture = art::kFileParticleStar;
    r.duration = 0.8f;
    r.life = {1.2f, 0.2f};
    r.angle = {165.176f, 360};
    r.startSize = {15, 3};
    r.endSize = {8, 2};
    r.startSpin = {38.118f, 59.294f};
    r.endSpin = {-156.706f, 0};
    r.startColor = {1, 1, 1, 1};
    r.endColor = {1, 1, 1, 0.8f};
    r.gravity = {-170, -170};
    r.speed = {170, 23};
    r.emissionRate = 80;
    return r;
}

// The variance of 200 on each side covers more than a full circle, so the angle gives no
// direction; only the gravity of 15 along x makes the puff drift.
ParticleRecipe Muzzle() {
    ParticleRecipe r;
    r.particles = 20;
    r.picture = art::kFileParticleSmoke;
    r.duration = 0.5f;
    r.life = {0.521f, 0.371f};
    r.angle = {360, 200};
    r.startSize = {29, 8};
    r.endSize = {28, 7};
    r.startSpin = {180, 0};
    r.endSpin = {0, 0};
    r.startColor = {1, 0.512f, 0.594f, 1};
    r.endColor = {0.7f, 0.412f, 0.494f, 0.5f};
    r.positionVar = {8, 6};
    r.gravity = {15, 0};
    r.speed = {50, 0};
    r.emissionRate = 30;
    return r;
}

// Radius mode: each star moves from about 38 to 188 units from the centre while turning about 50
// degrees a second. The rate would keep 130 * 0.791 = 103 alive, so the limit of 80 holds it back.
ParticleRecipe Celebration() {
    ParticleRecipe r;
    r.particles = 80;
    r.picture = art::kFileParticleStar;
    r.duration = 2.4f;
    r.life = {0.791f, 0.235f};
    r.angle = {360, 360};
    r.startSize = {8, 0};
    r.endSize = {20, 0};
    r.startSpin = {135.529f, 76.235f};
    r.endSpin = {135.529f, 101.647f};
    r.startColor = {1, 1, 0.547f, 1};
    r.startColorVar = {0.5f, 0.5f, 0.5f, 0.5f};
    r.endColor = {1, 1, 0.547f, 0.547f};
    r.endColorVar = {0.5f, 0.5f, 0.5f, 0.5f};
    r.position = layout::kCelebrationPos;
    r.radiusMode = true;
    r.startRadius = {38.235f, 10};
    r.endRadius = {188.235f, 10};
    r.rotatePerSecond = {50, 17.647f};
    r.emissionRate = 130;
    return r;
}

// Radius mode with an end radius of 0 and a variance of 10, so sparks finish at or near the
// centre. The start radius and rotation keep the record's defaults.
ParticleRecipe BlackHoleSparks() {
    ParticleRecipe r;
    r.particles = 15;
    r.picture = art::kFileParticleFire;
    r.duration = -1;
    r.life = {0.824f, 0.471f};
    r.angle = {90, 360};
    r.startSize = {11, 0};
    r.endSize = {2, 0};
    r.startSpin = {30, 0};
    r.endSpin = {15, 0};
    r.startColor = {0.265f, 0.529f, 1, 1};
    r.endColor = {0.247f, 0.524f, 1, 1};
    r.radiusMode = true;
    r.endRadius = {0, 10};
    r.emissionRate = 15.824f;
    return r;
}
}  // namespace

// These are filled by function calls during static initialisation. Another source file's static
// initialisers must not rely on them, since the order between files is not fixed.
const ParticleRecipe kAmbientRings = Ambient();
const ParticleRecipe kTrailSmoke = Smoke();
const ParticleRecipe kTrailGlow = Glow();
const ParticleRecipe kBurstExplosion = Explosion();
const ParticleRecipe kBurstTargetHit = TargetHit();
const ParticleRecipe kBurstProtected = Protected();
const ParticleRecipe kBurstThreeStars = ThreeStars();
const ParticleRecipe kBurstMuzzle = Muzzle();
const ParticleRecipe kCelebration = Celebration();
const ParticleRecipe kBlackHoleSparks = BlackHoleSparks();

// Returns a new system on each call, so changing it leaves the recipe untouched. Like other
// factory results it is autoreleased: the caller must add it to a node or hold it.
engine::ParticleSystem* Create(const ParticleRecipe& r) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(r.particles);
    system->setTexture(engine::TextureCache::instance().addImage(r.picture));
    system->setDuration(r.duration);
    system->setLife(r.life.value);
    system->setLifeVar(r.life.var);
    system->setAngle(r.angle.value);
    system->setAngleVar(r.angle.var);
    system->setStartSize(r.startSize.value);
    system->setStartSizeVar(r.startSize.var);
    system->setEndSize(r.endSize.value);
    system->setEndSizeVar(r.endSize.var);
    system->setStartSpin(r.startSpin.value);
    system->setStartSpinVar(r.startSpin.var);
    system->setEndSpin(r.endSpin.value);
    system->setEndSpinVar(r.endSpin.var);
    system->setStartColor(r.startColor);
    system->setStartColorVar(r.startColorVar);
    system->setEndColor(r.endColor);
    system->setEndColorVar(r.endColorVar);
    system->setPosition(r.position);
    system->setPosVar(r.positionVar);
    // The mode is set before the values that belong to it. Only one group is passed on: a radius
    // recipe's gravity, speed and accelerations have no effect, nor do the radius fields of a
    // gravity recipe.
    if (r.radiusMode) {
        system->setEmitterMode(engine::ParticleSystem::Mode::Radius);
        system->setStartRadius(r.startRadius.value);
        system->setStartRadiusVar(r.startRadius.var);
        system->setEndRadius(r.endRadius.value);
        system->setEndRadiusVar(r.endRadius.var);
        system->setRotatePerSecond(r.rotatePerSecond.value);
        system->setRotatePerSecondVar(r.rotatePerSecond.var);
    } else {
        system->setEmitterMode(engine::ParticleSystem::Mode::Gravity);
        system->setGravity(r.gravity);
        system->setSpeed(r.speed.value);
        system->setSpeedVar(r.speed.var);
        system->setRadialAccel(r.radialAccel.value);
        system->setRadialAccelVar(r.radialAccel.var);
        system->setTangentialAccel(r.tangentialAccel.value);
        system->setTangentialAccelVar(r.tangentialAccel.var);
    }
    system->setEmissionRate(r.emissionRate);
    // Applied to every recipe, so overlapping particles brighten each other and a recipe cannot
    // choose another blend.
    system->setBlendAdditive(true);
    system->setPositionType(r.positionType == ParticlePosition::Relative
                                ? engine::ParticleSystem::PositionType::Relative
                                : engine::ParticleSystem::PositionType::Grouped);
    return system;
}

}  // namespace particles
