#pragma once

// The fair peer of the world step: a bare Box2D world that does the game world's physical work
// and nothing more. It holds copies of the same bodies and fixtures, made in the order the game
// made them (so Box2D walks them and finds their contacts in the same order), and each tick it
// does what the game's step does to them:
//   - the orbits' moves (the same arithmetic, on the same bodies, in body-list order) and the
//     shot turned to point where it flies;
//   - the shot lost outside the field;
//   - the game's gravity law on the shot from every source in range, and its drag;
//   - what touching does to bodies: a shot ending on a planet, a weapon or a protected object,
//     a black hole swallowing, a teleporter moving a body to its other end, a target destroyed;
//   - the level frozen once no target (or, where that loses, no protected object) is left;
//   - b2World::Step with the game's iterations.
// It posts no message, keeps no sprite, no score and no combo: that is the game's own work, and
// what the ratio game ÷ bare measures. Each body's kind is its user data, read in constant time.
//
// Both worlds compute the same floats in the same order, so a flight in one is the flight in the
// other, tick for tick; the benchmarks check that it is (FlightOf).

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Units.h"
#include "core/VectorMath.h"
#include "levels/LevelBuild.h"
#include "physics/GravitySource.h"
#include "physics/MovingBodies.h"
#include "physics/ObjectKinds.h"
#include "physics/Simulation.h"
#include "physics/World.h"

namespace bench {

class FairBareWorld {
public:
    // A copy of `game` as it stands (built, a shot just fired, not yet stepped). `level` is the
    // record the game world was built from and `created` what PlaceLevelObjects returned for it;
    // the orbits are taken from them.
    FairBareWorld(World& game, const LevelData& level, const std::vector<BodySprite*>& created)
        : losesWithoutProtected_(game.losesWithoutProtected) {
        world_.SetAllowSleeping(false);
        world_.SetContinuousPhysics(true);
        // Box2D puts a new body at the head of its list: the list read backwards is the order of
        // creation.
        std::vector<b2Body*> made;
        for (b2Body* body = game.Box2d().GetBodyList(); body; body = body->GetNext()) made.push_back(body);
        entries_.reserve(made.size());
        std::unordered_map<const b2Body*, Entry*> copies;
        for (auto it = made.rbegin(); it != made.rend(); ++it) copies[*it] = Copy(*it);

        for (BodySprite* source : game.gravitySources) {
            auto* planet = static_cast<GravitySource*>(source);
            Entry* entry = copies.at(planet->GetBody());
            entry->source = Source{planet->GetMass(), planet->GetRangeUnit() * (planet->GetRange() + World::kRangeMargin),
                                   planet->GetDamping(), planet->IsInverseSquare(),
                                   planet->GetSpecies() == physics::Species::RepellingPlanet};
            sources_.push_back(entry);
        }
        for (const auto& pair : game.teleporters) {
            Entry* first = copies.at(pair->first->GetBody());
            Entry* second = copies.at(pair->second->GetBody());
            first->exit = second;
            second->exit = first;
        }
        for (TeleportableBody* object : game.playObjects) playObjects_.push_back(copies.at(object->GetBody()));
        for (BodySprite* attack : game.scoredBodies) {
            (attack->GetSpecies() == physics::Species::Target ? targets_ : protected_)++;
        }
        if (ShotSprite* shot = game.shot.load()) {
            shot_ = copies.at(shot->GetBody());
            launchForce_ = game.launchForce;
        }
        for (std::size_t i = 0; i < level.objects.size(); ++i) {
            if (!level.objects[i].orbit || !created[i] || !created[i]->GetBody()) continue;
            const OrbitData& orbit = *level.objects[i].orbit;
            Entry* entry = copies.at(created[i]->GetBody());
            entry->orbits = true;
            entry->orbit.radius = orbit.radius / core::kPixelsPerMetre;
            entry->orbit.step = orbit.speed;
            entry->orbit.radian = orbit.startAngle;
            entry->orbit.counterClockwise = orbit.counterClockwise;
            entry->orbit.turns = orbit.turnWithOrbit;
            entry->orbit.point = b2Vec2(orbit.centrePoint.x / core::kPixelsPerMetre,
                                        orbit.centrePoint.y / core::kPixelsPerMetre);
            if (orbit.centre >= 0 && orbit.centre < static_cast<int>(i) && created[orbit.centre]) {
                entry->orbit.centre = copies.at(created[orbit.centre]->GetBody());
            }
        }
    }
    FairBareWorld(const FairBareWorld&) = delete;
    FairBareWorld& operator=(const FairBareWorld&) = delete;

    // The launch tick: the shot's push, then the world steps.
    void Launch() {
        if (Alive(shot_)) shot_->body->ApplyForceToCenter(launchForce_, true);
        world_.Step(core::kStepSeconds, World::kVelocityIterations, World::kPositionIterations);
    }

    void Step() {
        if (decided_) return;
        for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
            Entry* entry = EntryOf(body);
            if (entry->orbits) StepOrbit(*entry);
            else if (entry == shot_) TurnShot(body);
        }
        LoseShotOutsideField();
        ApplyGravity();
        HandleContacts();
        if ((protected_ == 0 && losesWithoutProtected_) || targets_ == 0) {
            decided_ = true;
            if (Alive(shot_)) End(shot_);
        }
        world_.Step(core::kStepSeconds, World::kVelocityIterations, World::kPositionIterations);
    }

    bool ShotInFlight() const { return Alive(shot_); }
    bool IsDecided() const { return decided_; }
    b2Vec2 ShotPosition() const { return Alive(shot_) ? shot_->body->GetPosition() : b2Vec2(0, 0); }
    int BodyCount() const { return world_.GetBodyCount(); }
    const b2Profile& Profile() const { return world_.GetProfile(); }

private:
    struct Entry;
    struct Source {
        float mass = 0, reach = 0, damping = 0;
        bool inverseSquare = true, repels = false;
    };
    struct Orbit {
        float radius = 0, step = 0, radian = 0;
        bool counterClockwise = true, turns = false;
        b2Vec2 point{0, 0};
        Entry* centre = nullptr;
    };
    struct Entry {
        b2Body* body = nullptr;
        physics::Species kind = physics::Species::Planet;
        float mass = 0;
        Source source;
        bool orbits = false;
        Orbit orbit;
        Entry* exit = nullptr;  // a teleporter end's other end
        bool canTeleport = true, rearm = true;
    };

    static Entry* EntryOf(b2Body* body) { return reinterpret_cast<Entry*>(body->GetUserData().pointer); }
    static bool Alive(const Entry* entry) { return entry && entry->body; }

    Entry* Copy(b2Body* body) {
        b2BodyDef definition;
        definition.type = body->GetType();
        definition.position = body->GetPosition();
        definition.angle = body->GetAngle();
        definition.linearVelocity = body->GetLinearVelocity();
        definition.angularVelocity = body->GetAngularVelocity();
        definition.bullet = body->IsBullet();
        definition.linearDamping = body->GetLinearDamping();
        definition.angularDamping = body->GetAngularDamping();
        auto& entry = entries_.emplace_back(std::make_unique<Entry>());
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(entry.get());
        entry->body = world_.CreateBody(&definition);
        const BodySprite* sprite = BodySprite::FromBody(body);
        entry->kind = sprite->GetSpecies();
        entry->mass = sprite->GetMass();
        std::vector<b2Fixture*> fixtures;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixtures.push_back(fixture);
        for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
            b2FixtureDef fixture;
            fixture.shape = (*it)->GetShape();
            fixture.density = (*it)->GetDensity();
            fixture.friction = (*it)->GetFriction();
            fixture.restitution = (*it)->GetRestitution();
            fixture.isSensor = (*it)->IsSensor();
            entry->body->CreateFixture(&fixture);
        }
        return entry.get();
    }

    void End(Entry* entry) {
        world_.DestroyBody(entry->body);
        entry->body = nullptr;
    }

    static void StepOrbit(Entry& entry) {
        Orbit& o = entry.orbit;
        if (o.radian >= core::kTwoPi) o.radian = 0;
        o.radian += o.counterClockwise ? o.step : -o.step;
        if (Alive(o.centre)) o.point = o.centre->body->GetWorldCenter();
        const b2Vec2 p = o.point + o.radius * b2Vec2(std::cos(o.radian), std::sin(o.radian));
        entry.body->SetTransform(p, o.turns ? o.radian - core::kPi / 2 : 0.0f);
    }

    static void TurnShot(b2Body* body) {
        b2Vec2 heading = body->GetLinearVelocity();
        heading.Normalize();
        body->SetTransform(body->GetPosition(), -core::SignedAngleDegrees(heading, b2Vec2(1, 0)) * core::kPi / 180.0f);
    }

    void LoseShotOutsideField() {
        if (!Alive(shot_)) return;
        const b2Vec2 p = shot_->body->GetPosition();
        if (p.x >= World::kFieldMinX && p.x <= World::kFieldMaxX && p.y >= World::kFieldMinY && p.y <= World::kFieldMaxY)
            return;
        RemovePlayObject(shot_);
        End(shot_);
    }

    void ApplyGravity() {
        if (!Alive(shot_)) return;
        b2Body* body = shot_->body;
        bool inRange = false;
        if (shot_->canTeleport) {
            const b2Vec2 c = body->GetWorldCenter();
            const float speed = body->GetLinearVelocity().Length();
            for (const Entry* source : sources_) {
                if (!source->body) continue;
                const b2Vec2 d = source->body->GetWorldCenter() - c;
                const float dist = d.Length();
                if (dist <= 0 || dist > source->source.reach) continue;
                const float pull = shot_->mass * World::kGravityConstant * source->source.mass /
                                   (source->source.inverseSquare ? dist * dist : dist);
                const b2Vec2 force = (pull / dist) * d;
                if (source->source.repels) {
                    body->ApplyForceToCenter(-force, true);
                } else {
                    body->ApplyForceToCenter(force, true);
                    body->SetLinearDamping(source->source.damping * speed * speed);
                }
                inRange = true;
            }
        }
        if (!inRange && !shot_->canTeleport) body->SetLinearDamping(0);
    }

    void RemovePlayObject(Entry* entry) {
        for (std::size_t i = 0; i < playObjects_.size(); ++i) {
            if (playObjects_[i] == entry) {
                playObjects_.erase(playObjects_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    enum class Touched { Nothing, Stop, Ends };

    // What touching `other` does to `o`.
    Touched Touch(Entry* o, Entry* other) {
        const bool isShot = o->kind == physics::Species::Shot;
        switch (other->kind) {
            case physics::Species::Shot:
            case physics::Species::Weapon:
            case physics::Species::Planet:
            case physics::Species::RepellingPlanet: return isShot ? Touched::Ends : Touched::Nothing;
            case physics::Species::BlackHole: return Touched::Ends;
            case physics::Species::TeleporterEnd:
                o->rearm = false;
                if (o->canTeleport) {
                    o->canTeleport = false;
                    if (Alive(other->exit)) o->body->SetTransform(other->exit->body->GetPosition(), o->body->GetAngle());
                }
                return Touched::Nothing;
            case physics::Species::Target:
            case physics::Species::Protected: {
                const bool isProtected = other->kind == physics::Species::Protected;
                --(isProtected ? protected_ : targets_);
                const bool ends = isShot && isProtected;
                if (ends) End(o);  // before the object, as the game does
                End(other);
                return ends ? Touched::Ends : Touched::Stop;
            }
        }
        return Touched::Nothing;
    }

    // The game's contact pass: an object's contacts are copied before any is handled (a hit
    // destroys bodies, and Box2D frees their contacts with them); one contact's effect per object
    // and tick, the rest still looked at for teleporter ends, which keep the object from re-arming.
    void HandleContacts() {
        for (std::size_t i = 0; i < playObjects_.size();) {
            Entry* o = playObjects_[i];
            o->rearm = true;
            CopyContacts(o->body);
            bool handled = false, ends = false;
            for (const Seen& contact : seen_) {
                const bool isTeleporterEnd = contact.kind == physics::Species::TeleporterEnd;
                if (o->kind == physics::Species::Weapon && isTeleporterEnd) o->rearm = false;
                if (!contact.isTouching) continue;
                if (handled) {
                    if (isTeleporterEnd) o->rearm = false;
                    continue;
                }
                const Touched touched = Touch(o, contact.other);
                if (touched == Touched::Ends) {
                    ends = true;
                    break;
                }
                handled = touched == Touched::Stop;
            }
            if (ends) {
                if (o->body) End(o);
                playObjects_.erase(playObjects_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (o->rearm) o->canTeleport = true;
            ++i;
        }
    }

    struct Seen {
        Entry* other;
        physics::Species kind;
        bool isTouching;
    };

    void CopyContacts(b2Body* body) {
        seen_.clear();
        if (!body) return;
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            Entry* other = EntryOf(edge->other);
            seen_.push_back({other, other->kind, edge->contact->IsTouching()});
        }
    }

    b2World world_{b2Vec2(0, 0)};
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> sources_;
    std::vector<Entry*> playObjects_;
    std::vector<Seen> seen_;
    Entry* shot_ = nullptr;
    b2Vec2 launchForce_{0, 0};
    int targets_ = 0, protected_ = 0;
    bool losesWithoutProtected_;
    bool decided_ = false;
};

}  // namespace bench
