/*
 * Holds one picture's texels and its GL name, and keeps the two in step as either is replaced or
 * let go. Freeing a name goes through a single process-wide releaser; while none is installed,
 * names are simply dropped without a GL call.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
Texture::GlNameReleaser glNameReleaser = nullptr;
}

// The scale is clamped to at least 1 because unitsWide() and unitsHigh() divide by it.
Texture::Texture(std::string key, int width, int height, std::vector<std::uint8_t> rgba, int texelScale)
    : key_(std::move(key)), width_(width), height_(height), texelScale_(std::max(texelScale, 1)), rgba_(std::move(rgba)) {}

Texture::~Texture() { releaseGlName(); }

void Texture::releaseGlName() {
    if (glName_ != 0 && glNameReleaser) glNameReleaser(glName_, glGeneration_);
    glName_ = 0;
    glGeneration_ = 0;
}

bool Texture::replacePicture(int texelScale, int width, int height, std::vector<std::uint8_t> rgba,
                             PixelSource source) {
    if (texelScale < 1 || width % texelScale != 0 || height % texelScale != 0) return false;
    // A 64 x 32 picture at scale 1 accepts 128 x 64 at scale 2, since both cover 64 x 32 units.
    if (width / texelScale != unitsWide() || height / texelScale != unitsHigh()) return false;
    // A reloadable picture comes without its CPU copy when GL already holds it.
    if (rgba.size() < std::size_t(width) * std::size_t(height) * 4 && !(rgba.empty() && source)) return false;
    releaseGlName();
    texelScale_ = texelScale;
    width_ = width;
    height_ = height;
    rgba_ = std::move(rgba);
    source_ = std::move(source);
    return true;
}

bool Texture::ensurePixels() {
    const std::size_t wanted = std::size_t(std::max(width_, 0)) * std::size_t(std::max(height_, 0)) * 4;
    if (wanted == 0) return false;
    // The source may return nothing, so the size is checked again afterwards.
    if (rgba_.size() < wanted && source_) rgba_ = source_();
    return rgba_.size() >= wanted;
}

void Texture::releasePixelsIfReloadable() {
    // Swapping with an empty vector frees the memory; clear() would keep the capacity.
    if (source_) std::vector<std::uint8_t>().swap(rgba_);
}

void Texture::setGlNameReleaser(GlNameReleaser releaser) { glNameReleaser = releaser; }

}  // namespace engine
