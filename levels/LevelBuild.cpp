#include "levels/LevelBuild.h"

#include "engine/action/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/MovingBodies.h"
#include "physics/FixedBodies.h"
#include "physics/World.h"
#include "core/PlayLayout.h"

namespace {
constexpr float kHintBlinkSeconds = 1.0f;

engine::Sprite* NewHintPicture(const STHintPicture& picture, engine::Texture* uiTexture) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(uiTexture, picture.rect);
    sprite->setPosition(picture.position);
    sprite->setRotation(picture.rotation);
    return sprite;
}

void StartBlink(engine::Sprite* sprite) {
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeOut::create(kHintBlinkSeconds), engine::FadeIn::create(kHintBlinkSeconds)})));
}

CSpriteBox* PlaceObject(const STLevelObject& object, engine::SpriteBatch* batch, engine::Node* field) {
    engine::Texture* texture = batch->getTexture();
    switch (object.kind) {
        case STObjectKind::Planet: {
            CSpritePlanet* planet = CVOKGame::CG_AddPlanet(batch, texture, object.size, object.position,
                                                           object.species, field, object.range,
                                                           object.damping, object.mass);
            if (object.law == STGravityLaw::InverseDistance) planet->SetisDoubleRin(false);
            return planet;
        }
        case STObjectKind::Teleporter:
            return CVOKGame::CG_AddPlanetDouble(batch, texture, field, object.position, object.secondPosition,
                                                object.range, object.damping, object.mass)
                ->first;
        case STObjectKind::Attack:
            return CVOKGame::CG_AddAttackObjects(batch, texture, object.position, object.species);
        case STObjectKind::Weapon: return CVOKGame::CG_AddWeaponObject(batch, texture, object.position);
    }
    return nullptr;
}
}  // namespace

std::vector<CSpriteBox*> EX_PlaceLevelObjects(const STLevelData& level, engine::SpriteBatch* batch,
                                              engine::Node* field) {
    std::vector<CSpriteBox*> created;
    created.reserve(level.objects.size());
    for (const STLevelObject& object : level.objects) {
        CSpriteBox* body = PlaceObject(object, batch, field);
        created.push_back(body);
        if (!object.orbit) continue;
        // Only what orbits is a CSpriteRadian: planets, teleporter ends, targets, protected objects.
        auto* orbiting = dynamic_cast<CSpriteRadian*>(body);
        if (!orbiting) continue;
        const STOrbitData& orbit = *object.orbit;
        CSpriteBox* centre = nullptr;
        if (orbit.centre >= 0 && orbit.centre < static_cast<int>(created.size()) - 1) centre = created[orbit.centre];
        orbiting->SetRadianMove(centre, orbit.radius, orbit.speed, orbit.startAngle, orbit.counterClockwise,
                                orbit.turnWithOrbit, orbit.centrePoint);
    }
    return created;
}

engine::Sprite* EX_CreateLevelHint(const STLevelHint& hint, engine::Texture* uiTexture, engine::Node* field) {
    engine::Sprite* sprite = NewHintPicture(hint.picture, uiTexture);
    sprite->retain();
    if (hint.child) {
        engine::Sprite* child = NewHintPicture(*hint.child, uiTexture);
        sprite->addChild(child, play::kZHint);
        if (hint.child->blink) StartBlink(child);
    }
    field->addChild(sprite, play::kZHint);
    if (hint.picture.blink) StartBlink(sprite);
    return sprite;
}
