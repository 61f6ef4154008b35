#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

enum class BlendMode { Alpha, Additive };

// One corner of a textured quad, already in design coordinates (the node tree is flattened on
// the CPU so that a batch of sprites is one draw call). u, v in 0..1, v = 0 at the image top.
struct QuadVertex {
    Vec2 position;
    float u = 0, v = 0;
    Color4B color;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

// The quad showing texture coordinates u0..u1, v0..v1 (v0 the picture's top) over the local area
// x..x + width, 0..height, placed by `world`.
inline Quad TexturedQuad(const Affine& world, float x, float width, float height, float u0, float u1, float v0,
                         float v1, Color4B color) {
    Quad q;
    q.bl = {world.apply({x, 0}), u0, v1, color};
    q.br = {world.apply({x + width, 0}), u1, v1, color};
    q.tl = {world.apply({x, height}), u0, v0, color};
    q.tr = {world.apply({x + width, height}), u1, v0, color};
    return q;
}

enum class LineMode { Segments, Strip, Loop };

// What draws. Two implementations: GLES2 (the game) and a null renderer that records calls
// (unit tests, the auto-player, benchmarks). Every draw* call counts as one draw call, except one
// with nothing to show (no quads, fewer than 2 line or 3 polygon vertices), which is skipped.
class Renderer {
public:
    virtual ~Renderer();  // stops being the current renderer if it was

    // The design area maps onto the viewport through an orthographic projection of this size.
    virtual void setDesignSize(Size design) = 0;
    virtual void beginFrame() = 0;  // clears, resets the per-frame draw-call count
    virtual void endFrame() = 0;

    virtual void setViewport(RectI pixels) = 0;
    virtual RectI viewport() const = 0;

    // Model-view transform applied to primitives (quads arrive already transformed).
    virtual void setTransform(const Affine& modelView) = 0;
    virtual const Affine& transform() const = 0;

    virtual void drawQuads(Texture& texture, std::span<const Quad> quads, BlendMode blend) = 0;
    // `lineWidth` is in design units (measured on the screen, whatever the model-view does to
    // the vertices), so a line looks the same at any frame size; never thinner than the thinnest
    // line below.
    virtual void drawLines(std::span<const Vec2> vertices, LineMode mode, Color4F color,
                           float lineWidth) = 0;
    // The thinnest line drawn, in frame pixels: one window pixel (one CSS pixel in a browser).
    virtual void setThinnestLine(float /*framePixels*/) {}
    virtual void drawSolidPolygon(std::span<const Vec2> vertices, Color4F color) = 0;

    // A picture just loaded: a renderer with a device hands it over at once (GLES2 uploads it, so
    // a picture that can be read again from its file is not held on the CPU until its first draw).
    virtual void prepareTexture(Texture&) {}

    // A big picture handed to the device in steps, so that no frame pays for all of it: rows
    // [firstRow, firstRow + rows) of a `width` × `height` RGBA picture go into the device's
    // texture `staged` (0 on the first step, which makes one of the picture's size). Returns the
    // texture to pass to the next step, 0 when this renderer has no device (nothing to stage).
    virtual unsigned stageRows(unsigned /*staged*/, int /*width*/, int /*height*/, const std::uint8_t* /*rgba*/,
                               int /*firstRow*/, int /*rows*/) {
        return 0;
    }
    // The staged texture now holds the whole picture: it becomes `texture`'s, in place of the one
    // it had.
    virtual void adoptStaged(Texture& /*texture*/, unsigned /*staged*/) {}
    // A staged texture no longer wanted.
    virtual void dropStaged(unsigned /*staged*/) {}

    // Draw calls issued since the last beginFrame, and in the last complete frame.
    virtual int drawCallsThisFrame() const = 0;
    virtual int drawCallsLastFrame() const = 0;

    // Lost context: forget every GL object; they are rebuilt lazily.
    virtual void invalidateDeviceObjects() = 0;

    static Renderer* current();
    static void setCurrent(Renderer* renderer);  // not owned
};

}  // namespace engine
