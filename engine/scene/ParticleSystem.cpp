/*
 * Emits, moves and draws textured square particles from a pool of limited size. Each update first
 * makes the births that are due, then ages and moves the living particles and drops the dead;
 * drawing turns the rest into world-space quads. Values given as a base and a variance are rolled
 * once, at birth, and update carries the particle on from there. Stopping ends the births but lets
 * living particles run out, after which the system can take itself off its parent.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Each new system gets its own default seed, so two bursts do not look alike, while a run that
// builds the same systems in the same order sees the same particles.
std::uint32_t nextDefaultSeed = 0x5eed;

Color4F clampColor(Color4F c) {
    auto k = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {k(c.r), k(c.g), k(c.b), k(c.a)};
}
}  // namespace

ParticleSystem* ParticleSystem::create(int totalParticles) {
    return autoreleased(new ParticleSystem(totalParticles));
}

ParticleSystem::ParticleSystem(int totalParticles)
    : totalParticles_(std::max(0, totalParticles)), random_(nextDefaultSeed++) {
    // Births that keep the pool about full: 100 particles living 2 seconds need 50 a second. With
    // no life the rate is 0 and update emits nothing.
    emissionRate_ = life_ > 0 ? float(totalParticles_) / life_ : 0;
    particles_.reserve(std::size_t(totalParticles_));
    drawsInWorldSpace_ = true;
    // The node is not running yet, so the update starts only when it enters the stage.
    scheduleUpdate();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setTotalParticles(int count) {
    totalParticles_ = std::max(0, count);
    // Shrinking drops the surplus from the end of the list at once, without waiting for those
    // particles to die.
    if (int(particles_.size()) > totalParticles_) particles_.resize(std::size_t(totalParticles_));
}

void ParticleSystem::setTexture(Texture* texture) {
    texture_ = texture;
}

bool ParticleSystem::setTexture(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

// Gives -1 to 1, so base + variance * random11() spans the base plus or minus the variance: life 2
// with variance 0.5 gives 1.5 to 2.5.
float ParticleSystem::random11() {
    // By hand rather than a std distribution: the same numbers with every standard library.
    return float(random_()) / float(std::mt19937::max()) * 2.0f - 1.0f;
}

// The emitter's place in the space its particles stay fixed to: the world for Free, the parent for
// Relative. Grouped particles move with the node and need none.
Vec2 ParticleSystem::emitterPlace() const {
    switch (positionType_) {
        case PositionType::Free: return convertToWorldSpace({0, 0});
        case PositionType::Relative: return getPosition();
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::addParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * random11());
    // Braced initialisers are evaluated left to right, so x takes its random number before y with
    // every compiler. Reordering the rolls in this method changes what a given seed produces.
    p.pos = {sourcePosition_.x + posVar_.x * random11(), sourcePosition_.y + posVar_.y * random11()};

    Color4F start = clampColor({startColor_.r + startColorVar_.r * random11(),
                                startColor_.g + startColorVar_.g * random11(),
                                startColor_.b + startColorVar_.b * random11(),
                                startColor_.a + startColorVar_.a * random11()});
    Color4F end = clampColor({endColor_.r + endColorVar_.r * random11(),
                              endColor_.g + endColorVar_.g * random11(),
                              endColor_.b + endColorVar_.b * random11(),
                              endColor_.a + endColorVar_.a * random11()});
    // Avoids dividing by zero; a particle born with no life is dropped later in the same update.
    float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.color = start;
    // Changes per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    p.size = std::max(0.0f, startSize_ + startSizeVar_ * random11());
    if (endSize_ == kStartSizeEqualToEndSize) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(0.0f, endSize_ + endSizeVar_ * random11());
        p.deltaSize = (endSize - p.size) / life;
    }

    float startSpin = startSpin_ + startSpinVar_ * random11();
    float endSpin = endSpin_ + endSpinVar_ * random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;

    p.startPos = emitterPlace();
    float angle = (angle_ + angleVar_ * random11()) * kDegToRad;

    if (mode_ == Mode::Gravity) {
        float speed = speed_ + speedVar_ * random11();
        p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.radialAccel = radialAccel_ + radialAccelVar_ * random11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * random11();
    } else {
        float startRadius = startRadius_ + startRadiusVar_ * random11();
        float endRadius = endRadius_ == kStartRadiusEqualToEndRadius
                              ? startRadius
                              : endRadius_ + endRadiusVar_ * random11();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = angle;
        // Holds radians per second despite its name, since update adds it straight to the angle.
        p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * random11()) * kDegToRad;
        // Replaces the position rolled above, so posVar_ has no effect in this mode. Angle 0 with
        // radius 10 starts 10 units left of the source.
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        p.pos += sourcePosition_;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    dt = std::max(0.0f, dt);
    if (active_) {
        if (emissionRate_ > 0) {
            // Seconds per birth. At 50 a second this is 0.02, so a first step of 0.05 makes two
            // particles and carries 0.01 over.
            float rate = 1.0f / emissionRate_;
            // A full pool does not save up births for later.
            if (!isFull()) emitCounter_ += dt;
            while (!isFull() && emitCounter_ >= rate) {
                addParticle();
                emitCounter_ -= rate;
            }
        }
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && duration_ < elapsed_) stopSystem();
    }

    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which avoids shifting the rest; i stays put so that
            // the moved one is still handled in this step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (mode_ == Mode::Gravity) {
            // Directions are taken from the origin of the particle space: at (3, 4) radial is
            // (0.6, 0.8) and tangential (-0.8, 0.6).
            Vec2 radial = p.pos.normalized();
            Vec2 tangential{-radial.y, radial.x};
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = Vec2{-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius} +
                    sourcePosition_;
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Kept at the very end because removal may drop the last reference to this system; nothing may
    // touch a member after it.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer) {
    if (!texture_ || particles_.empty()) return;
    quads_.clear();
    // Free and relative particles keep their place while the emitter moves on.
    Vec2 here = emitterPlace();
    bool pinned = positionType_ != PositionType::Grouped;
    const Affine& world = worldTransform_;
    for (const Particle& p : particles_) {
        // Takes back the emitter's movement since birth. Born with the emitter at x 100 and now at
        // offset 5, with the emitter at 130, the centre is 5 - 30 = -25, which an unscaled,
        // unrotated node draws at 105, where it would be had the emitter stayed.
        Vec2 centre = pinned ? p.pos - (here - p.startPos) : p.pos;
        float half = p.size / 2;
        float r = -p.rotation * kDegToRad;  // spins are clockwise
        float c = std::cos(r), s = std::sin(r);
        auto corner = [&](float x, float y) {
            return world.apply({centre.x + x * c - y * s, centre.y + x * s + y * c});
        };
        Color4B color = p.color.toBytes();  // clamps to 0..1 itself
        Quad q;
        // The bottom corners take v = 1 and the top ones v = 0, as v runs down the picture while y
        // runs up.
        q.bl = {corner(-half, -half), 0, 1, color};
        q.br = {corner(half, -half), 1, 1, color};
        q.tl = {corner(-half, half), 0, 0, color};
        q.tr = {corner(half, half), 1, 0, color};
        quads_.push_back(q);
    }
    renderer.drawQuads(*texture_, quads_, additive_ ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace engine
