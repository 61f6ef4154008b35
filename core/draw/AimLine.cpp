/*
 * Draws a ray of set length from one point through another. SetRay stores the two end points for
 * draw, and equal end points mean there is nothing to show.
 */
#include "core/draw/AimLine.h"

#include "engine/render/DrawPrimitives.h"
#include "core/VectorMath.h"

AimLine* AimLine::create() { return engine::autoreleased(new AimLine()); }

float AimLine::ScalePenWidth(float k) {
    penWidth *= k;
    return penWidth;
}

void AimLine::SetRay(const engine::Vec2& a, const engine::Vec2& b) {
    startPoint = a;
    engine::Vec2 ray = b - a;
    // SetLength divides by the vector's length, so a zero ray has to leave before it.
    if (ray.lengthSquared() == 0) {
        // No direction yet: collapse the ray so that nothing shows.
        endPoint = a;
        return;
    }
    core::SetLength(&ray, rayLength);
    endPoint = a + ray;
}

void AimLine::SetLook(const engine::Color4F& newColour, float newRayLength) {
    colour = newColour;
    // The end point already stored stays as it is; the new length counts from the next SetRay.
    rayLength = newRayLength;
}

void AimLine::draw(engine::Renderer&) {
    if (startPoint == endPoint) return;
    namespace draw = engine::DrawPrimitives;
    draw::setLineWidth(penWidth);
    draw::setDrawColor(colour);
    draw::drawLine(startPoint, endPoint);
}
