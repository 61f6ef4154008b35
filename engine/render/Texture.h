#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// An image decoded on the CPU (RGBA8, rows top to bottom). The GL upload happens on the first
// draw through the GLES2 renderer, so headless code never needs a GL context.
class Texture : public Ref {
public:
    Texture(std::string key, int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture() override;

    const std::string& key() const { return key_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return {float(width_), float(height_)}; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }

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
    std::string key_;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;
    unsigned glName_ = 0;
    unsigned glGeneration_ = 0;
};

}  // namespace engine
