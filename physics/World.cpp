#include "physics/World.h"

#include <mutex>

#include "physics/MovingBodies.h"
#include "physics/FixedBodies.h"
#include "physics/Messages.h"
#include "physics/ObjectKinds.h"
#include "core/Sound.h"
#include "core/draw/ShotTrail.h"

namespace {
// Registry reservations for a typical level; the registries grow beyond them as needed.
constexpr std::size_t kPlayObjectReserve = 4;
constexpr std::size_t kGravitySourceReserve = 10;
constexpr std::size_t kTeleporterReserve = 3;
constexpr std::size_t kAttackObjectReserve = 8;

template <class Sprite>
void RemoveAndRelease(Sprite* sprite) {
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
}
}  // namespace

b2World* CVOKGame::staticP_World = nullptr;
CDrawPath* CVOKGame::staticP_DrawPath = nullptr;
bool CVOKGame::static_isPositive = false;
bool CVOKGame::static_isVictoryOrDefeat = false;
std::vector<CSpriteDelivery*>* CVOKGame::staticP_vector_PlayObject = nullptr;
std::vector<CSpriteBox*>* CVOKGame::staticP_vector_PlanetGravit = nullptr;
std::vector<DoubleBox*>* CVOKGame::staticP_vector_PlanetDelivery = nullptr;
std::vector<CSpriteBox*>* CVOKGame::staticP_vector_AttackObjects = nullptr;
std::atomic<CSpriteBullet*> CVOKGame::staticP_MyBox{nullptr};
bool CVOKGame::static_isEmissionFPS = false;
b2Vec2 CVOKGame::static_InitForce{0, 0};

void CVOKGame::CG_New(bool isPositive) {
    staticP_World = new b2World(b2Vec2(0, 0));
    staticP_World->SetAllowSleeping(false);
    staticP_World->SetContinuousPhysics(true);

    staticP_vector_PlayObject = new std::vector<CSpriteDelivery*>();
    staticP_vector_PlayObject->reserve(kPlayObjectReserve);
    staticP_vector_PlanetGravit = new std::vector<CSpriteBox*>();
    staticP_vector_PlanetGravit->reserve(kGravitySourceReserve);
    staticP_vector_PlanetDelivery = new std::vector<DoubleBox*>();
    staticP_vector_PlanetDelivery->reserve(kTeleporterReserve);
    staticP_vector_AttackObjects = new std::vector<CSpriteBox*>();
    staticP_vector_AttackObjects->reserve(kAttackObjectReserve);

    static_isPositive = isPositive;
    static_isEmissionFPS = false;
    static_isVictoryOrDefeat = false;
}

void CVOKGame::CG_Release() {
    std::lock_guard worldLock(Cmessage::EX_lockOBJ);

    if (staticP_DrawPath) {
        RemoveAndRelease(staticP_DrawPath);
        staticP_DrawPath = nullptr;
        play::StopMusic();
    }

    if (staticP_vector_PlayObject) {
        for (CSpriteDelivery* object : *staticP_vector_PlayObject) {
            if (object->GetSpecies() != EX_SpeciesShot) RemoveAndRelease(object);
        }
        delete staticP_vector_PlayObject;
        staticP_vector_PlayObject = nullptr;
    }
    if (CSpriteBullet* shot = staticP_MyBox.exchange(nullptr)) RemoveAndRelease(shot);

    if (staticP_vector_PlanetGravit) {
        for (CSpriteBox* source : *staticP_vector_PlanetGravit) RemoveAndRelease(source);
        delete staticP_vector_PlanetGravit;
        staticP_vector_PlanetGravit = nullptr;
    }
    if (staticP_vector_PlanetDelivery) {
        for (DoubleBox* pair : *staticP_vector_PlanetDelivery) delete pair;
        delete staticP_vector_PlanetDelivery;
        staticP_vector_PlanetDelivery = nullptr;
    }
    if (staticP_vector_AttackObjects) {
        for (CSpriteBox* object : *staticP_vector_AttackObjects) RemoveAndRelease(object);
        delete staticP_vector_AttackObjects;
        staticP_vector_AttackObjects = nullptr;
    }

    // Deleting the world destroys every body still in it.
    delete staticP_World;
    staticP_World = nullptr;

    static_isEmissionFPS = false;
    static_isVictoryOrDefeat = false;
}
