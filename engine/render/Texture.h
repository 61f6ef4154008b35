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
    unsigned glName() const { return glName_; }
    void setGlName(unsigned name) { glName_ = name; }

private:
    std::string key_;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;
    unsigned glName_ = 0;
};

}  // namespace engine
