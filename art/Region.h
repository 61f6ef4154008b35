#pragma once

#include "engine/base/Geometry.h"

// The vocabulary of the art manifest: picture files ("sheets") and the rectangles the game cuts
// from them. Rectangles are texture pixels with y down from the image's top.
namespace art {

// One picture file, or one file per chapter when the chapters share a layout.
struct Sheet {
    const char* files[4];
    int fileCount;
    int width;
    int height;
    const char* purpose;
};

// A rectangle the game cuts from a sheet. Animated pictures store their first frame; the further
// frames lie side by side to the right. A two-row strip (the cannon's firing strip) continues on
// the row below after `firstRowFrames` frames, starting one frame left of the first frame when
// `secondRowShifted` is set, exactly as the game's one-shot frame strips step through it.
struct Region {
    const Sheet* sheet;
    engine::Rect rect;
    const char* purpose;
    int frames = 1;
    int firstRowFrames = 0;
    bool secondRowShifted = false;
};

// Rectangle of frame `i` (0-based) of a region.
constexpr engine::Rect FrameRect(const Region& r, int i) {
    const float w = r.rect.size.width;
    const float h = r.rect.size.height;
    if (r.firstRowFrames > 0 && i >= r.firstRowFrames) {
        const float rowStart = r.rect.origin.x - (r.secondRowShifted ? w : 0.0f);
        return {rowStart + w * static_cast<float>(i - r.firstRowFrames), r.rect.origin.y + h, w, h};
    }
    return {r.rect.origin.x + w * static_cast<float>(i), r.rect.origin.y, w, h};
}

// A digit atlas for the game's number labels: character c is cell (c - startChar) of a strip of
// `cellCount` cells of one size, left to right. `printed` lists the characters its labels print;
// where `slashIsMinus` is set the labels print '/' for a minus sign, so that cell shows a minus.
struct DigitAtlas {
    const char* file;
    int cellWidth;
    int cellHeight;
    char startChar;
    int cellCount;
    const char* printed;
    bool slashIsMinus;
    const char* purpose;
};

// The character a digit atlas holds in cell `i`.
constexpr char CellChar(const DigitAtlas& a, int i) { return static_cast<char>(a.startChar + i); }

}  // namespace art
