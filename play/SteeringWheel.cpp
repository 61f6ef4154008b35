/*
 * Turns a drag on the wheel into a move vector. A touch must begin inside the square to start a
 * drag; later moves may leave it and still steer. KnobFollow and KnobToCentre set the knob and the
 * vector together, so the picture matches the velocity read from it.
 */
#include "play/SteeringWheel.h"

#include "engine/scene/Sprite.h"
#include "core/VectorMath.h"
#include "art/ArtRegions.h"

void SteeringWheel::Build(engine::Node* parent, int z, engine::Texture* texture,
                                 const engine::Vec2& centre) {
    wheelCentre = centre;
    knobRadius = kKnobRadius;
    touchArea = engine::Rect(centre.x - kTouchHalfSide, centre.y - kTouchHalfSide, 2 * kTouchHalfSide,
                             2 * kTouchHalfSide);
    wheelBase = engine::Sprite::createWithTexture(texture, art::kHudWheelBase.rect);
    wheelKnob = engine::Sprite::createWithTexture(texture, art::kHudWheelKnob.rect);
    // The base is added first at z and the knob at z + 1, so the knob lies on top.
    int pictureZ = z;
    for (engine::Sprite* picture : {wheelBase.get(), wheelKnob.get()}) {
        picture->setPosition(centre);
        picture->setVisible(false);
        parent->addChild(picture, pictureZ++);
    }
}

void SteeringWheel::SetVisible(bool show) {
    if (wheelBase) wheelBase->setVisible(show);
    if (wheelKnob) wheelKnob->setVisible(show);
    KnobToCentre();
}

bool SteeringWheel::IsVisible() const { return wheelBase && wheelBase->isVisible(); }

engine::Vec2 SteeringWheel::TouchBegin(const engine::Vec2& p) {
    // A hidden wheel takes no touches, and a touch that misses also ends any earlier drag.
    if (!IsVisible() || !touchArea.containsPoint(p)) {
        isDragging = false;
        return {};
    }
    isDragging = true;
    KnobFollow(p);
    return moveVector;
}

engine::Vec2 SteeringWheel::TouchMove(const engine::Vec2& p) {
    if (!isDragging || !IsVisible()) return {};
    KnobFollow(p);
    return moveVector;
}

void SteeringWheel::TouchEnd(const engine::Vec2&) {
    isDragging = false;
    if (IsVisible()) KnobToCentre();
}

void SteeringWheel::KnobFollow(const engine::Vec2& p) {
    // With a radius of 25, an offset of (30, 40) has length 50 and becomes (15, 20): the direction
    // stays, the length is cut.
    engine::Vec2 offset = p - wheelCentre;
    // No dead zone: any offset steers; a long one is held on the rim.
    if (offset.length() > knobRadius) core::SetLength(&offset, knobRadius);
    if (wheelKnob) wheelKnob->setPosition(wheelCentre + offset);
    moveVector = offset;
}

void SteeringWheel::KnobToCentre() {
    if (wheelKnob) wheelKnob->setPosition(wheelCentre);
    moveVector = {};
}
