/*
 * Draws batches of textured quads, lines and filled polygons through OpenGL ES 2.0, sending GL
 * state only when it differs from what was last sent. A draw gets its program and matrix from
 * use(), sets blending and, for quads, the texture, then hands GL pointers into CPU memory. A
 * texture's GL name is kept with the renderer's generation: a lost context changes the generation,
 * so old names stop counting as held and their textures are uploaded again when next drawn. The
 * cached state holds only while no other code changes the same GL state behind it.
 */
#include "engine/render/GLES2Renderer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/GLTexture.h"
#include "engine/render/LineTriangles.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Quads are handed to GL as they are: the vertex layout below must match QuadVertex.
static_assert(sizeof(QuadVertex) == 20);
static_assert(offsetof(QuadVertex, u) == 8);
static_assert(offsetof(QuadVertex, color) == 16);
static_assert(sizeof(Quad) == 4 * sizeof(QuadVertex));
static_assert(sizeof(Vec2) == 2 * sizeof(float));

// 16-bit indices reach 65536 vertices: larger batches are drawn in slices of this many quads.
constexpr std::size_t kQuadsPerSlice = 65536 / 4;

// Two triangles per quad, corners bl, br, tl, tr: (bl br tl) and (tl br tr).
const std::vector<GLushort>& quadIndices() {
    // Built once and shared by every slice. Quad 1 has base 4 and gives 4 5 6, 6 5 7; the last
    // quad has base 65532 and ends at 65535, the largest value a GLushort holds.
    static const std::vector<GLushort> indices = [] {
        std::vector<GLushort> out;
        out.reserve(kQuadsPerSlice * 6);
        for (std::size_t q = 0; q < kQuadsPerSlice; ++q) {
            auto base = GLushort(q * 4);
            for (GLushort corner : {0, 1, 2, 2, 1, 3}) out.push_back(GLushort(base + corner));
        }
        return out;
    }();
    return indices;
}

// A new number for every renderer and every lost context, so stale texture names are noticed.
unsigned nextGeneration() {
    static unsigned generation = 0;
    return ++generation;
}

// The texture releaser is a plain static function with no object to work on, so it finds the
// renderer here. The one constructed last holds the place.
GLES2Renderer* liveRenderer = nullptr;

// Column-major 4×4 form of a 2D affine transform.
void toMatrix(const Affine& m, GLfloat out[16]) {
    // Each group of four is a column, so the translation sits in the last one. ES 2.0 cannot
    // transpose on upload, so the order must be right here.
    const GLfloat values[16] = {m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, 1, 0, m.tx, m.ty, 0, 1};
    std::copy(values, values + 16, out);
}

GLenum primitiveFor(LineMode mode) {
    switch (mode) {
        case LineMode::Strip: return GL_LINE_STRIP;
        case LineMode::Loop: return GL_LINE_LOOP;
        case LineMode::Segments: break;
    }
    return GL_LINES;
}

}  // namespace

GLES2Renderer::GLES2Renderer() : generation_(nextGeneration()) {
    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    viewport_ = {vp[0], vp[1], vp[2], vp[3]};
    GLfloat range[2] = {1, 1};
    glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
    lineWidthMin_ = range[0];
    // Keeps the upper bound at or above the lower one, as std::clamp in applyLineWidth requires.
    lineWidthMax_ = std::max(range[0], range[1]);
    resetStateCache();
    liveRenderer = this;
    Texture::setGlNameReleaser(&GLES2Renderer::releaseTextureName);
}

GLES2Renderer::~GLES2Renderer() {
    // A renderer that has already been replaced must leave its successor's releaser in place.
    if (liveRenderer == this) {
        liveRenderer = nullptr;
        Texture::setGlNameReleaser(nullptr);
    }
}

void GLES2Renderer::releaseTextureName(unsigned name, unsigned generation) {
    // A name from another generation is ignored: in the present context the same number may belong
    // to a different texture.
    if (liveRenderer && generation == liveRenderer->generation_) {
        GLuint texture = name;
        // GL unbinds a texture when it is deleted and may hand its number out again, so the cache
        // must not go on claiming it is bound.
        if (liveRenderer->currentTexture_ == texture) liveRenderer->currentTexture_ = 0;
        glDeleteTextures(1, &texture);
    }
}

void GLES2Renderer::setDesignSize(Size design) { design_ = design; }

void GLES2Renderer::beginFrame() {
    drawCalls_ = 0;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GLES2Renderer::endFrame() { drawCallsLastFrame_ = drawCalls_; }

void GLES2Renderer::setViewport(RectI pixels) {
    // Remembered for pixelsPerUnit() and so that invalidateDeviceObjects() can send it to the new
    // context.
    viewport_ = pixels;
    glViewport(pixels.x, pixels.y, pixels.width, pixels.height);
}

void GLES2Renderer::resetStateCache() {
    currentProgram_ = 0;
    currentTexture_ = 0;
    // −1 matches no blend mode and no clamped line width, so the next draw that needs either is
    // sure to send it.
    currentBlend_ = -1;
    currentLineWidth_ = -1;
    texturedAttribs_ = false;
    for (UploadedMatrix& uploaded : uploadedMvp_) uploaded = {};
    glUseProgram(0);
    // Every texture is drawn from unit 0, the sampler's default: set once, never changed.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Both shader kinds read positions, so this array stays on; use() switches the other two.
    glEnableVertexAttribArray(kAttribPosition);
    glDisableVertexAttribArray(kAttribTexCoord);
    glDisableVertexAttribArray(kAttribColor);
}

void GLES2Renderer::invalidateDeviceObjects() {
    shaders_.forget();
    // From here holds() is false for every texture uploaded before, which makes the next draw
    // upload it afresh. Nothing is deleted, as the old names died with their context.
    generation_ = nextGeneration();
    resetStateCache();
    setViewport(viewport_);
}

const ShaderProgram* GLES2Renderer::use(ShaderKind kind, const Affine& modelView) {
    const ShaderProgram* p = shaders_.program(kind);
    if (!p) return nullptr;
    // The program must be in use before the matrix is sent, since glUniformMatrix4fv writes to the
    // current one.
    if (currentProgram_ != p->program) {
        glUseProgram(p->program);
        currentProgram_ = p->program;
    }
    bool textured = kind == ShaderKind::TexturedColor;
    // Lines and polygons supply positions only. Left enabled, the other arrays would still point
    // at the quads of an earlier draw, whose memory may be gone.
    if (textured != texturedAttribs_) {
        if (textured) {
            glEnableVertexAttribArray(kAttribTexCoord);
            glEnableVertexAttribArray(kAttribColor);
        } else {
            glDisableVertexAttribArray(kAttribTexCoord);
            glDisableVertexAttribArray(kAttribColor);
        }
        texturedAttribs_ = textured;
    }
    // Design units onto clip space: (0, 0) .. design size → (−1, −1) .. (1, 1).
    float w = design_.width > 0 ? design_.width : kDesignSize.width;
    float h = design_.height > 0 ? design_.height : kDesignSize.height;
    const Affine projection{2 / w, 0, 0, 2 / h, -1, -1};
    // Quads arrive in design space, so most draws of a frame share one matrix: sent only when it
    // changes for this program.
    UploadedMatrix& uploaded = uploadedMvp_[textured ? 0 : 1];
    const Affine mvp = projection * modelView;
    // Uniforms stay with their program, so switching away and back needs no resend. The program is
    // compared too, because a newly built one has received no matrix yet.
    if (uploaded.program != p->program || !(uploaded.mvp == mvp)) {
        GLfloat matrix[16];
        toMatrix(mvp, matrix);
        glUniformMatrix4fv(p->mvp, 1, GL_FALSE, matrix);
        uploaded = {p->program, mvp};
    }
    return p;
}

// Both modes treat alpha alike: a source alpha of 0.25 over an opaque 1 gives 0.25 + 1 × 0.75 = 1.
// Only the colour differs, Additive keeping the whole of what is already there.
void GLES2Renderer::applyBlend(BlendMode blend) {
    int wanted = int(blend);
    if (currentBlend_ == wanted) return;
    // The frame buffer's own alpha stays opaque so that read-back pictures are opaque too.
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    currentBlend_ = wanted;
}

// A new texture of `width` × `height`, bound, filled from `rgba` (null: left for later).
GLuint GLES2Renderer::newTexture(int width, int height, const std::uint8_t* rgba) {
    const GLuint name = NewGLTexture(width, height, rgba);
    // NewGLTexture leaves the new texture bound, so the cache has to follow.
    currentTexture_ = name;
    return name;
}

void GLES2Renderer::bindTexture(Texture& texture) {
    // The caller must have made sure of the pixels with ensurePixels(), since an earlier upload
    // may have released them. Uploading also binds, so this branch needs no glBindTexture.
    if (!holds(texture)) {
        const GLuint name = newTexture(texture.pixelsWide(), texture.pixelsHigh(), texture.pixels().data());
        texture.setGlName(name, generation_);
        texture.releasePixelsIfReloadable();
        return;
    }
    if (currentTexture_ != texture.glName()) {
        glBindTexture(GL_TEXTURE_2D, texture.glName());
        currentTexture_ = texture.glName();
    }
}

unsigned GLES2Renderer::stageRows(unsigned staged, int width, int height, const std::uint8_t* rgba, int firstRow,
                                  int rows) {
    GLuint name = staged;
    if (name == 0) {
        // The first step allocates the full size without texels; each step then fills only its own
        // rows.
        name = newTexture(width, height, nullptr);
    } else {
        glBindTexture(GL_TEXTURE_2D, name);
        currentTexture_ = name;
    }
    // `rgba` is the start of the whole picture, not of this step's rows: at width 256, row 64
    // begins 64 × 256 × 4 = 65536 bytes in.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba + std::size_t(firstRow) * std::size_t(width) * 4);
    return name;
}

void GLES2Renderer::adoptStaged(Texture& texture, unsigned staged) {
    // With the current generation stamped on it, holds() becomes true and the next draw binds the
    // texture without uploading.
    texture.setGlName(staged, generation_);
    texture.releasePixelsIfReloadable();
}

void GLES2Renderer::prepareTexture(Texture& texture) {
    if (holds(texture) || !texture.ensurePixels()) return;
    bindTexture(texture);
}

void GLES2Renderer::applyLineWidth(float width) {
    // Clamped before the comparison, so different widths beyond the same limit do not cause
    // another GL call.
    width = std::clamp(width, lineWidthMin_, lineWidthMax_);
    if (width == currentLineWidth_) return;
    glLineWidth(width);
    currentLineWidth_ = width;
}

void GLES2Renderer::drawQuads(Texture& texture, std::span<const Quad> quads, BlendMode blend) {
    if (quads.empty()) return;
    // A texture to upload needs its whole picture: a pixel buffer shorter than the size would
    // make GL read past it.
    if (!holds(texture) && !texture.ensurePixels()) return;
    // Quads are already in design space, hence the identity. The shader comes before the texture,
    // so a draw without a program uploads nothing.
    const ShaderProgram* p = use(ShaderKind::TexturedColor, Affine::identity());
    if (!p) return;
    applyBlend(blend);
    bindTexture(texture);

    // Counted once however many slices follow.
    ++drawCalls_;
    const auto& indices = quadIndices();
    // 20000 quads go out as 16384 and then 3616. Every slice starts its indices at 0 because the
    // vertex pointers move to its first quad.
    for (std::size_t first = 0; first < quads.size(); first += kQuadsPerSlice) {
        std::size_t count = std::min(kQuadsPerSlice, quads.size() - first);
        const QuadVertex* v = &quads[first].bl;
        glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              &v->position);
        glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), &v->u);
        // GL_TRUE scales the colour bytes from 0..255 to 0..1.
        glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                              &v->color);
        glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT, indices.data());
    }
}

Vec2 GLES2Renderer::pixelsPerUnit() const {
    const float w = design_.width > 0 ? design_.width : kDesignSize.width;
    const float h = design_.height > 0 ? design_.height : kDesignSize.height;
    // A viewport 960 pixels wide over 480 design units gives 2. An empty axis counts as 1, so line
    // widths never become zero through it.
    return {viewport_.width > 0 ? float(viewport_.width) / w : 1, viewport_.height > 0 ? float(viewport_.height) / h : 1};
}

void GLES2Renderer::drawLineTriangles(std::span<const Vec2> vertices, LineMode mode, Color4F color, float pixels) {
    // Laid out in design space after the model-view, where the width is measured.
    linePoints_.clear();
    for (Vec2 v : vertices) linePoints_.push_back(modelView_.apply(v));
    lineTriangles_.clear();
    AppendLineTriangles(linePoints_, mode, pixels / 2, pixelsPerUnit(), lineTriangles_);
    if (lineTriangles_.empty()) return;
    // The model-view was already applied to the points above; passing it again would transform
    // them twice.
    const ShaderProgram* p = use(ShaderKind::UniformColor, Affine::identity());
    if (!p) return;
    applyBlend(BlendMode::Alpha);
    glUniform4f(p->color, color.r, color.g, color.b, color.a);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), lineTriangles_.data());
    ++drawCalls_;
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(lineTriangles_.size()));
}

void GLES2Renderer::drawLines(std::span<const Vec2> vertices, LineMode mode, Color4F color,
                              float lineWidth) {
    if (vertices.size() < 2) return;
    const Vec2 scale = pixelsPerUnit();
    // The larger axis decides: a width of 2 units at scales 3 and 2 becomes 6 pixels.
    const float pixels = std::max(lineWidth * std::max(scale.x, scale.y), thinnestLine_);
    // GL's own lines where the device draws them this wide; triangles where it cannot (WebGL's
    // lines are one pixel, as are many phones').
    if (pixels > lineWidthMax_) {
        drawLineTriangles(vertices, mode, color, pixels);
        return;
    }
    // Here GL applies the model-view to the vertices, while the width stays in pixels and is not
    // scaled by it.
    const ShaderProgram* p = use(ShaderKind::UniformColor, modelView_);
    if (!p) return;
    applyBlend(BlendMode::Alpha);
    applyLineWidth(pixels);
    glUniform4f(p->color, color.r, color.g, color.b, color.a);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), vertices.data());
    ++drawCalls_;
    glDrawArrays(primitiveFor(mode), 0, GLsizei(vertices.size()));
}

void GLES2Renderer::drawSolidPolygon(std::span<const Vec2> vertices, Color4F color) {
    if (vertices.size() < 3) return;
    const ShaderProgram* p = use(ShaderKind::UniformColor, modelView_);
    if (!p) return;
    applyBlend(BlendMode::Alpha);
    glUniform4f(p->color, color.r, color.g, color.b, color.a);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), vertices.data());
    ++drawCalls_;
    // Every triangle shares the first vertex, n vertices making n − 2 triangles, so the outline
    // should be convex to be filled exactly.
    glDrawArrays(GL_TRIANGLE_FAN, 0, GLsizei(vertices.size()));
}

}  // namespace engine
