/*
 * Fills GL textures through a context of its own, so another thread can do the uploading. One
 * mutex guards the context, so opening, uploading and closing never overlap. openContext() has to
 * succeed first; until then, and after close(), upload() returns 0.
 */
#include "engine/render/TextureUploader.h"

#include <utility>

#include "engine/render/GLTexture.h"

namespace engine {

TextureUploader::TextureUploader(ContextMaker makeContext) : makeContext_(std::move(makeContext)) {}

TextureUploader::~TextureUploader() { close(); }

bool TextureUploader::openContext() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The maker is emptied before it is called, so it runs at most once, even if it yields no
    // context.
    if (makeContext_) context_ = std::exchange(makeContext_, nullptr)();
    return context_ != nullptr;
}

bool TextureUploader::hasContext() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return context_ != nullptr;
}

unsigned TextureUploader::upload(const DecodedImage& image) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!context_ || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < std::size_t(image.width) * std::size_t(image.height) * 4 || !context_->makeCurrent())
        return 0;
    // Clears older errors so that the check below reports only this upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint name = NewGLTexture(image.width, image.height, image.rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        name = 0;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // A texture filled in one context is complete in another only once its commands have run.
    glFinish();
    context_->release();
    return name;
}

void TextureUploader::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Without the maker, a later openContext() cannot bring a context back.
    makeContext_ = nullptr;
    context_.reset();
}

}  // namespace engine
