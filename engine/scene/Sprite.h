#pragma once

#include <string>

#include "engine/base/Held.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

// A rectangle of a texture. The texture rectangle is in texture pixels, y down from the image's
// top; the sprite's content size is the rectangle's size and its anchor is the centre.
// A sprite without a texture draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the picture cannot be loaded (TextureCache::lastError names the file).
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, Rect rect);
    // The whole texture; null texture gives a sprite without a picture.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect);
    Sprite();
    ~Sprite() override;

    Sprite* asSprite() override { return this; }

    // False (and the sprite unchanged) when the picture cannot be loaded.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, Rect rect);

    // A sprite that has no rectangle yet takes the whole texture.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    void setTextureRect(Rect rect);
    const Rect& getTextureRect() const { return rect_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    // The sprite's quad under a world transform, in design coordinates.
    Quad quadFor(const Affine& world) const;
    void draw(Renderer& renderer) override;

private:
    Held<Texture> texture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
