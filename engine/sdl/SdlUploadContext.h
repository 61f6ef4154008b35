#pragma once

#include <memory>

#include "engine/render/UploadContext.h"

struct SDL_Window;

namespace engine {

// The upload context of a desktop window: a GL context sharing the window's, on a hidden window of
// its own (a window's surface may be current on one thread only, and the drawing thread holds the
// game's).
class SdlUploadContext : public UploadContext {
public:
    // Made while the drawing context is current, which it leaves current. Null where the platform
    // has no shared contexts (a browser) or the driver refuses one; the game then fills its
    // textures on the drawing thread.
    static std::unique_ptr<SdlUploadContext> create(SDL_Window* drawingWindow, void* drawingContext);
    ~SdlUploadContext() override;
    SdlUploadContext(const SdlUploadContext&) = delete;
    SdlUploadContext& operator=(const SdlUploadContext&) = delete;

    bool makeCurrent() override;
    void release() override;

private:
    SdlUploadContext() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
