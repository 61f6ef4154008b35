#pragma once

#include <string>
#include <vector>

#include "engine/base/Held.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture;

// Sprites that share one texture, drawn together in one call with the batch's blend mode. Its
// sprites (and their sprite children) are drawn in tree order; a child on another texture starts
// a separate call. Children that are not sprites are not drawn.
class SpriteBatch : public Node {
public:
    static constexpr int kDefaultCapacity = 29;

    // No texture yet (see initWithFile).
    static SpriteBatch* create();
    // Null when the picture cannot be loaded.
    static SpriteBatch* create(const std::string& file, int capacity = kDefaultCapacity);
    static SpriteBatch* createWithTexture(Texture* texture, int capacity = kDefaultCapacity);
    ~SpriteBatch() override;

    bool initWithFile(const std::string& file, int capacity = kDefaultCapacity);
    void initWithTexture(Texture* texture, int capacity = kDefaultCapacity);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }
    // The capacity only reserves room: more sprites than that are still drawn.
    int getCapacity() const { return capacity_; }

    void visit(Renderer& renderer, const Affine& parentTransform) override;

private:
    SpriteBatch();
    void collect(Sprite* sprite, const Affine& parentWorld, Renderer& renderer);
    void flush(Renderer& renderer);

    Held<Texture> texture_;
    BlendMode blend_ = BlendMode::Alpha;
    int capacity_ = kDefaultCapacity;
    std::vector<Quad> quads_;     // the run being collected
    Texture* runTexture_ = nullptr;
};

}  // namespace engine
