/*
 * Ties a sprite to its Box2D body; once DestroyBody clears the pointer, later link or destroy
 * calls do nothing.
 */
#include "physics/BodySprite.h"

BodySprite::BodySprite(b2Body* body, physics::Species species) : species(species), body_(body) {}

void BodySprite::LinkBodyToSprite() {
    if (body_) body_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void BodySprite::DestroyBody(b2World* world) {
    if (!body_) return;
    world->DestroyBody(body_);
    body_ = nullptr;
}

void BodySprite::BeforeStep(const float&) {}
