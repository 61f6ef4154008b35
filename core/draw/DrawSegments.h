#pragma once

#include "engine/base/Geometry.h"

// Draws n vertices as n / 2 separate segments (1–2, 3–4, …) in the current draw colour and line
// width, in one draw call.
void DrawSegments(const engine::Vec2* vertices, int n);
