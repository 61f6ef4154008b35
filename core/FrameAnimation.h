#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Animate;
class RepeatForever;
class Texture;
}  // namespace engine

namespace core {

// Frame strips cut from one texture. `rect` is the first frame, in texture pixels; every further
// frame lies one frame width to the right. `delay` is seconds per frame.

// Plays the strip `loops` times and then restores the sprite's original frame. The strip may wrap
// onto a second row: after frame `firstRowCount` the next frame starts one frame height further
// down, at the first frame's x (or one frame width left of it when `shift` is set).
// Autoreleased, like every factory result: a scene that replays it keeps it in a engine::Held.
engine::Animate* FrameAnimation(engine::Texture* texture, const engine::Rect& rect, int frameCount,
                                   float delay, unsigned loops, int firstRowCount, bool shift);

// Plays the strip forever. With `pingPong` the strip runs back from the last frame towards the
// first, `backStep` frames at a time, before starting again. Autoreleased, like every factory result.
engine::RepeatForever* FrameAnimationForever(engine::Texture* texture, const engine::Rect& rect,
                                                int frameCount, float delay, bool pingPong, int backStep);

}  // namespace core
