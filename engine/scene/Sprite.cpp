/*
 * Shows one rectangle of a texture as a quad. The pixel rectangle sets the node's content size
 * and, divided by the texture's size, gives the texture coordinates. The factories and
 * initWithFile all go through setTexture and setTextureRect, in that order, so an explicit
 * rectangle replaces the whole-texture default. Both draw and SpriteBatch obtain the geometry from
 * quadFor.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return autoreleased(new Sprite()); }

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    if (!sprite->initWithFile(file)) {
        // The sprite has not been autoreleased yet, so the reference from new is given up here.
        sprite->release();
        return nullptr;
    }
    return autoreleased(sprite);
}

Sprite* Sprite::create(const std::string& file, Rect rect) {
    auto* sprite = new Sprite();
    if (!sprite->initWithFile(file, rect)) {
        sprite->release();
        return nullptr;
    }
    return autoreleased(sprite);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite();
    sprite->setTexture(texture);
    return autoreleased(sprite);
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    auto* sprite = new Sprite();
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
    return autoreleased(sprite);
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
    drawsInWorldSpace_ = true;
}

Sprite::~Sprite() = default;

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    setTexture(texture);
    // Set explicitly because setTexture keeps a rectangle left over from an earlier picture.
    setTextureRect({0, 0, float(texture->unitsWide()), float(texture->unitsHigh())});
    return true;
}

bool Sprite::initWithFile(const std::string& file, Rect rect) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    if (texture == texture_) return;
    texture_ = texture;
    // Only an empty rectangle is filled in; otherwise a new texture keeps the chosen region.
    if (texture_ && rect_.size.width == 0 && rect_.size.height == 0)
        setTextureRect({0, 0, float(texture_->unitsWide()), float(texture_->unitsHigh())});
}

void Sprite::setTextureRect(Rect rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

Quad Sprite::quadFor(const Affine& world) const {
    float w = rect_.size.width, h = rect_.size.height;
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // Without a texture, or with an empty one, the coordinates stay 0 and nothing is divided by
    // zero.
    if (texture_ && texture_->unitsWide() > 0 && texture_->unitsHigh() > 0) {
        float tw = float(texture_->unitsWide()), th = float(texture_->unitsHigh());
        // A rectangle at x 32, 64 wide, in a texture 128 wide gives u0 = 0.25 and u1 = 0.75.
        u0 = rect_.minX() / tw;
        u1 = rect_.maxX() / tw;
        v0 = rect_.minY() / th;  // the image's top edge of the rectangle
        v1 = rect_.maxY() / th;
    }
    // Flipping swaps texture coordinates only, so the corners and content size stay put.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    Color3B c = getColor();
    Color4B color{c.r, c.g, c.b, getOpacity()};
    return TexturedQuad(world, 0, w, h, u0, u1, v0, v1, color);
}

void Sprite::draw(Renderer& renderer) {
    if (!texture_) return;
    Quad q = quadFor(worldTransform_);
    renderer.drawQuads(*texture_, std::span<const Quad>(&q, 1), blend_);
}

}  // namespace engine
