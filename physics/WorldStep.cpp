#include <algorithm>

#include "core/Units.h"
#include "progress/ScoreRules.h"
#include "physics/GravitySource.h"
#include "physics/Messages.h"
#include "physics/MovingBodies.h"
#include "physics/ObjectKinds.h"
#include "physics/World.h"

// One tick of the level: the game's gravity, what each contact does, the field bounds and the
// outcome. Everything the scene must show is posted as a message.

namespace {

// Where a body is on screen, in design pixels.
b2Vec2 ScreenPosition(const b2Body* body) { return core::kPixelsPerMetre * body->GetPosition(); }

float SpriteRotation(const b2Body* body) { return body->GetAngle() * core::kRadianToSpriteDegree; }

}  // namespace

void World::PostSprite(physics::MessageType type, BodySprite* sprite, float x, float y, float z,
                       physics::MessageSound sound) {
    messages.Post(type, sprite, x, y, z, sound);
}

void World::PostPlain(physics::MessageType type, float x, float y, float z) { messages.Post(type, nullptr, x, y, z); }

void World::EndPlayObject(TeleportableBody* object, bool withExplosion) {
    if (b2Body* body = object->GetBody()) {
        const b2Vec2 at = ScreenPosition(body);
        object->DestroyBody(&box2d);
        if (withExplosion) PostPlain(physics::MessageType::Explosion, at.x, at.y, 0);
    }
    PostSprite(physics::MessageType::Remove, object);
    ShotSprite* flying = shot.load();
    if (flying && object == flying) shot.store(nullptr);
}

// Orbits and steering, then the position of every body that moved, for the scene. The shot's
// is posted every tick: each one is a point of its trail.
void World::UpdateBodies(float stepRatio) {
    for (b2Body* body = box2d.GetBodyList(); body; body = body->GetNext()) {
        BodySprite* sprite = BodySprite::FromBody(body);
        if (sprite->HasStepHook()) sprite->BeforeStep(stepRatio);
        if (sprite->GetSpecies() == physics::Species::Shot) {
            const b2Vec2 at = ScreenPosition(body);
            PostSprite(physics::MessageType::Position, sprite, at.x, at.y, SpriteRotation(body));
            PostPlain(physics::MessageType::ShotSpeed, body->GetLinearVelocity().Length());
            continue;
        }
        // Most bodies stand still: they are passed over before anything is worked out for them.
        if (!sprite->MovedSinceLastPosted()) continue;
        const b2Vec2 at = ScreenPosition(body);
        if (physics::IsGravitySource(sprite->GetSpecies())) {
            if (RangeCircle* circle = static_cast<GravitySource*>(sprite)->GetRangeCircle()) {
                messages.Post(physics::MessageType::MoveCircle, circle, at.x, at.y, 0);
            }
        }
        PostSprite(physics::MessageType::Position, sprite, at.x, at.y, SpriteRotation(body));
    }
}

// A shot outside the play field is gone; its flight music fades out.
void World::RemoveShotOutsideField() {
    ShotSprite* flying = shot.load();
    if (!flying || !flying->GetBody()) return;
    const b2Vec2 p = flying->GetBody()->GetPosition();
    if (p.x >= kFieldMinX && p.x <= kFieldMaxX && p.y >= kFieldMinY && p.y <= kFieldMaxY) return;
    PostPlain(physics::MessageType::ShotLeftField);
    physics::RemoveFromRegistry(playObjects, flying);
    flying->DestroyBody(&box2d);
    // Its flight music fades out by itself.
    PostSprite(physics::MessageType::Remove, flying, 0, 0, 0, physics::MessageSound::Quiet);
    shot.store(nullptr);
}

// Every source in range pulls (or pushes) the shot, and sets its damping.
void World::ApplyGravity() {
    ShotSprite* flying = shot.load();
    if (!flying || !flying->GetBody()) return;
    b2Body* body = flying->GetBody();
    bool inRange = false;

    if (flying->CanTeleport() && !flying->IsSteered()) {
        const b2Vec2 c = body->GetWorldCenter();
        const float speed = body->GetLinearVelocity().Length();
        for (BodySprite* source : gravitySources) {
            auto* planet = static_cast<GravitySource*>(source);
            if (!planet->GetBody()) continue;
            const b2Vec2 d = planet->GetBody()->GetWorldCenter() - c;
            const float dist = d.Length();
            // At the very centre there is no direction to pull in.
            if (dist <= 0 || dist > planet->GetRangeUnit() * (planet->GetRange() + kRangeMargin)) continue;
            const float pull = flying->GetMass() * kGravityConstant * planet->GetMass() /
                               (planet->IsInverseSquare() ? dist * dist : dist);
            const b2Vec2 force = (pull / dist) * d;
            if (planet->GetSpecies() == physics::Species::RepellingPlanet) {
                body->ApplyForceToCenter(-force, true);
            } else {
                body->ApplyForceToCenter(force, true);
                body->SetLinearDamping(planet->GetDamping() * speed * speed);
            }
            inRange = true;
        }
    }
    // A shot passing through a teleporter flies undamped.
    if (!inRange && !flying->CanTeleport()) body->SetLinearDamping(0);
}

// What one touching contact of a play object does. `erased` tells the caller that the object
// left the play-object registry; the return value that its contact scan ends here.
class World::ContactScan {
public:
    ContactScan(World& world, TeleportableBody* object, std::size_t index)
        : w_(world), o_(object), index_(index) {}

    bool erased() const { return erased_; }

    // Returns true when the object has had its contact's effect for this tick. Only then is a
    // body destroyed (the object's, the other's or both); a teleporter end only moves the object.
    // What `other` is comes from its sprite, the body's user data: one look, however many objects
    // the level holds.
    bool Handle(b2Body* other) {
        BodySprite* sprite = BodySprite::FromBody(other);
        switch (sprite->GetSpecies()) {
            case physics::Species::Shot:
            case physics::Species::Weapon: return IsShot() && HitWeapon(static_cast<TeleportableBody*>(sprite));
            case physics::Species::Planet:
            case physics::Species::RepellingPlanet:
            case physics::Species::BlackHole: return HitGravitySource(static_cast<GravitySource*>(sprite));
            case physics::Species::TeleporterEnd: Teleport(static_cast<GravitySource*>(sprite)->GetTeleporter(), other); return false;
            case physics::Species::Target:
            case physics::Species::Protected: return HitScoredBody(sprite, other);
        }
        return false;
    }

private:
    bool IsShot() const { return o_->GetSpecies() == physics::Species::Shot; }

    // The object ends here and leaves the play-object registry.
    void End(bool withExplosion) {
        w_.EndPlayObject(o_, withExplosion);
        w_.playObjects.erase(w_.playObjects.begin() + static_cast<std::ptrdiff_t>(index_));
        erased_ = true;
    }

    // The shot is used up; the weapon flies on and carries its combo.
    bool HitWeapon(TeleportableBody* weapon) {
        if (weapon == o_) return false;
        weapon->GetCombo().SetHits(o_->GetCombo().GetHits());
        End(true);
        return true;
    }

    bool HitGravitySource(GravitySource* source) {
        b2Body* body = o_->GetBody();
        if (source->GetSpecies() == physics::Species::BlackHole) {
            const b2Vec2 at = ScreenPosition(body);
            const float rotation = SpriteRotation(body);
            End(false);
            w_.PostPlain(physics::MessageType::Swallowed);
            w_.PostSprite(physics::MessageType::Pulse, source);
            if (o_->GetSpecies() == physics::Species::Weapon) {
                w_.PostPlain(physics::MessageType::WeaponSwallowed, at.x, at.y, rotation);
            }
            return true;
        }
        if (o_->GetSpecies() == physics::Species::Weapon) {
            // The weapon bounces off; Box2D resolves the collision.
            if (body->GetLinearVelocity().Length() >= kWeaponKnockSpeed) w_.PostPlain(physics::MessageType::WeaponKnock);
            return false;
        }
        if (source->GetSpecies() == physics::Species::Planet) w_.PostSprite(physics::MessageType::PlanetDamaged, source);
        End(true);
        return true;
    }

    // An end of `pair` (the end whose body is `other`) moves the object to the other end.
    void Teleport(TeleporterPair* pair, b2Body* other) {
        if (!pair) return;
        const bool atFirst = pair->first && pair->first->GetBody() == other;
        o_->SetRearmTeleport(false);
        if (o_->CanTeleport()) {
            o_->SetCanTeleport(false);
            GravitySource* exit = atFirst ? pair->second : pair->first;
            b2Body* body = o_->GetBody();
            if (exit && exit->GetBody()) body->SetTransform(exit->GetBody()->GetPosition(), body->GetAngle());
            w_.PostPlain(physics::MessageType::Teleported);
            w_.PostSprite(physics::MessageType::Pulse, pair->first);
            w_.PostSprite(physics::MessageType::Pulse, pair->second);
        }
    }

    bool HitScoredBody(BodySprite* struck, b2Body* other) {
        const b2Vec2 at = ScreenPosition(other);
        const bool isProtected = struck->GetSpecies() == physics::Species::Protected;
        if (isProtected) {
            w_.PostPlain(physics::MessageType::ProtectedHit, at.x, at.y, 0);
            w_.PostPlain(physics::MessageType::Score, at.x, at.y, float(progress::kProtectedHitPoints));
        } else {
            w_.PostPlain(physics::MessageType::TargetHit, at.x, at.y, 0);
            ComboCounter& combo = o_->GetCombo();
            combo.AddHit();
            w_.PostPlain(physics::MessageType::Score, at.x, at.y, static_cast<float>(combo.PointsForHit()));
        }
        if (IsShot() && isProtected) {
            // A protected object circling a planet takes a piece of the planet with it.
            if (BodySprite* centre = static_cast<OrbitingBody*>(struck)->GetOrbitCentre()) {
                w_.PostSprite(physics::MessageType::PlanetDamaged, centre);
            }
            End(false);
        }
        struck->DestroyBody(&w_.box2d);
        w_.PostSprite(physics::MessageType::Remove, struck);
        physics::RemoveFromRegistry(w_.scoredBodies, struck);
        return true;
    }

    World& w_;
    TeleportableBody* o_;
    std::size_t index_;
    bool erased_ = false;
};

void World::CopyContacts(b2Body* body) {
    contactsSeen.clear();
    if (!body) return;
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        contactsSeen.push_back({edge->other, BodySprite::FromBody(edge->other)->GetSpecies(), edge->contact->IsTouching()});
    }
}

// What every play object's contacts do this tick. An object's contacts are copied before any is
// handled: a hit destroys a body, and Box2D then frees every contact of that body (the one just
// handled among them), so the contact list cannot be walked on past a hit. Nothing is destroyed
// before the first contact that counts as handled (see ContactScan::Handle), so every body handed
// to the scan is still alive; after it only the copied kinds and flags are read.
void World::HandleContacts() {
    for (std::size_t i = 0; i < playObjects.size();) {
        TeleportableBody* object = playObjects[i];
        object->SetRearmTeleport(true);
        ContactScan scan(*this, object, i);
        CopyContacts(object->GetBody());
        // One contact's effect per object and tick; once it has had it, the remaining contacts are
        // still looked at for teleporter ends, so that an object hitting a target while it sits in
        // an end is not re-armed there (and sent straight back on the next tick).
        bool handled = false;
        for (const ContactSeen& contact : contactsSeen) {
            const bool isTeleporterEnd = contact.species == physics::Species::TeleporterEnd;
            // A weapon merely near a teleporter end is not re-armed yet.
            if (object->GetSpecies() == physics::Species::Weapon && isTeleporterEnd) object->SetRearmTeleport(false);
            if (!contact.isTouching) continue;
            if (handled) {
                if (isTeleporterEnd) object->SetRearmTeleport(false);
                continue;
            }
            handled = scan.Handle(contact.other);
            if (scan.erased()) break;
        }
        if (scan.erased()) continue;  // the next object slid into place i
        object->RearmTeleportIfClear();
        ++i;
    }
}

bool World::AnyOfSpecies(physics::Species species) const {
    return std::any_of(scoredBodies.begin(), scoredBodies.end(),
                       [species](BodySprite* a) { return a->GetSpecies() == species; });
}

// The shot in flight ends with the level.
void World::EndShotWithLevel(bool withExplosion) {
    ShotSprite* flying = shot.load();
    if (!flying) return;
    EndPlayObject(flying, withExplosion);
    physics::RemoveFromRegistry(playObjects, flying);
}

// Losing the last protected object (where that loses) outweighs destroying the last target.
void World::DecideOutcome() {
    const bool noTargets = !AnyOfSpecies(physics::Species::Target);
    const bool noProtected = !AnyOfSpecies(physics::Species::Protected);
    if (noProtected && losesWithoutProtected) {
        isDecided = true;
        EndShotWithLevel(true);
        PostPlain(physics::MessageType::LevelLost);
    } else if (noTargets) {
        isDecided = true;
        EndShotWithLevel(false);
        PostPlain(physics::MessageType::LevelWon);
    }
}

void World::Step(float dt) {
    if (isDecided) return;
    ticks.fetch_add(1, std::memory_order_relaxed);
    const float stepRatio = core::kStepSeconds / dt;

    if (isLaunchTick) {
        // The launch tick only gives the new shot its push.
        launchForce *= stepRatio;
        ShotSprite* flying = shot.load();
        if (flying && flying->GetBody()) flying->GetBody()->ApplyForceToCenter(launchForce, true);
        isLaunchTick = false;
    } else {
        UpdateBodies(stepRatio);
        RemoveShotOutsideField();
        ApplyGravity();
        HandleContacts();
        DecideOutcome();
    }

    box2d.Step(dt, kVelocityIterations, kPositionIterations);
    messages.HandOver();
}
