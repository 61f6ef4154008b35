#include "art/ObjectRegions.h"
#include "core/Units.h"
#include "core/VectorMath.h"
#include "engine/action/ActionInterval.h"
#include "physics/BodyBuild.h"
#include "physics/Messages.h"
#include "physics/MovingBodies.h"
#include "physics/World.h"

// Firing: the shot's body, its push for the next tick and its picture. What the scene shows and
// plays for a launch is the play scene's own.

namespace {

// The shot's box is a little smaller than its 32 × 22 picture.
constexpr float kShotHalfWidth = (art::kShot.rect.size.width - 6) / 2 / core::kPixelsPerMetre;
constexpr float kShotHalfHeight = (art::kShot.rect.size.height - 4) / 2 / core::kPixelsPerMetre;
constexpr float kShotDensity = 0.085f, kShotFriction = 0.1f;
constexpr int kZShot = 2, kZDecoration = 1;
const engine::Vec2 kShotAnchor{0.4f, 0.4f};
// The cannon decoration glows: fade out, fade in, rest.
constexpr float kGlowFade = 1.0f, kGlowRest = 0.5f;

b2Body* NewShotBody(World& world, const engine::Vec2& position) {
    b2Body* body = world.NewBodyAt(b2_dynamicBody, position, true);
    b2PolygonShape box;
    box.SetAsBox(kShotHalfWidth, kShotHalfHeight);
    AddFixture(body, box, {.density = kShotDensity, .friction = kShotFriction});
    return body;
}

void AddCannonDecoration(ShotSprite* shot, engine::Texture* texture, int cannon) {
    if (cannon < 1 || cannon > static_cast<int>(std::size(art::kShotDecoration))) return;
    using namespace engine;
    Sprite* glow = Sprite::createWithTexture(texture, art::kShotDecoration[cannon - 1].rect);
    glow->setPosition(art::kShotDecorationOffset[cannon - 1]);
    shot->addChild(glow, kZDecoration);
    glow->runAction(RepeatForever::create(Sequence::create(
        {FadeOut::create(kGlowFade), FadeIn::create(kGlowFade), DelayTime::create(kGlowRest)})));
}

}  // namespace

// A shot still in flight ends at once: its removal and a silent explosion where it was are handed
// over with whatever the last ticks posted, so the scene takes it off the screen before the new one
// appears.
void World::ReplaceShotInFlight() {
    if (ShotSprite* old = shot.exchange(nullptr)) {
        physics::RemoveFromRegistry(playObjects, old);
        old->DestroyBody(&box2d);
        const engine::Vec2 at = old->getPosition();
        messages.Post(physics::MessageType::Explosion, nullptr, at.x, at.y, 0, physics::MessageSound::Quiet);
        messages.Post(physics::MessageType::Remove, static_cast<BodySprite*>(old), 0, 0, 0);
    }
    messages.HandOver();
}

ShotSprite* World::FireShot(engine::Node* parent, engine::Texture* texture, const engine::Vec2& position,
                            b2Vec2 direction, bool isSteered, int cannon) {
    if (isDecided) return nullptr;

    ReplaceShotInFlight();

    b2Body* body = NewShotBody(*this, position);
    // A release exactly on the cannon gives no direction: the shot leaves along the barrel (+x).
    if (direction.LengthSquared() == 0) direction.Set(1, 0);
    direction.Normalize();
    launchForce = (isSteered ? 0.0f : kLaunchForce) * direction;
    isLaunchTick = true;
    // The steered shot starts with a silent puff at the cannon.
    if (isSteered) messages.Post(physics::MessageType::Explosion, nullptr, position.x, position.y, 0,
                                 physics::MessageSound::Quiet);

    auto* fired = new ShotSprite(body, isSteered);
    fired->setTexture(texture);
    fired->setTextureRect(art::kShot.rect);
    fired->setPosition(position);
    fired->setRotation(-core::SignedAngleDegrees(b2Vec2(1, 0), direction));
    parent->addChild(fired, kZShot);
    fired->LinkBodyToSprite();
    AddCannonDecoration(fired, texture, cannon);

    playObjects.push_back(fired);
    shot.store(fired);
    fired->setAnchorPoint(kShotAnchor);
    return fired;
}
