#pragma once

#include <cstdint>

#include <GLES2/gl2.h>

namespace engine {

// A new texture of `width` × `height` RGBA8 texels, bound in the current context: linear filtering,
// clamped at its edges, filled from `rgba` (null leaves its texels for later). Every texture the
// game draws is made here, on whichever context makes it.
GLuint NewGLTexture(int width, int height, const std::uint8_t* rgba);

}  // namespace engine
