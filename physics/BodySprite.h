#pragma once

#include <cstdint>

#include <box2d/box2d.h>

#include "engine/scene/Sprite.h"
#include "physics/ObjectKinds.h"

// A sprite that owns one body of the physics world. The body carries this sprite as its user data,
// which is how the world step reaches every object.
//
// Threads: the body, the species and the game fields are used by the logic thread under the world
// lock; the sprite part (position, rotation, actions, reference count) belongs to the main thread.
class BodySprite : public engine::Sprite {
public:
    BodySprite(b2Body* body, physics::Species species);

    b2Body* GetBody() const { return body_; }
    physics::Species GetSpecies() const { return species; }
    float GetMass() const { return mass; }

    // Stores this sprite as the body's user data.
    void LinkBodyToSprite();

    // Destroys the body in `world` (once); the sprite stays on screen until the scene removes it.
    void DestroyBody(b2World* world);

    // Per-tick hook, called by the world step before the world moves, for a body whose kind has
    // set HasStepHook. `stepRatio` is (1/60) ÷ (step length), so 1 for the standard step.
    virtual void BeforeStep(const float& stepRatio);
    // True when BeforeStep does something for this body (the shot, an orbiting body). Most bodies
    // stand still, and the step skips their call.
    bool HasStepHook() const { return hasStepHook; }

    // The sprite a body of the world belongs to.
    static BodySprite* FromBody(b2Body* body) { return reinterpret_cast<BodySprite*>(body->GetUserData().pointer); }

    // True when the body stands elsewhere or turned since the last time this was asked (and the
    // first time): a position message for a body that has not moved would change nothing.
    // Inline: the world step asks it of every body every tick.
    bool MovedSinceLastPosted() {
        const b2Vec2 at = body_->GetPosition();
        const float angle = body_->GetAngle();
        if (hasPosted && at == postedPosition && angle == postedAngle) return false;
        hasPosted = true;
        postedPosition = at;
        postedAngle = angle;
        return true;
    }

protected:
    float mass = 0;  // mass in the game's own gravity law, not the Box2D mass
    physics::Species species;
    bool hasStepHook = false;  // set by a kind whose BeforeStep moves the body
    b2Body* body_;

private:
    // Where the body stood when its position was last posted (logic thread).
    b2Vec2 postedPosition{0, 0};
    float postedAngle = 0;
    bool hasPosted = false;
};
