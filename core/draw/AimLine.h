#pragma once

#include "engine/scene/Node.h"

// The aim line: a half-transparent red ray from the cannon through the finger to the screen edge.
class AimLine : public engine::Node {
public:
    static constexpr float kRayLength = 1000.0f;

    static AimLine* create();

    // Multiplies the pen width by `k` (the display scale); returns the new width.
    float ScalePenWidth(float k);
    // A ray of length 1000 from `a` through `b`. With `b` equal to `a` there is no direction:
    // the line is hidden until it gets one.
    void SetRay(const engine::Vec2& a, const engine::Vec2& b);
    // The colour and length of the ray: the aim's half-transparent red and 1000 by default.
    void SetLook(const engine::Color4F& newColour, float newRayLength);
    const engine::Color4F& GetColour() const { return colour; }

    const engine::Vec2& GetStartPoint() const { return startPoint; }
    const engine::Vec2& GetEndPoint() const { return endPoint; }
    float GetPenWidth() const { return penWidth; }

    void draw(engine::Renderer& renderer) override;

private:
    engine::Vec2 startPoint;
    engine::Vec2 endPoint;
    float penWidth = 4;
    engine::Color4F colour{1, 0, 0, 0.5f};
    float rayLength = kRayLength;
};
