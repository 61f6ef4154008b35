/*
 * Forwards each renderer call to another renderer and alters just one of them: a span of quads is
 * passed on as one call per quad. The transform, viewport and draw-call counts are kept in the
 * wrapped renderer and read back from there.
 */
#pragma once

// A renderer that hands every quad to the renderer it wraps on its own, as if nothing were
// batched: the same frame drawn through it shows what batching saves.

#include "engine/render/Renderer.h"

namespace bench {

class UnbatchedRenderer : public engine::Renderer {
public:
    // Holds a reference and owns nothing, so the wrapped renderer must outlive this object.
    explicit UnbatchedRenderer(engine::Renderer& inner) : inner_(inner) {}

    void setDesignSize(engine::Size design) override { inner_.setDesignSize(design); }
    void beginFrame() override { inner_.beginFrame(); }
    void endFrame() override { inner_.endFrame(); }
    void setViewport(engine::RectI pixels) override { inner_.setViewport(pixels); }
    engine::RectI viewport() const override { return inner_.viewport(); }
    void setTransform(const engine::Affine& modelView) override { inner_.setTransform(modelView); }
    const engine::Affine& transform() const override { return inner_.transform(); }

    void drawQuads(engine::Texture& texture, std::span<const engine::Quad> quads, engine::BlendMode blend) override {
        // A span of 200 quads becomes 200 calls of one quad each, in the same order, so
        // overlapping quads keep their stacking; an empty span makes no call. The one-element span
        // points into the caller's array.
        for (const engine::Quad& quad : quads) inner_.drawQuads(texture, {&quad, 1}, blend);
    }
    void drawLines(std::span<const engine::Vec2> vertices, engine::LineMode mode, engine::Color4F color,
                   float lineWidth) override {
        inner_.drawLines(vertices, mode, color, lineWidth);
    }
    void drawSolidPolygon(std::span<const engine::Vec2> vertices, engine::Color4F color) override {
        inner_.drawSolidPolygon(vertices, color);
    }

    int drawCallsThisFrame() const override { return inner_.drawCallsThisFrame(); }
    int drawCallsLastFrame() const override { return inner_.drawCallsLastFrame(); }
    void invalidateDeviceObjects() override { inner_.invalidateDeviceObjects(); }

private:
    engine::Renderer& inner_;
};

}  // namespace bench
