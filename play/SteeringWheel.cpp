#include "play/SteeringWheel.h"

#include "engine/scene/Sprite.h"
#include "core/VectorMath.h"
#include "art/ArtRegions.h"

CSteeringWheel::~CSteeringWheel() {
    for (engine::Sprite* picture : {wheelBase, wheelKnob}) {
        if (!picture) continue;
        picture->removeFromParentAndCleanup(true);
        picture->release();
    }
}

void CSteeringWheel::InitTexture(engine::Node* parent, int z, engine::Texture* texture,
                                 const engine::Vec2& centre) {
    wheelCentre = centre;
    knobRadius = kKnobRadius;
    touchArea = engine::Rect(centre.x - kTouchHalfSide, centre.y - kTouchHalfSide, 2 * kTouchHalfSide,
                             2 * kTouchHalfSide);
    wheelBase = engine::Sprite::createWithTexture(texture, art::kHudWheelBase.rect);
    wheelKnob = engine::Sprite::createWithTexture(texture, art::kHudWheelKnob.rect);
    int pictureZ = z;
    for (engine::Sprite* picture : {wheelBase, wheelKnob}) {
        picture->retain();
        picture->setPosition(centre);
        picture->setVisible(false);
        parent->addChild(picture, pictureZ++);
    }
}

void CSteeringWheel::SetVisible(bool show) {
    if (wheelBase) wheelBase->setVisible(show);
    if (wheelKnob) wheelKnob->setVisible(show);
    KnobToCentre();
}

bool CSteeringWheel::GetIsVisible() const { return wheelBase && wheelBase->isVisible(); }

engine::Vec2 CSteeringWheel::TouchBegin(const engine::Vec2& p) {
    if (!GetIsVisible() || !touchArea.containsPoint(p)) {
        isDragging = false;
        return {};
    }
    isDragging = true;
    KnobFollow(p);
    return moveVector;
}

engine::Vec2 CSteeringWheel::TouchMove(const engine::Vec2& p) {
    if (!isDragging || !GetIsVisible()) return {};
    KnobFollow(p);
    return moveVector;
}

void CSteeringWheel::TouchEnd(const engine::Vec2&) {
    isDragging = false;
    if (GetIsVisible()) KnobToCentre();
}

void CSteeringWheel::KnobFollow(const engine::Vec2& p) {
    engine::Vec2 offset = p - wheelCentre;
    // No dead zone: any offset steers; a long one is held on the rim.
    if (offset.length() > knobRadius) MvecSetLenVOK(&offset, knobRadius);
    if (wheelKnob) wheelKnob->setPosition(wheelCentre + offset);
    moveVector = offset;
}

void CSteeringWheel::KnobToCentre() {
    if (wheelKnob) wheelKnob->setPosition(wheelCentre);
    moveVector = {};
}
