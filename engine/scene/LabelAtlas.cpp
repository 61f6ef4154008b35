/*
 * Turns a string into a row of quads cut from one glyph texture. Setting the text looks up a cell
 * for each byte and stores the ones found with their place in the text; drawing then builds
 * world-space quads from that list, with no further lookup. The label keeps a reference to its
 * texture from construction to destruction.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, char startChar) {
    // Must come before the constructor, which divides by both sizes.
    if (itemWidth <= 0 || itemHeight <= 0) return nullptr;
    Texture* texture = TextureCache::instance().addImage(charMapFile);
    if (!texture) return nullptr;
    return createWithTexture(text, texture, itemWidth, itemHeight, startChar);
}

LabelAtlas* LabelAtlas::createWithTexture(const std::string& text, Texture* texture, int itemWidth,
                                          int itemHeight, char startChar) {
    if (itemWidth <= 0 || itemHeight <= 0) return nullptr;
    auto* label = new LabelAtlas(texture, itemWidth, itemHeight, startChar);
    label->setString(text);
    return autoreleased(label);
}

// Only whole cells count: a texture 100 units wide with 16-unit cells gives 6 columns. Without a
// texture both counts are 0, so cellRect refuses every character before it would divide by
// columns_.
LabelAtlas::LabelAtlas(Texture* texture, int itemWidth, int itemHeight, char startChar)
    : texture_(texture),
      itemWidth_(itemWidth),
      itemHeight_(itemHeight),
      startChar_(startChar),
      columns_(texture ? texture->unitsWide() / itemWidth : 0),
      rows_(texture ? texture->unitsHigh() / itemHeight : 0) {
    if (texture_) texture_->retain();
    drawsInWorldSpace_ = true;
}

LabelAtlas::~LabelAtlas() {
    if (texture_) texture_->release();
}

bool LabelAtlas::cellRect(char c, Rect* rect) const {
    // With startChar '0' and 5 columns, '7' is cell 7: column 2, row 1. The unsigned casts keep
    // bytes above 127 from turning negative.
    int index = int(static_cast<unsigned char>(c)) - int(static_cast<unsigned char>(startChar_));
    if (index < 0 || index >= cellCount()) return false;
    *rect = {float((index % columns_) * itemWidth_), float((index / columns_) * itemHeight_),
             float(itemWidth_), float(itemHeight_)};
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    glyphs_.clear();
    for (std::size_t i = 0; i < text_.size(); ++i) {
        Rect rect;
        if (cellRect(text_[i], &rect)) glyphs_.push_back({int(i), rect});
    }
    setContentSize({float(text_.size()) * float(itemWidth_), float(itemHeight_)});
}

void LabelAtlas::draw(Renderer& renderer) {
    if (glyphs_.empty() || !texture_) return;
    float tw = float(texture_->unitsWide()), th = float(texture_->unitsHigh());
    Color3B c = getColor();
    Color4B color{c.r, c.g, c.b, getOpacity()};
    const Affine& world = worldTransform_;
    float w = float(itemWidth_), h = float(itemHeight_);
    quads_.clear();
    for (const Glyph& g : glyphs_) {
        // The place in the text, not in glyphs_, so a character without a cell leaves its gap.
        float x = float(g.index) * w;
        float u0 = g.rect.minX() / tw, u1 = g.rect.maxX() / tw;
        float v0 = g.rect.minY() / th, v1 = g.rect.maxY() / th;
        quads_.push_back(TexturedQuad(world, x, w, h, u0, u1, v0, v1, color));
    }
    renderer.drawQuads(*texture_, quads_, BlendMode::Alpha);
}

}  // namespace engine
