/*
 * Turns the rectangles worked out by the strip functions into engine animations, through one
 * helper that makes a frame per rectangle. One entry point ends after its loops, the other wraps a
 * single pass in an endless repeat.
 */
#include "core/FrameAnimation.h"

#include <vector>

#include "engine/action/Animation.h"
#include "core/FrameStrip.h"

namespace {

engine::Animation* AnimationOf(engine::Texture* texture, const std::vector<engine::Rect>& rects, float delay,
                               unsigned loops) {
    std::vector<engine::AnimationFrame> frames;
    frames.reserve(rects.size());
    for (const engine::Rect& rect : rects) frames.push_back({texture, rect, 1});
    return engine::Animation::create(frames, delay, loops);
}

}  // namespace

engine::Animate* core::FrameAnimation(engine::Texture* texture, const engine::Rect& rect, int frameCount,
                                   float delay, unsigned loops, int firstRowCount, bool shift) {
    engine::Animation* animation =
        AnimationOf(texture, FrameStripOnce(rect, frameCount, firstRowCount, shift), delay, loops);
    // Without this the sprite would stay on the strip's last frame.
    animation->setRestoreOriginalFrame(true);
    return engine::Animate::create(animation);
}

engine::RepeatForever* core::FrameAnimationForever(engine::Texture* texture, const engine::Rect& rect,
                                                int frameCount, float delay, bool pingPong, int backStep) {
    // One loop is enough, since the wrapper does the repeating. Four frames with pingPong and a
    // backStep of 1 give 8 rectangles, so a cycle lasts 8 delays.
    engine::Animation* animation =
        AnimationOf(texture, FrameStripForever(rect, frameCount, pingPong, backStep), delay, 1);
    return engine::RepeatForever::create(engine::Animate::create(animation));
}
