/*
 * Passes a frame's draws on to the engine's renderer while copying them, then issues the copies
 * again with plain GL. RecordingRenderer appends a RecordedDraw to the chosen RecordedFrame after
 * the inner renderer has made the call, so the list keeps call order. BareReplay::Draw walks that
 * list later and needs nothing from the engine's scene, only the frame and live texture names. The
 * two halves share just the RecordedFrame: select it with record() before beginFrame(), finish the
 * frame, then replay it with the replay's context current.
 */
#pragma once

// The peer of the GLES2 play frame: the same frame's GL work with nothing of the engine. A
// recording renderer sits in front of the GLES2 renderer while the game draws and keeps every
// draw call as GL receives it (texture name, blend, vertices, colour, line width, matrix); the
// bare replay then sends exactly those calls through its own two programs (compiled from the engine's own shader text)
// with the same state changes, and waits for the frame as the game's window does (glFinish). It
// draws in a context of its own that shares the game's textures (bench::SurfacelessGL::
// MakeSharedContext), so neither disturbs the other's state.

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/GLES2Renderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/Texture.h"

namespace bench {

// The kind decides which fields count: Quads use texture, blend and quadVertices; Lines and
// Polygon use primitive, points and color, and only Lines use lineWidth. Lines and polygons leave
// blend at Alpha, which the replay then applies to them.
struct RecordedDraw {
    enum class Kind { Quads, Lines, Polygon } kind = Kind::Quads;
    GLuint texture = 0;
    engine::BlendMode blend = engine::BlendMode::Alpha;
    GLenum primitive = GL_TRIANGLES;
    std::vector<engine::QuadVertex> quadVertices;
    std::vector<engine::Vec2> points;
    engine::Color4F color;
    float lineWidth = 1;
    GLfloat mvp[16] = {};
};

// The recorder only appends to draws and beginFrame() does not empty it, so a caller reusing one
// frame clears it first.
struct RecordedFrame {
    engine::RectI viewport;
    std::vector<RecordedDraw> draws;
};

// Draws through `inner` and records what it drew into the frame given to record().
class RecordingRenderer : public engine::Renderer {
public:
    explicit RecordingRenderer(engine::GLES2Renderer& inner) : inner_(inner) {}
    // The frame is borrowed and must outlive the recording. Null turns recording off while drawing
    // carries on.
    void record(RecordedFrame* frame) { frame_ = frame; }

    // The size is kept here as well because Matrix() rebuilds the projection from it.
    void setDesignSize(engine::Size design) override {
        design_ = design;
        inner_.setDesignSize(design);
    }
    void beginFrame() override {
        inner_.beginFrame();
        if (frame_) frame_->viewport = inner_.viewport();
    }
    void endFrame() override { inner_.endFrame(); }
    void setViewport(engine::RectI pixels) override { inner_.setViewport(pixels); }
    engine::RectI viewport() const override { return inner_.viewport(); }
    void setTransform(const engine::Affine& modelView) override { inner_.setTransform(modelView); }
    const engine::Affine& transform() const override { return inner_.transform(); }

    void drawQuads(engine::Texture& texture, std::span<const engine::Quad> quads, engine::BlendMode blend) override {
        const int before = inner_.drawCallsThisFrame();
        inner_.drawQuads(texture, quads, blend);
        // An unchanged count means the inner renderer sent nothing to GL, so there is nothing to
        // replay. What follows needs a non-empty span, since it calls quads.front().
        if (!frame_ || inner_.drawCallsThisFrame() == before) return;
        RecordedDraw& draw = frame_->draws.emplace_back();
        draw.kind = RecordedDraw::Kind::Quads;
        draw.texture = texture.glName();
        draw.blend = blend;
        // Reads the quads as one run of vertices, four to a quad starting at bl, so 3 quads copy
        // 12 vertices. The copy is needed because the span belongs to the caller.
        draw.quadVertices.assign(&quads.front().bl, &quads.front().bl + quads.size() * 4);
        // Quads get the projection alone, unlike lines and polygons, which also take the current
        // model-view.
        Matrix(engine::Affine::identity(), draw.mvp);
    }
    void drawLines(std::span<const engine::Vec2> vertices, engine::LineMode mode, engine::Color4F color,
                   float lineWidth) override {
        const int before = inner_.drawCallsThisFrame();
        inner_.drawLines(vertices, mode, color, lineWidth);
        if (!frame_ || inner_.drawCallsThisFrame() == before) return;
        RecordedDraw& draw = frame_->draws.emplace_back();
        draw.kind = RecordedDraw::Kind::Lines;
        draw.primitive = mode == engine::LineMode::Strip  ? GL_LINE_STRIP
                         : mode == engine::LineMode::Loop ? GL_LINE_LOOP
                                                          : GL_LINES;
        draw.points.assign(vertices.begin(), vertices.end());
        draw.color = color;
        draw.lineWidth = lineWidth;
        // The points are stored untransformed, so the transform must be captured now, before the
        // caller sets another.
        Matrix(inner_.transform(), draw.mvp);
    }
    void drawSolidPolygon(std::span<const engine::Vec2> vertices, engine::Color4F color) override {
        const int before = inner_.drawCallsThisFrame();
        inner_.drawSolidPolygon(vertices, color);
        if (!frame_ || inner_.drawCallsThisFrame() == before) return;
        RecordedDraw& draw = frame_->draws.emplace_back();
        draw.kind = RecordedDraw::Kind::Polygon;
        draw.primitive = GL_TRIANGLE_FAN;
        draw.points.assign(vertices.begin(), vertices.end());
        draw.color = color;
        Matrix(inner_.transform(), draw.mvp);
    }
    void prepareTexture(engine::Texture& texture) override { inner_.prepareTexture(texture); }
    int drawCallsThisFrame() const override { return inner_.drawCallsThisFrame(); }
    int drawCallsLastFrame() const override { return inner_.drawCallsLastFrame(); }
    void invalidateDeviceObjects() override { inner_.invalidateDeviceObjects(); }

private:
    // The GLES2 renderer's projection × model-view, column-major.
    void Matrix(const engine::Affine& modelView, GLfloat out[16]) const {
        // Until a positive design size has been set, the engine's default stands in, which also
        // keeps the divisions below away from zero.
        const float w = design_.width > 0 ? design_.width : engine::kDesignSize.width;
        const float h = design_.height > 0 ? design_.height : engine::kDesignSize.height;
        // The projection maps design space to GL's -1 to 1: with a width of 480, x = 0 gives -1,
        // 240 gives 0 and 480 gives 1.
        const engine::Affine m = engine::Affine{2 / w, 0, 0, 2 / h, -1, -1} * modelView;
        const GLfloat values[16] = {m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, 1, 0, m.tx, m.ty, 0, 1};
        std::copy(values, values + 16, out);
    }

    engine::GLES2Renderer& inner_;
    engine::Size design_;
    RecordedFrame* frame_ = nullptr;
};

// Sends recorded frames to GL with two programs of its own, changing state only where the next
// call needs it.
class BareReplay {
public:
    // Needs a current context. The state set at the end is never changed by Draw(): attribute 0,
    // the position, stays enabled for both programs.
    BareReplay() {
        textured_ = Link(engine::kTexturedVertexShader, engine::kTexturedFragmentShader);
        uniform_ = Link(engine::kUniformVertexShader, engine::kUniformFragmentShader);
        texturedMvp_ = glGetUniformLocation(textured_, "u_mvp");
        uniformMvp_ = glGetUniformLocation(uniform_, "u_mvp");
        uniformColor_ = glGetUniformLocation(uniform_, "u_color");
        // Starting from 1 to 1 leaves a usable range if the query writes nothing.
        GLfloat range[2] = {1, 1};
        glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
        lineMin_ = range[0];
        // std::clamp in Draw() requires the upper bound not to be below the lower.
        lineMax_ = std::max(range[0], range[1]);
        indices_.reserve(6 * kMaxQuads);
        // Two triangles per quad sharing corners 1 and 2: quad 1 gives 4, 5, 6, 6, 5, 7. The
        // pattern never varies, so one list serves all quad draws.
        for (std::size_t q = 0; q < kMaxQuads; ++q)
            for (GLushort corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(GLushort(q * 4 + corner));
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnableVertexAttribArray(0);
    }
    // The context must still be current. glDeleteProgram ignores 0, so a failed link needs no
    // special case.
    ~BareReplay() {
        glDeleteProgram(textured_);
        glDeleteProgram(uniform_);
    }
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;

    // Link() gives 0 on failure; check this before the first Draw().
    bool ok() const { return textured_ && uniform_; }

    // One frame, waited for. Its context must be current; nothing else draws in that context, so
    // the state it set for the last frame holds.
    void Draw(const RecordedFrame& frame) {
        if (!(frame.viewport == viewport_)) {
            viewport_ = frame.viewport;
            glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        for (const RecordedDraw& draw : frame.draws) {
            const bool textured = draw.kind == RecordedDraw::Kind::Quads;
            // The program has to be in use before the uniform calls below, which act on the
            // current program.
            Use(textured ? textured_ : uniform_, textured);
            Blend(draw.blend);
            // Uniform values belong to a program, so each program has its own record of the last
            // matrix sent.
            GLfloat* uploaded = textured ? texturedUploaded_ : uniformUploaded_;
            if (std::memcmp(uploaded, draw.mvp, sizeof draw.mvp) != 0) {
                glUniformMatrix4fv(textured ? texturedMvp_ : uniformMvp_, 1, GL_FALSE, draw.mvp);
                std::memcpy(uploaded, draw.mvp, sizeof draw.mvp);
            }
            if (textured) {
                if (draw.texture != texture_) glBindTexture(GL_TEXTURE_2D, texture_ = draw.texture);
                // These are client memory pointers, not buffer offsets: the frame's vectors must
                // stay unchanged until the draw call has read them.
                const engine::QuadVertex* v = draw.quadVertices.data();
                glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::QuadVertex), &v->position);
                glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::QuadVertex), &v->u);
                // Normalised, so a colour byte of 255 reaches the shader as 1.0.
                glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(engine::QuadVertex), &v->color);
                // Four vertices become six indices: 8 vertices draw 12 indices, the first two
                // quads of the list.
                glDrawElements(GL_TRIANGLES, GLsizei(draw.quadVertices.size() / 4 * 6), GL_UNSIGNED_SHORT,
                               indices_.data());
                continue;
            }
            if (draw.kind == RecordedDraw::Kind::Lines) {
                // Clamped before the comparison, so two widths beyond the limit count as the same
                // and cause one state change.
                const float width = std::clamp(draw.lineWidth, lineMin_, lineMax_);
                if (width != lineWidth_) glLineWidth(lineWidth_ = width);
            }
            glUniform4f(uniformColor_, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vec2), draw.points.data());
            glDrawArrays(draw.primitive, 0, GLsizei(draw.points.size()));
        }
        glFinish();
    }

private:
    // A 16-bit index reaches 65536 vertices, hence 16384 quads, the last ending at vertex 65535.
    // One recorded draw may hold no more than this.
    static constexpr std::size_t kMaxQuads = 65536 / 4;

    static GLuint Compile(GLenum kind, const char* source) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    }
    static GLuint Link(const char* vertex, const char* fragment) {
        GLuint program = glCreateProgram();
        GLuint v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
        glAttachShader(program, v);
        glAttachShader(program, f);
        // Locations take effect only when bound before linking. Draw() and Use() write them as 0,
        // 1 and 2, so the engine's constants must keep those values.
        glBindAttribLocation(program, engine::kAttribPosition, "a_position");
        glBindAttribLocation(program, engine::kAttribTexCoord, "a_texCoord");
        glBindAttribLocation(program, engine::kAttribColor, "a_color");
        glLinkProgram(program);
        // An attached shader is only marked here and goes away with its program.
        glDeleteShader(v);
        glDeleteShader(f);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        return linked ? program : 0;
    }

    // Attributes 1 and 2 are enabled only for textured draws, as the other draws supply no data
    // for them.
    void Use(GLuint program, bool textured) {
        if (program != program_) glUseProgram(program_ = program);
        if (textured == texturedAttributes_) return;
        if (textured) {
            glEnableVertexAttribArray(1);
            glEnableVertexAttribArray(2);
        } else {
            glDisableVertexAttribArray(1);
            glDisableVertexAttribArray(2);
        }
        texturedAttributes_ = textured;
    }
    // The modes differ only in how much of the existing colour stays. Source 0.8 at alpha 0.5 over
    // 0.4 gives 0.8 when additive and 0.6 with alpha.
    void Blend(engine::BlendMode blend) {
        if (blendSet_ && blend == blend_) return;
        if (blend == engine::BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        blend_ = blend;
        blendSet_ = true;
    }

    GLuint textured_ = 0, uniform_ = 0;
    GLint texturedMvp_ = -1, uniformMvp_ = -1, uniformColor_ = -1;
    float lineMin_ = 1, lineMax_ = 1;
    std::vector<GLushort> indices_;
    // From here on the fields mirror GL state so that unchanged state is not sent again. Their
    // starting values match a new context, or, as with blendSet_ and the line width of -1, force
    // the first call.
    GLuint program_ = 0;
    bool texturedAttributes_ = false;
    GLuint texture_ = 0;
    engine::BlendMode blend_ = engine::BlendMode::Alpha;
    bool blendSet_ = false;
    float lineWidth_ = -1;
    // Zeros match the uniforms of a freshly linked program.
    GLfloat texturedUploaded_[16] = {}, uniformUploaded_[16] = {};
    engine::RectI viewport_{0, 0, 0, 0};
};

}  // namespace bench
