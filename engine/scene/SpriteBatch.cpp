/*
 * Walks the sprites below the batch and gathers their quads into runs that share a texture, each
 * drawn with one call. The visit method starts a run, collect recurses and appends to it, and
 * flush draws and empties it. The quads in quads_ belong to runTexture_, so a run must be flushed
 * before that pointer changes.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteBatch* SpriteBatch::create() { return autoreleased(new SpriteBatch()); }

SpriteBatch* SpriteBatch::create(const std::string& file, int capacity) {
    auto* batch = new SpriteBatch();
    if (!batch->initWithFile(file, capacity)) {
        batch->release();
        return nullptr;
    }
    return autoreleased(batch);
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture, int capacity) {
    auto* batch = new SpriteBatch();
    batch->initWithTexture(texture, capacity);
    return autoreleased(batch);
}

SpriteBatch::SpriteBatch() { drawsInWorldSpace_ = true; }

SpriteBatch::~SpriteBatch() = default;

bool SpriteBatch::initWithFile(const std::string& file, int capacity) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    initWithTexture(texture, capacity);
    return true;
}

void SpriteBatch::initWithTexture(Texture* texture, int capacity) {
    setTexture(texture);
    // Zero or a negative capacity falls back to the default, which also keeps the cast below from
    // seeing a negative number.
    capacity_ = capacity > 0 ? capacity : kDefaultCapacity;
    quads_.reserve(std::size_t(capacity_));
}

void SpriteBatch::setTexture(Texture* texture) {
    texture_ = texture;
}

void SpriteBatch::flush(Renderer& renderer) {
    // The batch's blend mode applies here; a sprite's own is not consulted.
    if (!quads_.empty() && runTexture_) renderer.drawQuads(*runTexture_, quads_, blend_);
    quads_.clear();
}

void SpriteBatch::collect(Sprite* sprite, const Affine& parentWorld, Renderer& renderer) {
    // An invisible sprite hides its whole subtree.
    if (!sprite->isVisible()) return;
    Affine world = parentWorld * sprite->nodeToParentTransform();
    const std::vector<Node*>& children = sprite->getChildren();
    std::size_t i = 0;
    // Relies on children being ordered by z: with −1, 0, 2 the first goes under this sprite's quad
    // and the other two go over it.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        if (auto* child = children[i]->asSprite()) collect(child, world, renderer);
    if (Texture* texture = sprite->getTexture()) {
        // A sprite on another texture cannot join the current run.
        if (texture != runTexture_) {
            // The waiting quads need the old texture, so textures A, A, B, A make three calls.
            flush(renderer);
            runTexture_ = texture;
        }
        quads_.push_back(sprite->quadFor(world));
    }
    for (; i < children.size(); ++i)
        if (auto* child = children[i]->asSprite()) collect(child, world, renderer);
}

void SpriteBatch::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!isVisible()) return;
    worldTransform_ = parentTransform * nodeToParentTransform();
    runTexture_ = texture_;
    quads_.clear();
    for (Node* child : getChildren())
        if (auto* sprite = child->asSprite()) collect(sprite, worldTransform_, renderer);
    flush(renderer);
}

}  // namespace engine
