/*
 * Hands the vertices and their count unchanged to the line primitive.
 */
#include "core/draw/DrawSegments.h"

#include "engine/render/DrawPrimitives.h"

void DrawSegments(const engine::Vec2* vertices, int n) {
    engine::DrawPrimitives::drawLines(vertices, n);
}
