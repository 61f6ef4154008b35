#include "core/VectorMath.h"

#include <algorithm>
#include <cmath>

#include "core/Units.h"

namespace {

float SignedAngle(float ax, float ay, float bx, float by) {
    const float cross = ax * by - bx * ay;
    const float dot = ax * bx + ay * by;
    if (cross != 0) {
        // Rounding can push the cosine of nearly parallel vectors just past ±1, where acos is NaN.
        const float lengths = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
        const float cosine = std::clamp(dot / lengths, -1.0f, 1.0f);
        const float degrees = std::acos(cosine) * core::kDegreePerRadian;
        return cross > 0 ? degrees : -degrees;
    }
    // Parallel, or a zero vector: the sum is at least as long as each part on both axes exactly
    // when the two point the same way (or one of them is zero).
    const float sx = std::fabs(ax + bx), sy = std::fabs(ay + by);
    const bool sameWay = sx >= std::fabs(ax) && sx >= std::fabs(bx) && sy >= std::fabs(ay) &&
                         sy >= std::fabs(by);
    return sameWay ? 0.0f : 180.0f;
}

}  // namespace

float core::SignedAngleDegrees(const b2Vec2& a, const b2Vec2& b) { return SignedAngle(a.x, a.y, b.x, b.y); }

float core::SignedAngleDegrees(const engine::Vec2& a, const engine::Vec2& b) {
    return SignedAngle(a.x, a.y, b.x, b.y);
}

void core::SetLength(engine::Vec2* v, float length) {
    const float factor = length / v->length();
    v->x *= factor;
    v->y *= factor;
}

void core::SetLength(b2Vec2* v, float length) {
    const float factor = length / v->Length();
    v->x *= factor;
    v->y *= factor;
}
