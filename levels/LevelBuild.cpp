/*
 * Turns a level's records into live bodies and builds its hint picture. Objects are made one at a
 * time in list order, each by the world factory its kind calls for, and an object with an orbit is
 * started on it straight away. An orbit names its centre by list index, so the result vector
 * doubles as the lookup table and must stay in step with the list. Hints are built separately and
 * share only the picture and blink helpers.
 */
#include "levels/LevelBuild.h"

#include "engine/action/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/MovingBodies.h"
#include "physics/GravitySource.h"
#include "physics/ScoredBody.h"
#include "physics/Simulation.h"
#include "core/PlayLayout.h"

namespace {
// Length of one fade; a full blink is one fade out and one fade in, so 2 seconds.
constexpr float kHintBlinkSeconds = 1.0f;

engine::Sprite* NewHintPicture(const HintPicture& picture, engine::Texture* uiTexture) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(uiTexture, picture.rect);
    sprite->setPosition(picture.position);
    sprite->setRotation(picture.rotation);
    return sprite;
}

void StartBlink(engine::Sprite* sprite) {
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeOut::create(kHintBlinkSeconds), engine::FadeIn::create(kHintBlinkSeconds)})));
}

// The returned body is the one an orbit will move. For a teleporter that is the first end of the
// pair, so the second end stays out of the caller's list.
BodySprite* PlaceObject(World& world, const LevelObject& object, engine::SpriteBatch* batch, engine::Node* field) {
    engine::Texture* texture = batch->getTexture();
    switch (object.kind) {
        case ObjectKind::Planet: {
            GravitySource* planet = world.AddPlanet(batch, texture, object.size, object.position,
                                                           object.species, field, object.range,
                                                           object.damping, object.mass);
            if (object.law == GravityLaw::InverseDistance) planet->SetInverseSquare(false);
            return planet;
        }
        case ObjectKind::Teleporter:
            return world.AddTeleporter(batch, texture, field, object.position, object.secondPosition,
                                                object.range, object.damping, object.mass)
                ->first;
        case ObjectKind::Scored:
            return world.AddScoredBody(batch, texture, object.position, object.species);
        case ObjectKind::Weapon: return world.AddWeapon(batch, texture, object.position);
    }
    // Reached only by a kind value outside the enum. The caller still stores the null, which keeps
    // later indices right, and its cast of null yields null, so no orbit is started.
    return nullptr;
}
}  // namespace

std::vector<BodySprite*> levels::PlaceLevelObjects(const LevelData& level, engine::SpriteBatch* batch,
                                              engine::Node* field) {
    return PlaceLevelObjects(*physics::Sim().world, level, batch, field);
}

std::vector<BodySprite*> levels::PlaceLevelObjects(World& world, const LevelData& level, engine::SpriteBatch* batch,
                                                   engine::Node* field) {
    std::vector<BodySprite*> created;
    created.reserve(level.objects.size());
    for (const LevelObject& object : level.objects) {
        BodySprite* body = PlaceObject(world, object, batch, field);
        // Stored before the orbit tests, since both of them can skip the rest of the loop and
        // every object must take up its index.
        created.push_back(body);
        if (!object.orbit) continue;
        // Only what orbits is a OrbitingBody: planets, teleporter ends, targets, protected objects.
        auto* orbiting = dynamic_cast<OrbitingBody*>(body);
        if (!orbiting) continue;
        const OrbitData& orbit = *object.orbit;
        BodySprite* centre = nullptr;
        // The last entry is the object itself, so it is excluded: for the third object the size is
        // 3 and centres 0 and 1 are accepted. Another index, kNoCentre (-1) included, leaves the
        // centre null.
        if (orbit.centre >= 0 && orbit.centre < static_cast<int>(created.size()) - 1) centre = created[orbit.centre];
        orbiting->StartOrbit(centre, orbit.radius, orbit.speed, orbit.startAngle, orbit.counterClockwise,
                                orbit.turnWithOrbit, orbit.centrePoint);
    }
    return created;
}

engine::Sprite* levels::CreateLevelHint(const LevelHint& hint, engine::Texture* uiTexture, engine::Node* field) {
    engine::Sprite* sprite = NewHintPicture(hint.picture, uiTexture);
    if (hint.child) {
        engine::Sprite* child = NewHintPicture(*hint.child, uiTexture);
        // The child hangs on the hint's sprite, so its position counts from there and not from the
        // field.
        sprite->addChild(child, layout::kZHint);
        if (hint.child->blink) StartBlink(child);
    }
    field->addChild(sprite, layout::kZHint);
    if (hint.picture.blink) StartBlink(sprite);
    return sprite;
}
