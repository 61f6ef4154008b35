#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/render/ImageCodec.h"
#include "engine/render/UploadContext.h"

namespace engine {

// Makes whole textures on a worker thread, through an upload context. The driver allocates a
// texture's storage in one call, which for the densest set's biggest atlas (72 MB) takes longer
// than a frame on a software rasteriser; made here, it costs the drawing thread nothing.
//
// The context itself is made only when a picture-set switch first asks for it: most players never
// switch sets, and a second context costs its driver state (about 2 MB) for the whole run.
class TextureUploader {
public:
    // Makes the upload context; called on the drawing thread, with the drawing context current
    // (which it must leave current). Null when the driver gives none.
    using ContextMaker = std::function<std::unique_ptr<UploadContext>()>;

    explicit TextureUploader(ContextMaker makeContext);
    ~TextureUploader();
    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;

    // On the drawing thread: makes the upload context if it is not made yet (tried once only);
    // true when there is one to upload through.
    bool openContext();
    bool hasContext() const;

    // On any thread but the drawing one: a new texture holding `image`, finished, so the drawing
    // context may bind it as soon as it has the name. 0 when there is no context (not made yet,
    // refused, or let go), or the driver refused the picture (the caller then hands it over the
    // ordinary way).
    unsigned upload(const DecodedImage& image);
    // Lets the context go, waiting for an upload in progress; later uploads give 0 and no context
    // is made any more. The owner of the drawing context calls this before destroying it.
    void close();

private:
    mutable std::mutex mutex_;
    ContextMaker makeContext_;  // empty once it has been tried, or the uploader is closed
    std::unique_ptr<UploadContext> context_;
};

}  // namespace engine
