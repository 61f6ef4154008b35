#include "physics/BodySprite.h"

BodySprite::BodySprite(b2Body* body, std::uint8_t species) : species(species), body_(body) {}

void BodySprite::LinkBodyToSprite() {
    if (body_) body_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void BodySprite::DestroyBody(b2World* world) {
    if (!body_) return;
    world->DestroyBody(body_);
    body_ = nullptr;
}

void BodySprite::BeforeStep(const float&) {}

BodySprite* BodySprite::FromBody(b2Body* body) {
    return reinterpret_cast<BodySprite*>(body->GetUserData().pointer);
}

bool BodySprite::MovedSinceLastPosted() {
    const b2Vec2 at = body_->GetPosition();
    const float angle = body_->GetAngle();
    if (hasPosted && at == postedPosition && angle == postedAngle) return false;
    hasPosted = true;
    postedPosition = at;
    postedAngle = angle;
    return true;
}
