#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/WindowMode.h"
#include "engine/render/TextureUploader.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Morva";
    int width = int(kDesignSize.width);   // frame size in pixels
    int height = int(kDesignSize.height);
    bool resizable = true;
    bool fullscreen = false;
    // No visible window: SDL's offscreen video driver, which still gives a GLES2 context
    // through EGL (no display server needed).
    bool headless = false;
};

// The desktop window and its OpenGL ES 2.0 context, made current on creation.
class SdlWindow : public WindowMode {
public:
    // Null on failure, with the reason in `error`.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string* error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void swap();

    // The drawable size in pixels (larger than the window size on high-density screens).
    Size frameSize() const;
    // Frame pixels per window coordinate: the high-density factor (a browser's device pixel ratio).
    float pixelsPerPoint() const;
    // Window coordinates (as mouse events give them) to frame pixels; both with y down.
    Vec2 windowToFramePixels(int x, int y) const;

    bool isFullscreen() const override;
    void setFullscreen(bool on) override;
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }

    // The frame just drawn, read before swap(): RGBA8 rows from the top of the frame down,
    // alpha forced opaque (a screen has no transparency).
    std::vector<std::uint8_t> readFrame() const;
    // readFrame() written as a PNG file; false with the reason in `error`.
    bool writeScreenshot(const std::string& path, std::string* error) const;

    // Fills textures on a worker thread through a context sharing this one's, made when first
    // asked for; null where there are no shared contexts (a browser).
    const std::shared_ptr<TextureUploader>& textureUploader() const { return uploader_; }

    bool isHeadless() const { return headless_; }
    SDL_Window* native() const { return window_; }

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::shared_ptr<TextureUploader> uploader_;
    bool headless_ = false;
    int windowedWidth_ = 0, windowedHeight_ = 0;  // the window's size before it went fullscreen
};

}  // namespace engine
