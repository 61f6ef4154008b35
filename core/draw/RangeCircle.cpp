/*
 * Draws two concentric circles: a steady one, and one whose radius and alpha change on each
 * update. The setters store the geometry, update advances the pulse and draw only reads the
 * result. Set the radius and the ratio before choosing an outward direction, because that call
 * computes the pulse's starting radius from both.
 */
#include "core/draw/RangeCircle.h"

#include <cstdlib>

#include "engine/render/DrawPrimitives.h"

namespace {
constexpr float kRingRed = 0.2627f, kRingGreen = 0.5254f, kRingBlue = 0.9882f;
// A sixtieth of a second: frame times are counted in these.
constexpr float kFrameSixtieth = 0.0166666f;
// An outward pulse starts in a band 10 % wider.
constexpr float kOutwardWidening = 1.1f;
// Rings start their pulse 0.0 to 0.9 s late so that neighbours run out of step.
constexpr long kDelaySteps = 10;
constexpr float kDelayStep = 0.1f;
}  // namespace

RangeCircle::RangeCircle() : startDelay(static_cast<float>(lrand48() % kDelaySteps) * kDelayStep) {
    scheduleUpdate();
}

RangeCircle* RangeCircle::create() { return engine::autoreleased(new RangeCircle()); }

void RangeCircle::SetRadius(float r) {
    ringRadius = r;
    pulseRadius = r;
}

void RangeCircle::SetPulseRatio(float ratio) { pulseRatio = ratio; }

float RangeCircle::ScalePenWidth(float k) {
    penWidth *= k;
    return penWidth;
}

void RangeCircle::SetInward(bool inward) {
    isInward = inward;
    if (!inward) {
        // Moves the inner edge from 0.8 to 0.88 of the radius at the default ratio; every outward
        // call multiplies again.
        pulseRatio *= kOutwardWidening;
        pulseRadius = ringRadius * pulseRatio;
    }
}

void RangeCircle::update(float dt) {
    if (startDelay > 0) {
        startDelay -= dt;
        return;
    }
    const float frames = dt / kFrameSixtieth;
    // With radius 100 and ratio 0.8 the band is 20 units, so one 60 Hz frame moves the pulse about
    // 0.13 units.
    const float step = ringRadius * (1 - pulseRatio) / kSweepFrames * frames;
    pulseRadius += isInward ? -step : step;
    if (pulseAlpha > 0) pulseAlpha -= baseAlpha / kFadeFrames * frames;

    const float inner = ringRadius * pulseRatio;
    // Leaving the band at either end restarts the pulse at full alpha.
    if (pulseRadius < inner || pulseRadius > ringRadius) {
        pulseRadius = isInward ? ringRadius : inner;
        pulseAlpha = baseAlpha;
    }
}

void RangeCircle::draw(engine::Renderer&) {
    namespace draw = engine::DrawPrimitives;
    draw::setLineWidth(penWidth);
    draw::setDrawColor({kRingRed, kRingGreen, kRingBlue, baseAlpha});
    draw::drawCircle(centre, ringRadius, 0, kSegments, false);
    draw::setDrawColor({kRingRed, kRingGreen, kRingBlue, pulseAlpha});
    draw::drawCircle(centre, pulseRadius, 0, kSegments, false);
}
