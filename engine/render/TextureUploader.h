#pragma once

#include <memory>
#include <mutex>

#include "engine/render/ImageCodec.h"
#include "engine/render/UploadContext.h"

namespace engine {

// Makes whole textures on a worker thread, through an upload context. The driver allocates a
// texture's storage in one call, which for the densest set's biggest atlas (72 MB) takes longer
// than a frame on a software rasteriser; made here, it costs the drawing thread nothing.
class TextureUploader {
public:
    explicit TextureUploader(std::unique_ptr<UploadContext> context);
    ~TextureUploader();
    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;

    // On any thread but the drawing one: a new texture holding `image`, finished, so the drawing
    // context may bind it as soon as it has the name. 0 when there is no context any more, or the
    // driver refused the picture (the caller then hands it over the ordinary way).
    unsigned upload(const DecodedImage& image);
    // Lets the context go, waiting for an upload in progress; later uploads give 0. The owner of
    // the drawing context calls this before destroying it.
    void close();

private:
    std::mutex mutex_;
    std::unique_ptr<UploadContext> context_;
};

}  // namespace engine
