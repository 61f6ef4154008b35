#include "engine/render/TextureUploader.h"

#include <utility>

#include "engine/render/GLTexture.h"

namespace engine {

TextureUploader::TextureUploader(std::unique_ptr<UploadContext> context) : context_(std::move(context)) {}

TextureUploader::~TextureUploader() { close(); }

unsigned TextureUploader::upload(const DecodedImage& image) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!context_ || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < std::size_t(image.width) * std::size_t(image.height) * 4 || !context_->makeCurrent())
        return 0;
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
    context_.reset();
}

}  // namespace engine
