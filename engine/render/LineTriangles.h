#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line laid out as triangles, for a device whose GL lines cannot be as wide as asked (WebGL's
// are one pixel, and so are many phones'): each piece becomes two triangles, `halfPixels` frame
// pixels to either side. Vertices are design units; `pixelsPerUnit` gives the frame pixels per
// design unit on each axis, so a stretched design keeps the width along every direction. A piece
// of no length is left out. Appends six corners a piece to `out`.
void AppendLineTriangles(std::span<const Vec2> vertices, LineMode mode, float halfPixels, Vec2 pixelsPerUnit,
                         std::vector<Vec2>& out);

}  // namespace engine
