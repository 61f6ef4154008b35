#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// Where the frames of a strip lie in its texture (texture pixels, y down). `first` is the first
// frame; the next one lies one frame width to the right.

// A strip played once: after frame `firstRowCount` it wraps onto the row below, starting at the
// first frame's x, or one frame width left of it when `shift` is set. Only two rows exist: frames
// past the second row's start keep stepping right along it. A first-row count of 0, or of at least
// the frame count, keeps every frame in one row.
std::vector<engine::Rect> FrameStripOnce(const engine::Rect& first, int frameCount, int firstRowCount,
                                         bool shift);

// One cycle of an endless strip: every frame left to right, then with `pingPong` back from the last
// frame, `backStep` frames at a time, (frameCount / backStep) frames in all. backStep must be at
// least 1 when pingPong is set.
std::vector<engine::Rect> FrameStripForever(const engine::Rect& first, int frameCount, bool pingPong,
                                            int backStep);
