#include "physics/BodySprite.h"

CSpriteBox::CSpriteBox(b2Body* body, std::uint8_t species) : species(species), bodyTheMain(body) {}

void CSpriteBox::SetUserDataThis() {
    if (bodyTheMain) bodyTheMain->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void CSpriteBox::DestroyBody(b2World* world) {
    if (!bodyTheMain) return;
    world->DestroyBody(bodyTheMain);
    bodyTheMain = nullptr;
}

void CSpriteBox::TimeUpData(const float&) {}

CSpriteBox* CSpriteBox::FromBody(b2Body* body) {
    return reinterpret_cast<CSpriteBox*>(body->GetUserData().pointer);
}
