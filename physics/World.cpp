#include "physics/World.h"

#include "physics/GravitySource.h"
#include "physics/ScoredBody.h"
#include "physics/Messages.h"
#include "physics/MovingBodies.h"
#include "physics/ObjectKinds.h"

namespace {
// Registry reservations for a typical level; the registries grow beyond them as needed.
constexpr std::size_t kPlayObjectReserve = 4;
constexpr std::size_t kGravitySourceReserve = 10;
constexpr std::size_t kTeleporterReserve = 3;
constexpr std::size_t kScoredBodyReserve = 8;
// Contacts of one play object at once (touching or only near); the copy grows beyond it once.
constexpr std::size_t kContactReserve = 16;

template <class Sprite>
void RemoveAndRelease(Sprite* sprite) {
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
}
}  // namespace

World::World(bool losesWithoutProtected, MessageQueue& messages)
    : messages(messages), losesWithoutProtected(losesWithoutProtected) {
    box2d.SetAllowSleeping(false);
    box2d.SetContinuousPhysics(true);
    playObjects.reserve(kPlayObjectReserve);
    gravitySources.reserve(kGravitySourceReserve);
    teleporters.reserve(kTeleporterReserve);
    scoredBodies.reserve(kScoredBodyReserve);
    contactsSeen.reserve(kContactReserve);
}

World::~World() {
    for (TeleportableBody* object : playObjects) {
        if (object->GetSpecies() != physics::Species::Shot) RemoveAndRelease(object);
    }
    if (ShotSprite* flying = shot.exchange(nullptr)) RemoveAndRelease(flying);
    for (BodySprite* source : gravitySources) RemoveAndRelease(source);
    for (BodySprite* object : scoredBodies) RemoveAndRelease(object);
    // The Box2D world goes last and destroys every body still in it.
}
