#pragma once

#include <algorithm>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Key.h"
#include "engine/scene/Touch.h"

namespace engine {

enum class ResolutionPolicy {
    ExactFit,  // the design area stretched over the whole frame
    ShowAll,   // the whole design area, aspect kept, centred; the rest of the frame stays empty
};

// The drawing surface: its frame size in pixels and how the design area maps onto it.
// Window pixels have their origin at the top-left (as the window system reports them); design
// units have theirs at the bottom-left. It is also where the host's input enters the engine.
class GLView {
public:
    static GLView& instance();

    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frame_; }
    // Frame pixels per window pixel (a CSS pixel in a browser): the window's high-density factor
    // or the device's pixel ratio. The host tells it with the frame size.
    void setPixelsPerPoint(float pixels) { pixelsPerPoint_ = pixels > 0 ? pixels : 1; }
    float getPixelsPerPoint() const { return pixelsPerPoint_; }
    // Frame pixels per design unit: how far a picture with one texel per unit is magnified (the
    // larger of the two axes when the design is stretched).
    float getPixelScale() const { return std::max(scaleX_, scaleY_); }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // Always the whole design area under both policies.
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {}; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels with the origin bottom-left.
    RectI getViewPortRect() const;

    // A viewport given in design units (relative to the design area), applied to the current
    // renderer, which keeps it until the next one (each frame starts with the design area).
    void setViewPortInPoints(float x, float y, float width, float height);
    RectI viewportForPoints(float x, float y, float width, float height) const;

    Vec2 windowToDesign(float px, float py) const;
    Vec2 designToWindow(Vec2 design) const;

    // Input from the host's event pump, in window pixels: one touch, id 0. A move or end with no
    // touch down, and a second begin while one is down, are ignored.
    void handleTouchBegin(float px, float py);
    void handleTouchMove(float px, float py);
    void handleTouchEnd(float px, float py);
    void handleBackKey();
    void handleKeyPress(const KeyPress& press);
    bool isTouchDown() const { return touch_.has_value(); }

private:
    GLView() = default;
    void recompute();

    Size frame_ = kDesignSize;
    Size design_ = kDesignSize;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scaleX_ = 1, scaleY_ = 1;
    float pixelsPerPoint_ = 1;
    float viewX_ = 0, viewY_ = 0, viewW_ = kDesignSize.width, viewH_ = kDesignSize.height;
    std::optional<Touch> touch_;
};

}  // namespace engine
