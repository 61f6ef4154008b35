/*
 * Collects a shot's path as points and draws successive pairs as dashes. The points are heap
 * objects owned by the trail from AddPoint until they are deleted or handed over through
 * TakePointsOf.
 */
#include "core/draw/ShotTrail.h"

#include "engine/render/DrawPrimitives.h"
#include "core/draw/DrawSegments.h"

ShotTrail::ShotTrail() {
    trailPoints.reserve(kReservedPoints);
    vertices.reserve(kReservedPoints);
}

ShotTrail::~ShotTrail() { Clear(); }

ShotTrail* ShotTrail::create() { return engine::autoreleased(new ShotTrail()); }

float ShotTrail::ScalePenWidth(float k) {
    penWidth *= k;
    return penWidth;
}

void ShotTrail::AddPoint(engine::Vec2* p) {
    // Measured from the last stored point, so small steps add up: of points at 0, 6, 12 and 18,
    // those at 0 and 18 are stored.
    if (!trailPoints.empty() && p->distance(*trailPoints.back()) < kMinSpacing) {
        delete p;
        return;
    }
    trailPoints.push_back(p);
}

void ShotTrail::BreakAtTeleport() {
    // With an even count each dash is complete, and the next point starts a new one.
    if (trailPoints.size() % 2 == 0) return;
    delete trailPoints.back();
    trailPoints.pop_back();
}

void ShotTrail::Clear() {
    for (engine::Vec2* p : trailPoints) delete p;
    trailPoints.clear();
}

void ShotTrail::TakePointsOf(ShotTrail& other) {
    Clear();
    trailPoints.swap(other.trailPoints);
}

void ShotTrail::SetLook(const engine::Color4F& newColour, float penScale) {
    colour = newColour;
    // Multiplies the current width, so repeated calls compound.
    penWidth *= penScale;
}

void ShotTrail::draw(engine::Renderer&) {
    if (trailPoints.size() < 2) return;
    // Clearing the lowest bit leaves whole pairs: of 7 points 6 are drawn, and the seventh waits
    // for a partner.
    const std::size_t n = trailPoints.size() & ~std::size_t{1};
    vertices.clear();
    for (std::size_t i = 0; i < n; ++i) vertices.push_back(*trailPoints[i]);
    namespace draw = engine::DrawPrimitives;
    draw::setLineWidth(penWidth);
    draw::setDrawColor(colour);
    DrawSegments(vertices.data(), static_cast<int>(n));
}
