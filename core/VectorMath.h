#pragma once

#include <algorithm>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Geometry.h"

// Signed angle in degrees that turns `a` onto `b`, counter-clockwise positive, in (−180, 180].
// Opposite vectors give 180; a zero vector gives 0.
float Calc2VecAngleVOK(const b2Vec2& a, const b2Vec2& b);
float Calc2VecAngleVOK(const engine::Vec2& a, const engine::Vec2& b);

// Scales `v` in place to `length`. `v` must not be the zero vector.
void MvecSetLenVOK(engine::Vec2* v, float length);
void MvecSetLenVOK(b2Vec2* v, float length);

// Removes the first entry equal to `object` from a registry; the object itself is left alone.
template <class Entry, class Object>
void DestroyObjectOfVector(std::vector<Entry*>* registry, Object* object) {
    if (!registry) return;
    auto it = std::find(registry->begin(), registry->end(), object);
    if (it != registry->end()) registry->erase(it);
}
