#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws with OpenGL ES 2.0 into whatever context is current. The design area is projected
// orthographically onto the viewport; textures are uploaded on the first draw that needs them.
// Construct and destroy it while its context is current.
class GLES2Renderer : public Renderer {
public:
    GLES2Renderer();
    ~GLES2Renderer() override;
    GLES2Renderer(const GLES2Renderer&) = delete;
    GLES2Renderer& operator=(const GLES2Renderer&) = delete;

    void setDesignSize(Size design) override;
    void beginFrame() override;
    void endFrame() override;

    void setViewport(RectI pixels) override;
    RectI viewport() const override { return viewport_; }

    void setTransform(const Affine& modelView) override { modelView_ = modelView; }
    const Affine& transform() const override { return modelView_; }

    void drawQuads(Texture& texture, std::span<const Quad> quads, BlendMode blend) override;
    void drawLines(std::span<const Vec2> vertices, LineMode mode, Color4F color,
                   float lineWidth) override;
    void drawSolidPolygon(std::span<const Vec2> vertices, Color4F color) override;
    void setThinnestLine(float framePixels) override { thinnestLine_ = framePixels > 0 ? framePixels : 1; }
    void prepareTexture(Texture& texture) override;
    unsigned stageRows(unsigned staged, int width, int height, const std::uint8_t* rgba, int firstRow,
                       int rows) override;
    void adoptStaged(Texture& texture, unsigned staged) override;
    void dropStaged(unsigned staged) override { releaseTextureName(staged, generation_); }

    int drawCallsThisFrame() const override { return drawCalls_; }
    int drawCallsLastFrame() const override { return drawCallsLastFrame_; }

    void invalidateDeviceObjects() override;

    // Why the last draw did not happen (a shader that failed to build); empty when all is well.
    const std::string& lastError() const { return shaders_.lastError(); }

private:
    const ShaderProgram* use(ShaderKind kind, const Affine& modelView);
    void applyBlend(BlendMode blend);
    void bindTexture(Texture& texture);  // uploads first if GL does not hold it yet
    GLuint newTexture(int width, int height, const std::uint8_t* rgba);
    // Whether the texture's GL name belongs to this context.
    bool holds(const Texture& texture) const {
        return texture.glName() != 0 && texture.glGeneration() == generation_;
    }
    void applyLineWidth(float width);
    // Frame pixels per design unit on each axis, in the viewport in force.
    Vec2 pixelsPerUnit() const;
    void drawLineTriangles(std::span<const Vec2> vertices, LineMode mode, Color4F color, float pixels);
    void resetStateCache();

    static void releaseTextureName(unsigned name, unsigned generation);

    ShaderCache shaders_;
    unsigned generation_ = 0;  // which context our GL names belong to
    Size design_ = kDesignSize;
    RectI viewport_;
    Affine modelView_;
    float lineWidthMin_ = 1, lineWidthMax_ = 1;
    float thinnestLine_ = 1;
    std::vector<Vec2> linePoints_, lineTriangles_;  // kept between draws
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;

    // What GL already has, so unchanged state is not sent again.
    GLuint currentProgram_ = 0;
    GLuint currentTexture_ = 0;
    int currentBlend_ = -1;
    float currentLineWidth_ = -1;
    bool texturedAttribs_ = false;
    struct UploadedMatrix {
        GLuint program = 0;
        Affine mvp;
    };
    UploadedMatrix uploadedMvp_[2];  // per shader kind: the matrix its program last received
};

}  // namespace engine
