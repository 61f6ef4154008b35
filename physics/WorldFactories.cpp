/*
 * Turns level data in design pixels into Box2D bodies with linked sprites and enters them in the
 * world's registries. Gravity sources share one route: AddPlanet and AddTeleporter choose the
 * picture and sizes, NewGravitySource builds the static circle, sprite and loop, and the range
 * circle is attached afterwards. Scored bodies and weapons call the smaller helpers directly. The
 * registries change here without a lock, so the logic thread must be stopped. The reference that
 * `new` gives a sprite is the one the World destructor releases.
 */
#include "art/ObjectRegions.h"
#include "art/Sheets.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/ParticleSystem.h"
#include "core/FrameAnimation.h"
#include "physics/BodyBuild.h"
#include "physics/MovingBodies.h"
#include "physics/GravitySource.h"
#include "physics/ScoredBody.h"
#include "physics/World.h"
#include "core/Units.h"
#include "physics/ObjectKinds.h"
#include "core/ParticleRecipes.h"
#include "core/draw/RangeCircle.h"
#include "core/GameState.h"

// The objects of a level: each factory makes the body and fixture, the sprite with its looping
// animation and, for gravity sources, the range circle; then registers the object.

namespace {

// Drawing order inside the object batch and the play field.
constexpr int kZBehind = 1, kZMoving = 2, kZPlanet = 3, kZAttack = 4;
// The effect's order counts only among the children of its range circle, because it is added to
// the circle and not to the play field.
constexpr int kZRangeCircle = 2, kZBlackHoleEffect = 1;

// Weapons: a rocky, bouncy body that slows down by itself.
constexpr FixtureValues kWeaponFixture{.density = 0.0008f, .friction = 0.1f, .restitution = 0.6f};
constexpr float kWeaponLinearDamping = 0.2f, kWeaponAngularDamping = 0.1f;
// Metres around the body's centre, counter-clockwise and convex. Eight points is Box2D's default
// limit for one polygon. The width of 12 m is 60 design pixels at 5 pixels per metre.
const b2Vec2 kWeaponOutline[] = {{-4.6f, 4.6f}, {-6, -0.8f}, {-3, -5}, {-0.4f, -6},
                                 {3.6f, -3.6f}, {6, -0.6f},  {2.8f, 5.2f}, {-0.8f, 5.8f}};

// How a picture's frames loop (their number is the picture's own): seconds per frame, back and
// forth, backward step.
struct Loop {
    float delay;
    bool pingPong;
    int backStep;
};
constexpr Loop kPlanetLoop{0.1f, false, 1};
constexpr Loop kBlackHoleLoop{0.12f, true, 2};
constexpr Loop kTeleporterLoop{0.12f, false, 1};
constexpr Loop kTargetLoop{0.12f, false, 1};
constexpr Loop kProtectedLoop{0.12f, false, 1};

// The ring of a teleporter end pulses through the outer 15 %.
constexpr float kTeleporterRingRatio = 0.85f;

// Mixed units: `position` is in design pixels, which NewBodyAt converts, while the radius is
// already in metres. A sensor reports contacts but does not push the other body away.
b2Body* NewStaticCircle(World& world, const engine::Vec2& position, float radiusMetres, bool isSensor) {
    b2Body* body = world.NewBodyAt(b2_staticBody, position);
    b2CircleShape circle;
    circle.m_radius = radiusMetres;
    AddFixture(body, circle, {.isSensor = isSensor});
    return body;
}

// Cuts the picture, places the sprite and links it to its body.
void Show(BodySprite* sprite, engine::Node* parent, engine::Texture* texture, const engine::Rect& rect,
          const engine::Vec2& position, int z) {
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    sprite->LinkBodyToSprite();
}

void StartLoop(BodySprite* sprite, engine::Texture* texture, const art::Region& picture, const Loop& loop) {
    sprite->runAction(
        core::FrameAnimationForever(texture, picture.rect, picture.frames, loop.delay, loop.pingPong, loop.backStep));
}

// `centre` and `radiusPixels` are in pixels, unlike the body's radius. Set both before
// AddBlackHoleEffect runs, since it reads them back from the circle.
RangeCircle* NewRangeCircle(GravitySource* planet, engine::Node* circleParent, const engine::Vec2& centre,
                             float radiusPixels) {
    RangeCircle* circle = RangeCircle::create();
    circle->SetRadius(radiusPixels);
    circle->SetCentre(centre);
    circle->ScalePenWidth(core::Game().displayScale);
    circleParent->addChild(circle, kZRangeCircle);
    planet->SetRangeCircle(circle);
    return circle;
}

// Blue sparks drawn in from the black hole's range circle to its centre.
void AddBlackHoleEffect(GravitySource* blackHole, RangeCircle* circle) {
    engine::ParticleSystem* effect = particles::Create(particles::kBlackHoleSparks);
    effect->setPosition(circle->GetCentre());
    effect->setStartRadius(circle->GetRingRadius());
    circle->addChild(effect, kZBlackHoleEffect);
    blackHole->SetBlackHoleEffect(effect);
}

// One gravity source of any species, registered; the caller adds its range circle.
GravitySource* NewGravitySource(World& world, engine::Node* parent, engine::Texture* texture, const art::Region& picture,
                                const engine::Vec2& position, physics::Species species, float bodyRadius,
                                float rangeUnit, bool isSensor, int z, const Loop& loop, float range,
                                float damping, float mass) {
    // `bodyRadius` is what other bodies touch; `rangeUnit` is the length that the multiple `range`
    // scales. Both are in metres and differ, so that the touchable part can be smaller than the
    // picture.
    b2Body* body = NewStaticCircle(world, position, bodyRadius, isSensor);
    auto* planet = new GravitySource(body, species, range, damping, mass);
    Show(planet, parent, texture, picture.rect, position, z);
    planet->SetRangeUnit(rangeUnit);
    StartLoop(planet, texture, picture, loop);
    if (species == physics::Species::Planet) planet->SetDamageAnimation(picture.frames, loop.delay, picture.rect);
    world.gravitySources.push_back(planet);
    return planet;
}

}  // namespace

GravitySource* World::AddPlanet(engine::Node* parent, engine::Texture* texture, std::uint8_t size,
                                      const engine::Vec2& position, physics::Species species,
                                      engine::Node* circleParent, float range, float damping, float mass) {
    // Stays null only for species without a case, and those return before any body or sprite
    // exists, so nothing needs undoing. Teleporter ends come in pairs and go through
    // AddTeleporter.
    const art::Region* picture = nullptr;
    float bodyRadius = 0;
    int z = kZPlanet;
    Loop loop = kPlanetLoop;
    switch (species) {
        case physics::Species::Planet:
            // A size beyond the table falls back to the first picture instead of reading past its
            // end.
            picture = &art::kPlanetIntact[size < std::size(art::kPlanetIntact) ? size : 0];
            // The body is a little smaller than the picture: 100 pixels of width give 100 * 0.9 /
            // 2 / 5 = 9 m.
            bodyRadius = picture->rect.size.width * 0.9f / 2 / core::kPixelsPerMetre;
            break;
        case physics::Species::RepellingPlanet:
            picture = &art::kRepellingPlanet;
            bodyRadius = (picture->rect.size.width - 10) / 2 / core::kPixelsPerMetre;
            break;
        case physics::Species::BlackHole:
            picture = &art::kBlackHole;
            bodyRadius = picture->rect.size.width * 0.7f / 2 / core::kPixelsPerMetre;
            z = kZBehind;
            loop = kBlackHoleLoop;
            break;
        default: return nullptr;
    }
    const float w = picture->rect.size.width;
    GravitySource* planet = NewGravitySource(*this, parent, texture, *picture, position, species, bodyRadius,
                                             w / 2 / core::kPixelsPerMetre, false, z, loop, range, damping, mass);
    // Must stay in step with the range unit passed above, or the drawn ring no longer shows the
    // range. With w = 100 and range = 2 the ring is 100 pixels, or 20 m, and the range unit is 10
    // m, doubled by the same multiple.
    const float ringRadius = w / 2 * range;
    RangeCircle* circle = NewRangeCircle(planet, circleParent, position, ringRadius);
    if (species == physics::Species::RepellingPlanet) circle->SetInward(false);
    if (species == physics::Species::BlackHole) {
        // Works out as 1 / range, which puts the pulse's inner limit at the picture's edge: w = 50
        // and range = 4 give 25 / 100 = 0.25.
        circle->SetPulseRatio((w / 2) / ringRadius);
        AddBlackHoleEffect(planet, circle);
    }
    return planet;
}

TeleporterPair* World::AddTeleporter(engine::Node* parent, engine::Texture* texture,
                                        engine::Node* circleParent, const engine::Vec2& positionA,
                                        const engine::Vec2& positionB, float range, float damping,
                                        float mass) {
    // Leaves out a 5-pixel rim on either side. A 60-pixel picture gives inner = 50, hence a body
    // radius of 50 * 0.7 / 2 / 5 = 3.5 m and a range unit of 5 m.
    const float inner = art::kTeleporterEnd.rect.size.width - 10;
    auto makeEnd = [&](const engine::Vec2& position) {
        // The ends are sensors, so an arriving object overlaps them and is not bounced off before
        // it can be moved.
        return NewGravitySource(*this, parent, texture, art::kTeleporterEnd, position, physics::Species::TeleporterEnd,
                                inner * 0.7f / 2 / core::kPixelsPerMetre, inner / 2 / core::kPixelsPerMetre, true,
                                kZBehind, kTeleporterLoop, range, damping, mass);
    };
    auto* pair = new TeleporterPair;
    pair->first = makeEnd(positionA);
    pair->second = makeEnd(positionB);
    // Both ends point to the same pair, so either one can find the other.
    pair->first->SetTeleporter(pair);
    pair->second->SetTeleporter(pair);
    // The vector now owns the pair. The plain pointers stay valid when it grows, because only the
    // unique_ptr moves. The World destructor releases the ends in its body, before this member
    // frees the pairs.
    teleporters.emplace_back(pair);
    for (auto [end, position] : {std::pair{pair->first, positionA}, std::pair{pair->second, positionB}}) {
        NewRangeCircle(end, circleParent, position, inner / 2 * range)->SetPulseRatio(kTeleporterRingRatio);
    }
    return pair;
}

ScoredBody* World::AddScoredBody(engine::Node* parent, engine::Texture* texture,
                                             const engine::Vec2& position, physics::Species species) {
    // Whatever is not a target gets the protected object's picture, radius and loop, though the
    // body keeps the species it was given.
    const bool isTarget = species == physics::Species::Target;
    const art::Region& picture = isTarget ? art::kTarget : art::kProtectedObject;
    const float w = picture.rect.size.width, h = picture.rect.size.height;
    // A target loses a 15-pixel margin: 60 pixels wide gives 45 / 2 / 5 = 4.5 m. A protected
    // object is oblong, so its circle takes the mean of both half sides: 36 by 20 gives 56 / 4 / 5
    // = 2.8 m.
    const float radius = isTarget ? (w - 15) / 2 / core::kPixelsPerMetre : (w + h) / 2 / 2 / core::kPixelsPerMetre;
    b2Body* body = NewStaticCircle(*this, position, radius, true);
    auto* attack = new ScoredBody(body, species);
    Show(attack, parent, texture, picture.rect, position, kZAttack);
    StartLoop(attack, texture, picture, isTarget ? kTargetLoop : kProtectedLoop);
    scoredBodies.push_back(attack);
    return attack;
}

WeaponSprite* World::AddWeapon(engine::Node* parent, engine::Texture* texture,
                                            const engine::Vec2& position) {
    // Dynamic and not a sensor, unlike the static objects above, so that a hit can set it moving.
    b2Body* body = NewBodyAt(b2_dynamicBody, position);
    body->SetLinearDamping(kWeaponLinearDamping);
    body->SetAngularDamping(kWeaponAngularDamping);
    b2PolygonShape outline;
    outline.Set(kWeaponOutline, static_cast<int32>(std::size(kWeaponOutline)));
    AddFixture(body, outline, kWeaponFixture);

    auto* weapon = new WeaponSprite(body);
    Show(weapon, parent, texture, art::kWeapon.rect, position, kZMoving);
    // Weapons share this registry with the shot. The World destructor tells them apart by species
    // and releases the shot through its own pointer.
    playObjects.push_back(weapon);
    return weapon;
}
