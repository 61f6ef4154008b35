/*
 * Turns the calls of a frame into one byte string and compares it with that of the frame before.
 * Each recorded call starts with a tag and then its arguments, appended to current_ between
 * beginFrame and endFrame, where the comparison is made. changed() therefore describes the last
 * finished frame.
 */
#include "engine/render/FrameChangeDetector.h"

#include <cstring>
#include <type_traits>

#include "engine/render/Texture.h"

namespace engine {

namespace {
// Kept as their bytes: no padding may hide in them, or equal frames could compare unequal.
static_assert(sizeof(QuadVertex) == 4 * sizeof(float) + sizeof(Color4B));
static_assert(sizeof(Quad) == 4 * sizeof(QuadVertex));
static_assert(sizeof(Vec2) == 2 * sizeof(float));
}  // namespace

// Variable-length data is preceded by its count at the call sites, so that the end of one run
// cannot be taken for the start of the next.
void FrameChangeDetector::putBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    current_.insert(current_.end(), bytes, bytes + size);
}

template <class T>
void FrameChangeDetector::put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    putBytes(&value, sizeof(T));
}

void FrameChangeDetector::setDesignSize(Size design) {
    put(Tag::Design);
    put(design.width);
    put(design.height);
}

void FrameChangeDetector::beginFrame() {
    current_.clear();
    drawCalls_ = 0;
}

void FrameChangeDetector::endFrame() {
    // The comparison is bytewise, so 0.0 and -0.0 count as different, which costs only a redraw.
    // The swap then keeps this frame for the next comparison and reuses the older buffer.
    changed_ = !havePrevious_ || current_ != previous_;
    current_.swap(previous_);
    havePrevious_ = true;
    drawCallsLastFrame_ = drawCalls_;
}

void FrameChangeDetector::setViewport(RectI pixels) {
    viewport_ = pixels;
    put(Tag::Viewport);
    put(pixels);
}

void FrameChangeDetector::setTransform(const Affine& modelView) {
    transform_ = modelView;
    put(Tag::Transform);
    put(modelView);
}

void FrameChangeDetector::drawQuads(Texture& texture, std::span<const Quad> quads, BlendMode blend) {
    // An empty batch leaves no bytes, so its presence or absence does not make two frames differ.
    if (quads.empty()) return;
    ++drawCalls_;
    put(Tag::Quads);
    const Texture* picture = &texture;
    // The address alone could match a new texture placed where an old one was, so its other
    // identifying values follow.
    put(picture);
    put(texture.glName());
    put(texture.glGeneration());
    put(texture.pixelsWide());
    put(texture.pixelsHigh());
    put(texture.key().size());
    putBytes(texture.key().data(), texture.key().size());
    put(blend);
    put(quads.size());
    putBytes(quads.data(), quads.size_bytes());
}

void FrameChangeDetector::drawLines(std::span<const Vec2> vertices, LineMode mode, Color4F color, float lineWidth) {
    if (vertices.size() < 2) return;
    ++drawCalls_;
    put(Tag::Lines);
    put(mode);
    put(color);
    put(lineWidth);
    // transform_ survives beginFrame, so recording it here covers a transform set in an earlier
    // frame.
    put(transform_);
    put(vertices.size());
    putBytes(vertices.data(), vertices.size_bytes());
}

void FrameChangeDetector::drawSolidPolygon(std::span<const Vec2> vertices, Color4F color) {
    if (vertices.size() < 3) return;
    ++drawCalls_;
    put(Tag::Polygon);
    put(color);
    put(transform_);
    put(vertices.size());
    putBytes(vertices.data(), vertices.size_bytes());
}

}  // namespace engine
