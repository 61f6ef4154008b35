#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing and writes down every call instead, so that unit tests, the
// level checker and the benchmarks can run the real scene code without a GL context.
// The log holds the calls since the last beginFrame (it would otherwise grow without end).
// Like the GLES2 renderer it skips, and does not count, draws with too few vertices to show.
class NullRenderer : public Renderer {
public:
    enum class Call { SetDesignSize, BeginFrame, EndFrame, SetViewport, SetTransform, Quads, Lines,
                      SolidPolygon, Invalidate };

    struct Record {
        Call call;
        std::string textureKey;       // Quads
        int quadCount = 0;            // Quads
        int vertexCount = 0;          // Lines, SolidPolygon
        BlendMode blend = BlendMode::Alpha;
        LineMode lineMode = LineMode::Segments;
        Color4F color;                // Lines, SolidPolygon
        float lineWidth = 0;          // Lines
        RectI viewport;               // in force when the call was made
        Affine transform;             // in force when the call was made
        std::vector<Quad> quads;      // geometry, kept while recordGeometry is on
        std::vector<Vec2> vertices;   // untransformed, as passed
        bool isDraw() const { return call == Call::Quads || call == Call::Lines ||
                                     call == Call::SolidPolygon; }
    };

    explicit NullRenderer(RectI viewport = {0, 0, int(kDesignSize.width), int(kDesignSize.height)});

    void setDesignSize(Size design) override;
    void beginFrame() override;
    void endFrame() override;

    void setViewport(RectI pixels) override;
    RectI viewport() const override { return viewport_; }

    void setTransform(const Affine& modelView) override;
    const Affine& transform() const override { return transform_; }

    void drawQuads(Texture& texture, std::span<const Quad> quads, BlendMode blend) override;
    void drawLines(std::span<const Vec2> vertices, LineMode mode, Color4F color,
                   float lineWidth) override;
    void drawSolidPolygon(std::span<const Vec2> vertices, Color4F color) override;

    int drawCallsThisFrame() const override { return drawCalls_; }
    int drawCallsLastFrame() const override { return drawCallsLastFrame_; }

    void invalidateDeviceObjects() override;

    Size designSize() const { return design_; }
    int framesBegun() const { return framesBegun_; }
    int invalidations() const { return invalidations_; }

    const std::vector<Record>& calls() const { return calls_; }
    std::vector<Record> draws() const;  // only the draw calls of the log
    void clearLog() { calls_.clear(); }

    // Copying every quad costs time in the benchmarks; they switch it off.
    void setRecordGeometry(bool on) { recordGeometry_ = on; }

private:
    Record& record(Call call);

    Size design_ = kDesignSize;
    RectI viewport_;
    Affine transform_;
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;
    int framesBegun_ = 0;
    int invalidations_ = 0;
    bool recordGeometry_ = true;
    std::vector<Record> calls_;
};

}  // namespace engine
