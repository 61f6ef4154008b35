/*
 * Turns each piece of a line into a rectangle of two triangles, measuring length and direction in
 * pixels and storing corners in design units.
 */
#include "engine/render/LineTriangles.h"

#include <cmath>

namespace engine {

void AppendLineTriangles(std::span<const Vec2> vertices, LineMode mode, float halfPixels, Vec2 pixelsPerUnit,
                         std::vector<Vec2>& out) {
    const float sx = pixelsPerUnit.x > 0 ? pixelsPerUnit.x : 1, sy = pixelsPerUnit.y > 0 ? pixelsPerUnit.y : 1;
    auto piece = [&](Vec2 a, Vec2 b) {
        const float dx = (b.x - a.x) * sx, dy = (b.y - a.y) * sy;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Without a direction there is nothing to divide by.
        if (length == 0) return;
        // Half the width across the piece, laid out in pixels, back in design units.
        const Vec2 across{-dy / length * halfPixels / sx, dx / length * halfPixels / sy};
        const Vec2 a0 = a - across, a1 = a + across, b0 = b - across, b1 = b + across;
        for (Vec2 corner : {a0, b0, a1, a1, b0, b1}) out.push_back(corner);
    };
    const std::size_t n = vertices.size();
    if (n < 2) return;
    if (mode == LineMode::Segments) {
        // An odd last vertex has no partner and is dropped: five vertices make two pieces.
        for (std::size_t i = 0; i + 1 < n; i += 2) piece(vertices[i], vertices[i + 1]);
        return;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) piece(vertices[i], vertices[i + 1]);
    if (mode == LineMode::Loop) piece(vertices[n - 1], vertices[0]);
}

}  // namespace engine
