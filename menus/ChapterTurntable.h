#pragma once

#include <array>

#include "engine/base/Geometry.h"

// Page one of the chapter select shows chapters 0, 1 and 2 on a turntable of three fixed slots.
// A horizontal swipe drags the three buttons between the slots; letting go turns the table by one
// slot or springs it back. This is the arithmetic of it; ChapterSelectScene moves the nodes.

struct ChapterSlot {
    engine::Vec2 position;  // the chapter menu's position, design units
    float scale;            // the chapter item's scale
};

inline constexpr ChapterSlot kChapterSlotFront{{300, 270}, 1.0f};
inline constexpr ChapterSlot kChapterSlotRight{{760, 160}, 0.6f};
inline constexpr ChapterSlot kChapterSlotBack{{600, 400}, 0.3f};

inline constexpr int kTurntableChapters = 3;
// A swipe this long moves a button one whole slot; longer swipes are clamped to it.
inline constexpr float kTurntableSwipe = 350;
// Letting go after at least this fraction of a whole swipe turns the table.
inline constexpr float kTurntableTurnAt = 0.3f;
// A snap from a standing start lasts this long; a swipe already part of the way takes the rest.
inline constexpr float kTurntableSnapSeconds = 0.8f;

struct ChapterPlacement {
    engine::Vec2 position;
    float scale;
    int zOrder;
};

class ChapterTurntable {
public:
    ChapterTurntable();

    // Puts `chapter` (0..2) in front; the next one goes right, the one after to the back.
    void SetFront(int chapter);
    int Front() const { return front; }
    int Right() const { return right; }
    int Back() const { return back; }

    // Placements of the front, right and back chapters' buttons (in that order) while the finger
    // is `dx` units right of where it went down (negative = left).
    std::array<ChapterPlacement, 3> Drag(float dx) const;

    struct Snap {
        int front;       // chapter that ends up in front
        float duration;  // seconds of the snap animation
    };
    // What letting go `dx` units from the start does.
    Snap Release(float dx) const;

    static float ClampSwipe(float dx);

private:
    int front = 0, right = 1, back = 2;
    // Per-unit moves and scale changes between neighbouring slots, in the table's turning order.
    engine::Vec2 pathFrontToBack, pathBackToRight, pathRightToFront;
    float scaleFrontToBack, scaleBackToRight, scaleRightToFront;
};
