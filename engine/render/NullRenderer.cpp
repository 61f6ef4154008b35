/*
 * Keeps a log of renderer calls in place of drawing. Each call goes through record(), which stamps
 * the entry with the viewport and transform in force, and the draw methods then fill in their own
 * details. beginFrame() empties the log and the draw count, so a frame is inspected before the
 * next one begins.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Texture.h"

namespace engine {

NullRenderer::NullRenderer(RectI viewport) : viewport_(viewport) {}

NullRenderer::Record& NullRenderer::record(Call call) {
    // The returned reference points into calls_ and is good only until the next entry is added.
    Record& r = calls_.emplace_back();
    r.call = call;
    r.viewport = viewport_;
    r.transform = transform_;
    return r;
}

void NullRenderer::setDesignSize(Size design) {
    design_ = design;
    record(Call::SetDesignSize);
}

void NullRenderer::beginFrame() {
    calls_.clear();
    drawCalls_ = 0;
    ++framesBegun_;
    // Recorded after the clear, so this is the first entry of a frame's log.
    record(Call::BeginFrame);
}

void NullRenderer::endFrame() {
    drawCallsLastFrame_ = drawCalls_;
    record(Call::EndFrame);
}

void NullRenderer::setViewport(RectI pixels) {
    // Stored before recording, so the entry shows the new viewport rather than the old one.
    viewport_ = pixels;
    record(Call::SetViewport);
}

void NullRenderer::setTransform(const Affine& modelView) {
    transform_ = modelView;
    record(Call::SetTransform);
}

void NullRenderer::drawQuads(Texture& texture, std::span<const Quad> quads, BlendMode blend) {
    if (quads.empty()) return;
    ++drawCalls_;
    Record& r = record(Call::Quads);
    r.textureKey = texture.key();
    r.quadCount = int(quads.size());
    r.vertexCount = int(quads.size()) * 4;
    r.blend = blend;
    // With geometry switched off the counts remain: 3 quads still give vertexCount 12.
    if (recordGeometry_) r.quads.assign(quads.begin(), quads.end());
}

void NullRenderer::drawLines(std::span<const Vec2> vertices, LineMode mode, Color4F color,
                             float lineWidth) {
    if (vertices.size() < 2) return;
    ++drawCalls_;
    Record& r = record(Call::Lines);
    r.vertexCount = int(vertices.size());
    r.lineMode = mode;
    r.color = color;
    r.lineWidth = lineWidth;
    if (recordGeometry_) r.vertices.assign(vertices.begin(), vertices.end());
}

void NullRenderer::drawSolidPolygon(std::span<const Vec2> vertices, Color4F color) {
    if (vertices.size() < 3) return;
    ++drawCalls_;
    Record& r = record(Call::SolidPolygon);
    r.vertexCount = int(vertices.size());
    r.color = color;
    if (recordGeometry_) r.vertices.assign(vertices.begin(), vertices.end());
}

void NullRenderer::invalidateDeviceObjects() {
    ++invalidations_;
    record(Call::Invalidate);
}

// Returns copies in call order, so the result outlives the next beginFrame().
std::vector<NullRenderer::Record> NullRenderer::draws() const {
    std::vector<Record> out;
    for (const Record& r : calls_)
        if (r.isDraw()) out.push_back(r);
    return out;
}

}  // namespace engine
