#include <algorithm>

#include "physics/MovingBodies.h"
#include "physics/FixedBodies.h"
#include "physics/World.h"
#include "physics/Messages.h"
#include "core/Units.h"
#include "physics/ObjectKinds.h"
#include "core/VectorMath.h"

// One tick of the level: the game's gravity, what each contact does, the field bounds and the
// outcome. Everything the scene must show is posted as a message.

namespace {

void PostSprite(std::uint8_t type, CSpriteBox* sprite, float x = 0, float y = 0, float z = 0) {
    Cmessage::Post(type, sprite, x, y, z);
}

void PostPlain(std::uint8_t type, float x = 0, float y = 0, float z = 0) {
    Cmessage::Post(type, nullptr, x, y, z);
}

// Where a body is on screen, in design pixels.
b2Vec2 ScreenPosition(const b2Body* body) { return EX_PixelsPerMetre * body->GetPosition(); }

float SpriteRotation(const b2Body* body) { return body->GetAngle() * EX_RadianToSpriteDegree; }

void ForgetShotIf(CSpriteDelivery* object) {
    CSpriteBullet* shot = CVOKGame::staticP_MyBox.load();
    if (shot && object == shot) CVOKGame::staticP_MyBox.store(nullptr);
}

// A play object ends: its body goes, the scene is told to remove it (with a burst where it was,
// when asked), and a shot is no longer the one in flight. The caller takes it off the registry.
void EndPlayObject(CSpriteDelivery* object, bool withExplosion) {
    if (b2Body* body = object->GetbodyTheMain()) {
        const b2Vec2 at = ScreenPosition(body);
        object->DestroyBody(CVOKGame::staticP_World);
        if (withExplosion) PostPlain(EX_MsgExplosion, at.x, at.y, 0);
    }
    PostSprite(EX_MsgRemove, object);
    ForgetShotIf(object);
}

// Step 4: orbits and steering, then every body's position for the scene.
void UpdateBodies(float stepRatio) {
    for (b2Body* body = CVOKGame::staticP_World->GetBodyList(); body; body = body->GetNext()) {
        CSpriteBox* sprite = CSpriteBox::FromBody(body);
        sprite->TimeUpData(stepRatio);
        const b2Vec2 at = ScreenPosition(body);
        if (sprite->GetSpecies() == EX_SpeciesShot) {
            PostSprite(EX_MsgPosition, sprite, at.x, at.y, SpriteRotation(body));
            PostPlain(EX_MsgShotSpeed, body->GetLinearVelocity().Length());
            continue;
        }
        if (EX_IsGravitySource(sprite->GetSpecies())) {
            if (MYDrawCircle* circle = static_cast<CSpritePlanet*>(sprite)->GetOutsideCircle()) {
                Cmessage::Post(EX_MsgMoveCircle, circle, at.x, at.y, 0);
            }
        }
        PostSprite(EX_MsgPosition, sprite, at.x, at.y, SpriteRotation(body));
    }
}

// Step 5: a shot outside the play field is gone; its flight music fades out.
void RemoveShotOutsideField() {
    CSpriteBullet* shot = CVOKGame::staticP_MyBox.load();
    if (!shot || !shot->GetbodyTheMain()) return;
    const b2Vec2 p = shot->GetbodyTheMain()->GetPosition();
    if (p.x >= CVOKGame::kFieldMinX && p.x <= CVOKGame::kFieldMaxX && p.y >= CVOKGame::kFieldMinY &&
        p.y <= CVOKGame::kFieldMaxY) {
        return;
    }
    PostPlain(EX_MsgShotLeftField);
    DestroyObjectOfVector(CVOKGame::staticP_vector_PlayObject, shot);
    shot->DestroyBody(CVOKGame::staticP_World);
    // Its flight music fades out by itself.
    PostSprite(EX_MsgRemove, shot, EX_MsgQuiet);
    CVOKGame::staticP_MyBox.store(nullptr);
}

// Steps 6 and 7: every source in range pulls (or pushes) the shot. Returns nothing; sets damping.
void ApplyGravity() {
    CSpriteBullet* shot = CVOKGame::staticP_MyBox.load();
    if (!shot || !shot->GetbodyTheMain()) return;
    b2Body* body = shot->GetbodyTheMain();
    bool inRange = false;

    if (shot->GetisDelivery() && !shot->getIsSteeringWheel()) {
        const b2Vec2 c = body->GetWorldCenter();
        const float speed = body->GetLinearVelocity().Length();
        for (CSpriteBox* source : *CVOKGame::staticP_vector_PlanetGravit) {
            auto* planet = static_cast<CSpritePlanet*>(source);
            if (!planet->GetbodyTheMain()) continue;
            const b2Vec2 d = planet->GetbodyTheMain()->GetWorldCenter() - c;
            const float dist = d.Length();
            // At the very centre there is no direction to pull in.
            if (dist <= 0 || dist > planet->GetTrueRin() * (planet->GetRange() + CVOKGame::kRangeMargin)) {
                continue;
            }
            const float pull = shot->GetMass() * CVOKGame::kGravityConstant * planet->GetMass() /
                               (planet->GetisDoubleRin() ? dist * dist : dist);
            const b2Vec2 force = (pull / dist) * d;
            if (planet->GetSpecies() == EX_SpeciesRepellingPlanet) {
                body->ApplyForceToCenter(-force, true);
            } else {
                body->ApplyForceToCenter(force, true);
                body->SetLinearDamping(planet->GetDamping() * speed * speed);
            }
            inRange = true;
        }
    }
    // A shot passing through a teleporter flies undamped.
    if (!inRange && !shot->GetisDelivery()) body->SetLinearDamping(0);
}

CSpriteDelivery* PlayObjectWithBody(const b2Body* body, const CSpriteDelivery* except) {
    for (CSpriteDelivery* object : *CVOKGame::staticP_vector_PlayObject) {
        if (object != except && object->GetbodyTheMain() == body) return object;
    }
    return nullptr;
}

// What one touching contact of a play object does. `erased` tells the caller that the object
// left the play-object registry; the return value that its contact scan ends here.
class ContactScan {
public:
    ContactScan(CSpriteDelivery* object, std::size_t index) : o_(object), index_(index) {}

    bool erased() const { return erased_; }

    // Returns true when the scan of this object's contacts stops.
    bool Handle(b2Body* other) {
        if (o_->GetSpecies() == EX_SpeciesShot && HitWeapon(other)) return true;
        if (HitGravitySource(other)) return true;
        Teleport(other);
        return HitAttackObject(other);
    }

private:
    bool IsShot() const { return o_->GetSpecies() == EX_SpeciesShot; }

    // The object ends here and leaves the play-object registry.
    void End(bool withExplosion) {
        EndPlayObject(o_, withExplosion);
        auto& objects = *CVOKGame::staticP_vector_PlayObject;
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index_));
        erased_ = true;
    }

    // The shot is used up; the weapon flies on and carries its combo.
    bool HitWeapon(b2Body* other) {
        CSpriteDelivery* weapon = PlayObjectWithBody(other, o_);
        if (!weapon) return false;
        weapon->GetCombo().SetContinuous(o_->GetCombo().GetContinuous());
        End(true);
        return true;
    }

    bool HitGravitySource(b2Body* other) {
        for (CSpriteBox* source : *CVOKGame::staticP_vector_PlanetGravit) {
            if (source->GetbodyTheMain() != other || source->GetSpecies() == EX_SpeciesTeleporterEnd) continue;
            b2Body* body = o_->GetbodyTheMain();
            if (source->GetSpecies() == EX_SpeciesBlackHole) {
                const b2Vec2 at = ScreenPosition(body);
                const float rotation = SpriteRotation(body);
                End(false);
                PostPlain(EX_MsgSwallowed);
                PostSprite(EX_MsgPulse, source);
                if (o_->GetSpecies() == EX_SpeciesWeapon) PostPlain(EX_MsgWeaponSwallowed, at.x, at.y, rotation);
                return true;
            }
            if (o_->GetSpecies() == EX_SpeciesWeapon) {
                // The weapon bounces off; Box2D resolves the collision.
                if (body->GetLinearVelocity().Length() >= CVOKGame::kWeaponKnockSpeed) PostPlain(EX_MsgWeaponKnock);
                continue;
            }
            if (IsShot()) {
                if (source->GetSpecies() == EX_SpeciesPlanet) PostSprite(EX_MsgPlanetDamaged, source);
                End(true);
                return true;
            }
        }
        return false;
    }

    // Only the first teleporter with an end on `other` acts.
    void Teleport(b2Body* other) {
        for (DoubleBox* pair : *CVOKGame::staticP_vector_PlanetDelivery) {
            const bool atFirst = pair->first && pair->first->GetbodyTheMain() == other;
            const bool atSecond = pair->second && pair->second->GetbodyTheMain() == other;
            if (!atFirst && !atSecond) continue;
            o_->SetRecoveryDelivery(false);
            if (o_->GetisDelivery()) {
                o_->SetisDelivery(false);
                CSpritePlanet* exit = atFirst ? pair->second : pair->first;
                b2Body* body = o_->GetbodyTheMain();
                if (exit && exit->GetbodyTheMain()) {
                    body->SetTransform(exit->GetbodyTheMain()->GetPosition(), body->GetAngle());
                }
                PostPlain(EX_MsgTeleported);
                PostSprite(EX_MsgPulse, pair->first);
                PostSprite(EX_MsgPulse, pair->second);
            }
            return;
        }
    }

    bool HitAttackObject(b2Body* other) {
        auto& attacks = *CVOKGame::staticP_vector_AttackObjects;
        for (std::size_t k = 0; k < attacks.size(); ++k) {
            CSpriteBox* attack = attacks[k];
            if (attack->GetbodyTheMain() != other) continue;
            const b2Vec2 at = ScreenPosition(other);
            const bool isProtected = attack->GetSpecies() == EX_SpeciesProtected;
            if (isProtected) {
                PostPlain(EX_MsgProtectedHit, at.x, at.y, 0);
                PostPlain(EX_MsgScore, at.x, at.y, CVOKGame::kProtectedPenalty);
            } else {
                PostPlain(EX_MsgTargetHit, at.x, at.y, 0);
                CContinuousA& combo = o_->GetCombo();
                combo.SetPlusContinuousNum();
                PostPlain(EX_MsgScore, at.x, at.y, static_cast<float>(combo.GetContinuousNum()));
            }
            if (IsShot() && isProtected) {
                // A protected object circling a planet takes a piece of the planet with it.
                if (CSpriteBox* centre = static_cast<CSpriteRadian*>(attack)->GetBodyCenter()) {
                    PostSprite(EX_MsgPlanetDamaged, centre);
                }
                End(false);
            }
            attack->DestroyBody(CVOKGame::staticP_World);
            PostSprite(EX_MsgRemove, attack);
            attacks.erase(attacks.begin() + static_cast<std::ptrdiff_t>(k));
            return true;
        }
        return false;
    }

    CSpriteDelivery* o_;
    std::size_t index_;
    bool erased_ = false;
};

// Step 8: what every play object's contacts do this tick.
void HandleContacts() {
    auto& objects = *CVOKGame::staticP_vector_PlayObject;
    for (std::size_t i = 0; i < objects.size();) {
        CSpriteDelivery* object = objects[i];
        object->SetRecoveryDelivery(true);
        ContactScan scan(object, i);
        b2Body* body = object->GetbodyTheMain();
        for (b2ContactEdge* edge = body ? body->GetContactList() : nullptr; edge; edge = edge->next) {
            b2Body* other = edge->other;
            // A weapon merely near a teleporter end is not re-armed yet.
            if (object->GetSpecies() == EX_SpeciesWeapon &&
                CSpriteBox::FromBody(other)->GetSpecies() == EX_SpeciesTeleporterEnd) {
                object->SetRecoveryDelivery(false);
            }
            if (!edge->contact->IsTouching()) continue;
            if (scan.Handle(other)) break;
        }
        if (scan.erased()) continue;  // the next object slid into place i
        object->IFisDelivery();
        ++i;
    }
}

bool AnyOfSpecies(std::uint8_t species) {
    const auto& attacks = *CVOKGame::staticP_vector_AttackObjects;
    return std::any_of(attacks.begin(), attacks.end(),
                       [species](CSpriteBox* a) { return a->GetSpecies() == species; });
}

// The shot in flight ends with the level.
void EndShotWithLevel(bool withExplosion) {
    CSpriteBullet* shot = CVOKGame::staticP_MyBox.load();
    if (!shot) return;
    EndPlayObject(shot, withExplosion);
    DestroyObjectOfVector(CVOKGame::staticP_vector_PlayObject, shot);
}

// Step 9: losing the last protected object (where that loses) outweighs destroying the last target.
void DecideOutcome() {
    const bool noTargets = !AnyOfSpecies(EX_SpeciesTarget);
    const bool noProtected = !AnyOfSpecies(EX_SpeciesProtected);
    if (noProtected && CVOKGame::static_isPositive) {
        CVOKGame::static_isVictoryOrDefeat = true;
        EndShotWithLevel(true);
        PostPlain(EX_MsgLevelLost);
    } else if (noTargets) {
        CVOKGame::static_isVictoryOrDefeat = true;
        EndShotWithLevel(false);
        PostPlain(EX_MsgLevelWon);
    }
}

}  // namespace

void CVOKGame::CG_Step(float dt) {
    if (!staticP_World || static_isVictoryOrDefeat) return;
    const float stepRatio = EX_StandardStep / dt;

    if (static_isEmissionFPS) {
        // The launch tick only gives the new shot its push.
        static_InitForce *= stepRatio;
        CSpriteBullet* shot = staticP_MyBox.load();
        if (shot && shot->GetbodyTheMain()) shot->GetbodyTheMain()->ApplyForceToCenter(static_InitForce, true);
        static_isEmissionFPS = false;
    } else {
        UpdateBodies(stepRatio);
        RemoveShotOutsideField();
        ApplyGravity();
        HandleContacts();
        DecideOutcome();
    }

    staticP_World->Step(dt, kVelocityIterations, kPositionIterations);
    Cmessage::box2d_to_Interactive();
}
