#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// A letterbox band: a picture squeezed into the bar above or below the design area on windows
// taller than the design's shape.
class BorderBand : public engine::Sprite {
public:
    // Null when the picture cannot be loaded; otherwise autoreleased and placed.
    static BorderBand* create(const std::string& file, const engine::Rect& rect, bool isTop);

    // Covers the design area and works out its band from the window's frame size. Drawing fits
    // the band again whenever the frame has changed size since (the window was resized).
    void FitBand(bool isTop);

    const engine::Rect& GetBandViewport() const { return bandViewport; }
    const engine::RectI& GetSavedViewport() const { return savedViewport; }

    void draw(engine::Renderer& renderer) override;

private:
    engine::Rect bandViewport;  // window pixels; truncated when drawn
    engine::RectI savedViewport;
    bool isTop = true;
    engine::Size fittedFrame;   // the frame size the band was fitted to
};
