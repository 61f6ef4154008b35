#pragma once

#include <box2d/box2d.h>

#include "engine/base/Geometry.h"

namespace core {

// Signed angle in degrees that turns `a` onto `b`, counter-clockwise positive, in (−180, 180].
// Opposite vectors give 180; a zero vector gives 0.
float SignedAngleDegrees(const b2Vec2& a, const b2Vec2& b);
float SignedAngleDegrees(const engine::Vec2& a, const engine::Vec2& b);

// Scales `v` in place to `length`. `v` must not be the zero vector.
void SetLength(engine::Vec2* v, float length);
void SetLength(b2Vec2* v, float length);

}  // namespace core
