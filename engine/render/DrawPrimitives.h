#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Immediate drawing for the game's own nodes (aim line, gravity rings, trail, veil, bands).
// Everything goes to Renderer::current() in the current draw colour and line width, through the
// renderer's current model-view transform, blended with source alpha / one minus source alpha.
// With no current renderer the calls do nothing.
namespace DrawPrimitives {

// Line widths are design units: the renderer draws them as wide on every frame size, and never
// thinner than one window pixel.
// Puts the line width and draw colour back to their defaults (1 unit, opaque white).
// initialize() runs once by itself before the first primitive is drawn; reinitialize() is the
// lost-context path, which also starts from the defaults again.
void initialize();
void reinitialize();

void setLineWidth(float units);
float lineWidth();
void setDrawColor(Color4F color);
void setDrawColor(float r, float g, float b, float a);
Color4F drawColor();

void drawLine(Vec2 from, Vec2 to);
// n vertices as n / 2 separate segments (0–1, 2–3, …) in one draw call; an odd last vertex
// has no partner and is left out.
void drawLines(const Vec2* vertices, int n);
// A circle outline of `segments` straight pieces starting at `angle` (radians, counter-clockwise
// from +x), optionally closed by a line from the start point back to the centre.
void drawCircle(Vec2 center, float radius, float angle, int segments, bool drawLineToCenter);
// A filled axis-aligned rectangle between two opposite corners, in its own colour (the draw
// colour is left as it was).
void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);

void setViewport(RectI pixels);
RectI getViewport();

}  // namespace DrawPrimitives

}  // namespace engine
