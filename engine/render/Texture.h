#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// An image decoded on the CPU (RGBA8, rows top to bottom). Only the GLES2 renderer uploads it
// (when the texture cache loads it, or at its first draw), so headless code never needs a GL
// context.
//
// A picture that can be read again from its file (the texture cache gives it a pixel source)
// lets its CPU copy go once GL holds it, so it is not kept twice; after a lost context the next
// upload reads the file again. A texture made from pixels alone keeps them for good.
//
// Its size in design units (contentSize, unitsWide, unitsHigh) is what sprites cut from and
// place: the same in every picture set. Its texels may be denser: `texelScale` texels per design
// unit (engine/render/PictureSet.h). pixelsWide and pixelsHigh count the texels GL holds.
class Texture : public Ref {
public:
    // Reads the pixels again; an empty result when that is no longer possible.
    using PixelSource = std::function<std::vector<std::uint8_t>()>;

    // `width` × `height` texels, `texelScale` of them per design unit (a whole divisor of both).
    Texture(std::string key, int width, int height, std::vector<std::uint8_t> rgba, int texelScale = 1);
    ~Texture() override;

    const std::string& key() const { return key_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    int texelScale() const { return texelScale_; }
    int unitsWide() const { return width_ / texelScale_; }
    int unitsHigh() const { return height_ / texelScale_; }
    Size contentSize() const { return {float(unitsWide()), float(unitsHigh())}; }

    // Takes the same picture from another set: `width` × `height` texels at `texelScale` per
    // unit, covering the same design area (false, and nothing changes, when it does not); `rgba`
    // may be empty for a picture `source` can read again, whose texels GL is given otherwise. GL's
    // copy of the old texels is let go at once, so only one set's texels are ever held; the
    // renderer uploads the new ones at the next prepareTexture or draw.
    bool replacePicture(int texelScale, int width, int height, std::vector<std::uint8_t> rgba, PixelSource source);
    // The CPU copy: empty while GL holds a reloadable picture.
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }

    void setPixelSource(PixelSource source) { source_ = std::move(source); }
    // Makes sure the CPU copy holds the whole picture, reading it again if it was let go.
    // False when it cannot (the file is gone or changed size): such a texture is not drawn.
    bool ensurePixels();
    // GL now holds the picture: a reloadable texture lets its CPU copy go.
    void releasePixelsIfReloadable();

    // GL side, managed by the GLES2 renderer. 0 = not uploaded (or context lost).
    // The generation tells which GL context the name belongs to: a name from a context that
    // has since been lost means nothing, so the renderer uploads again.
    unsigned glName() const { return glName_; }
    unsigned glGeneration() const { return glGeneration_; }
    void setGlName(unsigned name, unsigned generation = 0) {
        glName_ = name;
        glGeneration_ = generation;
    }

    // Who frees GL names when a texture dies: the live GLES2 renderer installs itself here
    // (and removes itself when it goes), so that no GL call happens without a context.
    using GlNameReleaser = void (*)(unsigned name, unsigned generation);
    static void setGlNameReleaser(GlNameReleaser releaser);

private:
    void releaseGlName();

    std::string key_;
    int width_ = 0, height_ = 0;
    int texelScale_ = 1;
    std::vector<std::uint8_t> rgba_;
    PixelSource source_;
    unsigned glName_ = 0;
    unsigned glGeneration_ = 0;
};

}  // namespace engine
