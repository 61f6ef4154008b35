#pragma once

namespace engine {

// A second GL context that shares its textures with the drawing one, for filling textures on a
// worker thread while the drawing thread goes on drawing. Made on the drawing thread when a switch
// first needs it (see TextureUploader); used on one thread at a time.
class UploadContext {
public:
    virtual ~UploadContext() = default;
    // Makes the context current on the calling thread; false when it cannot.
    virtual bool makeCurrent() = 0;
    // Leaves the calling thread without a context, so another thread may take it.
    virtual void release() = 0;
};

}  // namespace engine
