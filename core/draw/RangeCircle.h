#pragma once

#include "engine/scene/Node.h"

// The gravity ring around a planet: a fixed ring and a fading pulse that sweeps between
// ringRadius × pulseRatio and ringRadius, inwards or outwards.
class RangeCircle : public engine::Node {
public:
    static constexpr float kBaseAlpha = 0.35f;
    static constexpr float kSweepFrames = 150;  // frames of one sweep at 60 per second
    static constexpr float kFadeFrames = 100;   // frames until the pulse has faded out
    static constexpr int kSegments = 64;

    // Schedules its own per-frame update; the start delay is drawn from lrand48.
    RangeCircle();
    static RangeCircle* create();

    void SetRadius(float r);
    void SetPulseRatio(float ratio);
    float ScalePenWidth(float k);
    // Outward rings (inward false) start their pulse at the inner edge of a band 10 % wider.
    void SetInward(bool inward);
    void SetCentre(const engine::Vec2& p) { centre = p; }
    const engine::Vec2& GetCentre() const { return centre; }

    float GetRingRadius() const { return ringRadius; }
    float GetPulseRadius() const { return pulseRadius; }
    float GetPulseAlpha() const { return pulseAlpha; }
    float GetPulseRatio() const { return pulseRatio; }
    float GetStartDelay() const { return startDelay; }
    bool GetIsInward() const { return isInward; }
    float GetPenWidth() const { return penWidth; }
    void SetStartDelay(float seconds) { startDelay = seconds; }

    void update(float dt) override;
    void draw(engine::Renderer& renderer) override;

private:
    float baseAlpha = kBaseAlpha;
    float ringRadius = 0;
    float pulseRadius = 0;
    float pulseAlpha = kBaseAlpha;
    engine::Vec2 centre;
    float pulseRatio = 0.8f;
    bool isInward = true;
    float penWidth = 2;
    float startDelay;
};
