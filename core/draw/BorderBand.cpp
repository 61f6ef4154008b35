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
    border->setTextureRect(rect);
    border->autorelease();
    border->FitBand(isTop);
    return border;
}

void BorderBand::FitBand(bool isTop) {
    const engine::Size frame = engine::GLView::instance().getFrameSize();
    const engine::Size visible = engine::GLView::instance().getVisibleSize();
    const engine::Rect& rect = getTextureRect();
    setPosition(visible.width / 2, visible.height / 2);
    setScaleX(visible.width / rect.size.width);
    setScaleY(visible.height / rect.size.height);

    // The design area fills the window's width; a bar of this height remains above and below.
    const float designHeight = frame.width * visible.height / visible.width;
    const float band = (frame.height - designHeight) / 2;
    bandViewport = isTop ? engine::Rect(0, band + designHeight, frame.width, band)
                         : engine::Rect(0, 0, frame.width, band);
    savedViewport = engine::DrawPrimitives::getViewport();
}

void BorderBand::draw(engine::Renderer& renderer) {
    auto truncated = [](const engine::Rect& r) {
        return engine::RectI{int(r.origin.x), int(r.origin.y), int(r.size.width), int(r.size.height)};
    };
    engine::DrawPrimitives::setViewport(truncated(bandViewport));
    engine::Sprite::draw(renderer);
    engine::DrawPrimitives::setViewport(savedViewport);
}
