#include "engine/render/Texture.h"

#include <utility>

namespace engine {

namespace {
Texture::GlNameReleaser glNameReleaser = nullptr;
}

Texture::Texture(std::string key, int width, int height, std::vector<std::uint8_t> rgba)
    : key_(std::move(key)), width_(width), height_(height), rgba_(std::move(rgba)) {}

Texture::~Texture() {
    if (glName_ != 0 && glNameReleaser) glNameReleaser(glName_, glGeneration_);
}

void Texture::setGlNameReleaser(GlNameReleaser releaser) { glNameReleaser = releaser; }

}  // namespace engine
