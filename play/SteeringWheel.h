#pragma once

#include <box2d/box2d.h>

#include "engine/base/Held.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Node;
class Sprite;
class Texture;
}  // namespace engine

// The on-screen joystick of the prop shot, bottom right. The knob's offset from the centre (at most
// 25 units) is the steered shot's velocity in metres per second. Shown only while a prop shot flies.
class SteeringWheel {
public:
    static constexpr float kKnobRadius = 25.0f;
    static constexpr float kTouchHalfSide = 55.0f;  // the touch square is 110 × 110 about the centre

    // Cuts both pictures from `texture`, puts them hidden at `centre` into `parent` (z and z + 1).
    void Build(engine::Node* parent, int z, engine::Texture* texture, const engine::Vec2& centre);

    // Shows or hides the wheel; either way the knob goes back to the centre and the vector to zero.
    void SetVisible(bool show);
    bool IsVisible() const;

    // Touch handlers; each returns the new move vector, or (0, 0) when the touch is not the wheel's.
    engine::Vec2 TouchBegin(const engine::Vec2& p);
    engine::Vec2 TouchMove(const engine::Vec2& p);
    void TouchEnd(const engine::Vec2& p);

    b2Vec2 GetVelocity() const { return {moveVector.x, moveVector.y}; }

    engine::Sprite* GetWheelBase() const { return wheelBase; }
    engine::Sprite* GetWheelKnob() const { return wheelKnob; }
    bool IsDragging() const { return isDragging; }

private:
    void KnobFollow(const engine::Vec2& p);
    void KnobToCentre();

    // Both pictures are held by the wheel: destroying or resetting it takes them off the screen.
    engine::Held<engine::Sprite> wheelBase;
    engine::Held<engine::Sprite> wheelKnob;
    engine::Rect touchArea;
    float knobRadius = kKnobRadius;
    engine::Vec2 wheelCentre;
    bool isDragging = false;
    engine::Vec2 moveVector;
};
