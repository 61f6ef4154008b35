#include "menus/ChapterTurntable.h"

#include <cmath>

namespace {

// Z-orders of the three menus while a swipe is under way: the button coming to the front is on top.
constexpr int kZLeftFront = 2, kZLeftRight = 4, kZLeftBack = 3;
constexpr int kZRightFront = 4, kZRightRight = 3, kZRightBack = 2;
// A full-length swipe would give a snap of no time at all; keep a sliver of it.
constexpr float kLongestSwipeFraction = 0.9999f;

ChapterPlacement Along(const ChapterSlot& from, engine::Vec2 pathStep, float scaleStep, float dx, int z) {
    return {from.position - pathStep * dx, from.scale - scaleStep * dx, z};
}

}  // namespace

ChapterTurntable::ChapterTurntable()
    : pathFrontToBack((kChapterSlotBack.position - kChapterSlotFront.position) / kTurntableSwipe),
      pathBackToRight((kChapterSlotRight.position - kChapterSlotBack.position) / kTurntableSwipe),
      pathRightToFront((kChapterSlotFront.position - kChapterSlotRight.position) / kTurntableSwipe),
      scaleFrontToBack((kChapterSlotBack.scale - kChapterSlotFront.scale) / kTurntableSwipe),
      scaleBackToRight((kChapterSlotRight.scale - kChapterSlotBack.scale) / kTurntableSwipe),
      scaleRightToFront((kChapterSlotFront.scale - kChapterSlotRight.scale) / kTurntableSwipe) {}

void ChapterTurntable::SetFront(int chapter) {
    front = chapter;
    right = (chapter + 1) % kTurntableChapters;
    back = (chapter + 2) % kTurntableChapters;
}

float ChapterTurntable::ClampSwipe(float dx) {
    if (dx < -kTurntableSwipe) return -kTurntableSwipe;
    if (dx > kTurntableSwipe) return kTurntableSwipe;
    return dx;
}

std::array<ChapterPlacement, 3> ChapterTurntable::Drag(float dx) const {
    dx = ClampSwipe(dx);
    // dx is negative here: subtracting step × dx walks forward along each segment.
    if (dx <= 0) {
        return {Along(kChapterSlotFront, pathFrontToBack, scaleFrontToBack, dx, kZLeftFront),
                Along(kChapterSlotRight, pathRightToFront, scaleRightToFront, dx, kZLeftRight),
                Along(kChapterSlotBack, pathBackToRight, scaleBackToRight, dx, kZLeftBack)};
    }
    // dx is positive: the same subtraction walks each segment backwards.
    return {Along(kChapterSlotFront, pathRightToFront, scaleRightToFront, dx, kZRightFront),
            Along(kChapterSlotRight, pathBackToRight, scaleBackToRight, dx, kZRightRight),
            Along(kChapterSlotBack, pathFrontToBack, scaleFrontToBack, dx, kZRightBack)};
}

ChapterTurntable::Snap ChapterTurntable::Release(float dx) const {
    dx = ClampSwipe(dx);
    float t = std::fabs(dx) / kTurntableSwipe;
    if (t >= 1) t = kLongestSwipeFraction;
    if (t >= kTurntableTurnAt) {
        return {dx > 0 ? back : right, kTurntableSnapSeconds - kTurntableSnapSeconds * t};
    }
    return {front, kTurntableSnapSeconds * t};
}
