/*
 * Draws a picture into the bar left above or below the design area. The sprite is scaled to cover
 * the whole visible area, and drawing switches to a viewport just the size of the bar, which
 * squeezes the picture into it. The fit is worked out on creation and again when a draw finds
 * another frame size; after drawing, the previous viewport is put back.
 */
#include "core/draw/BorderBand.h"

#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

BorderBand* BorderBand::create(const std::string& file, const engine::Rect& rect, bool isTop) {
    engine::Texture* texture = engine::TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    auto* border = new BorderBand();
    border->setTexture(texture);
    // Must come before the fit, which divides by the size of this rectangle.
    border->setTextureRect(rect);
    border->autorelease();
    border->FitBand(isTop);
    return border;
}

void BorderBand::FitBand(bool top) {
    isTop = top;
    const engine::Size frame = engine::GLView::instance().getFrameSize();
    fittedFrame = frame;
    const engine::Size visible = engine::GLView::instance().getVisibleSize();
    const engine::Rect& rect = getTextureRect();
    setPosition(visible.width / 2, visible.height / 2);
    setScaleX(visible.width / rect.size.width);
    setScaleY(visible.height / rect.size.height);

    // The design area fills the window's width; a bar of this height remains above and below.
    const float designHeight = frame.width * visible.height / visible.width;
    // A 960 by 720 frame showing a 960 by 540 area gives a design height of 540 and bands of 90,
    // the top one starting at 630.
    const float band = (frame.height - designHeight) / 2;
    bandViewport = isTop ? engine::Rect(0, band + designHeight, frame.width, band)
                         : engine::Rect(0, 0, frame.width, band);
    savedViewport = engine::DrawPrimitives::getViewport();
}

void BorderBand::draw(engine::Renderer& renderer) {
    const engine::Size frame = engine::GLView::instance().getFrameSize();
    if (frame.width != fittedFrame.width || frame.height != fittedFrame.height) FitBand(isTop);
    // A frame as wide as the design or wider has no bar to fill.
    if (bandViewport.size.height < 1) return;
    auto truncated = [](const engine::Rect& r) {
        return engine::RectI{int(r.origin.x), int(r.origin.y), int(r.size.width), int(r.size.height)};
    };
    // Read afresh on each draw, so that whatever viewport is current at this moment is the one
    // restored.
    savedViewport = engine::DrawPrimitives::getViewport();
    engine::DrawPrimitives::setViewport(truncated(bandViewport));
    engine::Sprite::draw(renderer);
    engine::DrawPrimitives::setViewport(savedViewport);
}
