#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing and keeps every call of a frame as bytes, so that a frame can be
// told apart from the one before it: when the scene would send exactly the calls it sent last
// time (same pictures, geometry, colours, transforms, viewport and design size), the picture on
// screen is already right and need not be drawn again. Pictures are told by their object, key,
// device name and size; a picture whose pixels change in place under all of those is not seen.
class FrameChangeDetector : public Renderer {
public:
    void setDesignSize(Size design) override;
    void beginFrame() override;
    void endFrame() override;

    void setViewport(RectI pixels) override;
    RectI viewport() const override { return viewport_; }
    void setTransform(const Affine& modelView) override;
    const Affine& transform() const override { return transform_; }

    void drawQuads(Texture& texture, std::span<const Quad> quads, BlendMode blend) override;
    void drawLines(std::span<const Vec2> vertices, LineMode mode, Color4F color, float lineWidth) override;
    void drawSolidPolygon(std::span<const Vec2> vertices, Color4F color) override;

    int drawCallsThisFrame() const override { return drawCalls_; }
    int drawCallsLastFrame() const override { return drawCallsLastFrame_; }
    void invalidateDeviceObjects() override { forget(); }

    // After endFrame: whether the frame's calls differ from the previous frame's (always true for
    // the first frame, and after forget()).
    bool changed() const { return changed_; }
    // The next frame counts as changed whatever it holds.
    void forget() { previous_.clear(); havePrevious_ = false; }

private:
    enum class Tag : std::uint8_t { Design, Viewport, Transform, Quads, Lines, Polygon };
    template <class T>
    void put(const T& value);
    void putBytes(const void* data, std::size_t size);

    std::vector<std::uint8_t> current_, previous_;
    bool havePrevious_ = false;
    bool changed_ = true;
    RectI viewport_;
    Affine transform_;
    int drawCalls_ = 0, drawCallsLastFrame_ = 0;
};

}  // namespace engine
