#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Held.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

// A particle emitter simulated on the CPU and drawn in one call (each particle a square quad of
// the whole texture). Deterministic for a given random seed.
//
// Gravity mode: particles leave at `angle` with `speed` and are pushed by gravity plus radial and
// tangential accelerations. Radius mode: particles circle the emitter, their radius going from
// startRadius to endRadius while they turn by rotatePerSecond.
// Angles are degrees, counter-clockwise from +x; spins are degrees, clockwise like rotations.
// Every "Var" is a variance: the value drawn is base + var × a random number in [−1, 1].
class ParticleSystem : public Node {
public:
    enum class Mode { Gravity, Radius };
    // Free: particles stay where they were emitted in the world; Relative: they stay where they
    // were emitted in the parent's space (a trail); Grouped: they move with the emitter.
    enum class PositionType { Free, Relative, Grouped };

    static constexpr float kDurationInfinity = -1;
    static constexpr float kStartSizeEqualToEndSize = -1;
    static constexpr float kStartRadiusEqualToEndRadius = -1;

    static ParticleSystem* create(int totalParticles);
    ~ParticleSystem() override;

    void setEmitterMode(Mode mode) { mode_ = mode; }
    Mode getEmitterMode() const { return mode_; }

    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    void setLife(float v) { life_ = v; }
    float getLife() const { return life_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float getLifeVar() const { return lifeVar_; }
    void setAngle(float v) { angle_ = v; }
    float getAngle() const { return angle_; }
    void setAngleVar(float v) { angleVar_ = v; }
    float getAngleVar() const { return angleVar_; }

    void setStartSize(float v) { startSize_ = v; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float v) { endSize_ = v; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setStartSpin(float v) { startSpin_ = v; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpinVar(float v) { startSpinVar_ = v; }
    float getStartSpinVar() const { return startSpinVar_; }
    void setEndSpin(float v) { endSpin_ = v; }
    float getEndSpin() const { return endSpin_; }
    void setEndSpinVar(float v) { endSpinVar_ = v; }
    float getEndSpinVar() const { return endSpinVar_; }

    void setStartColor(Color4F c) { startColor_ = c; }
    Color4F getStartColor() const { return startColor_; }
    void setStartColorVar(Color4F c) { startColorVar_ = c; }
    Color4F getStartColorVar() const { return startColorVar_; }
    void setEndColor(Color4F c) { endColor_ = c; }
    Color4F getEndColor() const { return endColor_; }
    void setEndColorVar(Color4F c) { endColorVar_ = c; }
    Color4F getEndColorVar() const { return endColorVar_; }

    // Where particles are born, in the emitter's own space, and how far from it.
    void setSourcePosition(Vec2 p) { sourcePosition_ = p; }
    Vec2 getSourcePosition() const { return sourcePosition_; }
    void setPosVar(Vec2 v) { posVar_ = v; }
    Vec2 getPosVar() const { return posVar_; }

    // Gravity mode.
    void setGravity(Vec2 g) { gravity_ = g; }
    Vec2 getGravity() const { return gravity_; }
    void setSpeed(float v) { speed_ = v; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float v) { speedVar_ = v; }
    float getSpeedVar() const { return speedVar_; }
    void setRadialAccel(float v) { radialAccel_ = v; }
    float getRadialAccel() const { return radialAccel_; }
    void setRadialAccelVar(float v) { radialAccelVar_ = v; }
    float getRadialAccelVar() const { return radialAccelVar_; }
    void setTangentialAccel(float v) { tangentialAccel_ = v; }
    float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }
    float getTangentialAccelVar() const { return tangentialAccelVar_; }

    // Radius mode.
    void setStartRadius(float v) { startRadius_ = v; }
    float getStartRadius() const { return startRadius_; }
    void setStartRadiusVar(float v) { startRadiusVar_ = v; }
    float getStartRadiusVar() const { return startRadiusVar_; }
    void setEndRadius(float v) { endRadius_ = v; }
    float getEndRadius() const { return endRadius_; }
    void setEndRadiusVar(float v) { endRadiusVar_ = v; }
    float getEndRadiusVar() const { return endRadiusVar_; }
    void setRotatePerSecond(float v) { rotatePerSecond_ = v; }
    float getRotatePerSecond() const { return rotatePerSecond_; }
    void setRotatePerSecondVar(float v) { rotatePerSecondVar_ = v; }
    float getRotatePerSecondVar() const { return rotatePerSecondVar_; }

    // Particles born per second while active (by default, enough to keep the pool full).
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    // Living particles removed when the pool shrinks.
    void setTotalParticles(int count);
    int getTotalParticles() const { return totalParticles_; }

    void setTexture(Texture* texture);
    // False (texture unchanged) when the picture cannot be loaded.
    bool setTexture(const std::string& file);
    Texture* getTexture() const { return texture_; }
    void setBlendAdditive(bool additive) { additive_ = additive; }
    bool isBlendAdditive() const { return additive_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    // Once stopped and empty, the system removes itself from its parent.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Starts emitting again from the beginning of the duration; living particles vanish.
    void resetSystem();
    // No more emission; living particles finish their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return int(particles_.size()); }
    bool isFull() const { return int(particles_.size()) >= totalParticles_; }
    double getElapsed() const { return elapsed_; }

    void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }

    struct Particle {
        Vec2 pos;        // in the emitter's space
        Vec2 startPos;   // the emitter's place at birth (free: world, relative: parent space)
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // Radius mode.
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void update(float dt) override;
    void draw(Renderer& renderer) override;

private:
    explicit ParticleSystem(int totalParticles);
    float random11();  // uniform in [−1, 1]
    void addParticle();
    Vec2 emitterPlace() const;

    Mode mode_ = Mode::Gravity;
    float duration_ = kDurationInfinity;
    float life_ = 1, lifeVar_ = 0;
    float angle_ = 90, angleVar_ = 0;
    float startSize_ = 10, startSizeVar_ = 0, endSize_ = kStartSizeEqualToEndSize, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    Vec2 sourcePosition_, posVar_;
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0;
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    float startRadius_ = 0, startRadiusVar_ = 0;
    float endRadius_ = kStartRadiusEqualToEndRadius, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
    float emissionRate_;
    int totalParticles_;
    Held<Texture> texture_;
    bool additive_ = false;
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;

    bool active_ = true;
    double elapsed_ = 0;
    float emitCounter_ = 0;
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
    std::mt19937 random_;
};

}  // namespace engine
