#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

// The shot's dashed trail: stored points pair up into dashes (1–2, 3–4, …), each dash and gap at
// least 13 units long, all drawn in one call. The live trail is white; the last attempt's trail
// is kept dimmed beside it (SetLook), so a retry still shows the line the player tries to improve.
class ShotTrail : public engine::Node {
public:
    static constexpr float kMinSpacing = 13.0f;
    static constexpr std::size_t kReservedPoints = 500;

    ShotTrail();
    ~ShotTrail() override;
    static ShotTrail* create();

    float ScalePenWidth(float k);
    // Takes ownership of `p`; a point closer than 13 units to the last one is deleted instead.
    void AddPoint(engine::Vec2* p);
    // Drops the last point when the count is odd, so that no dash spans a teleport.
    void BreakAtTeleport();
    void Clear();
    // Its own points give way to every point of `other`, which is left empty.
    void TakePointsOf(ShotTrail& other);
    // The colour and pen of the dashes: the live trail's by default.
    void SetLook(const engine::Color4F& colour, float penScale);

    const engine::Color4F& GetColour() const { return colour; }

    const std::vector<engine::Vec2*>& GetTrailPoints() const { return trailPoints; }
    float GetPenWidth() const { return penWidth; }

    void draw(engine::Renderer& renderer) override;

private:
    std::vector<engine::Vec2*> trailPoints;
    std::vector<engine::Vec2> vertices;  // the points laid out for drawing, kept between frames
    float penWidth = 5;
    engine::Color4F colour{1, 1, 1, 1};
};
