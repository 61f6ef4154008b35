/*
 * Steps a rectangle across the texture and stores a copy of it per frame; nothing is kept between
 * calls.
 */
#include "core/FrameStrip.h"

std::vector<engine::Rect> FrameStripOnce(const engine::Rect& first, int frameCount, int firstRowCount,
                                         bool shift) {
    std::vector<engine::Rect> frames;
    engine::Rect at = first;
    const float w = first.size.width;
    const float h = first.size.height;
    for (int i = 0; i < frameCount; ++i) {
        frames.push_back(at);
        at.origin.x += w;
        // True at most once, as i only grows. With 5 frames 10 wide and 20 high from (0, 0) and a
        // firstRowCount of 3: (0, 0), (10, 0), (20, 0), (0, 20), (10, 20).
        if (i == firstRowCount - 1) {
            at = first;
            if (shift) at.origin.x -= w;
            at.origin.y += h;
        }
    }
    return frames;
}

std::vector<engine::Rect> FrameStripForever(const engine::Rect& first, int frameCount, bool pingPong,
                                            int backStep) {
    std::vector<engine::Rect> frames;
    engine::Rect at = first;
    const float w = first.size.width;
    for (int i = 0; i < frameCount; ++i) {
        frames.push_back(at);
        at.origin.x += w;
    }
    if (pingPong && backStep > 0) {
        // The loop above ended one width past the last frame. Stepping back makes the return start
        // on that frame, which is so listed twice running. Six frames with a backStep of 2 return
        // over indices 5, 3, 1.
        at.origin.x -= w;
        for (int i = 0; i < frameCount / backStep; ++i) {
            frames.push_back(at);
            at.origin.x -= w * static_cast<float>(backStep);
        }
    }
    return frames;
}
