#include "engine/sdl/SdlWindow.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/render/ImageCodec.h"
#include "engine/sdl/SdlUploadContext.h"

namespace engine {

namespace {
constexpr const char* kOffscreenDriver = "offscreen";
}

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<SdlWindow> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (options.width <= 0 || options.height <= 0) {
        if (error) *error = "window size must be positive";
        return nullptr;
    }
    // Headless wins over whatever driver the environment names.
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");

    std::unique_ptr<SdlWindow> window(new SdlWindow);
    window->headless_ = options.headless;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window->window_) return fail("cannot create the window");

    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) return fail("cannot create an OpenGL ES 2.0 context");
    if (SDL_GL_MakeCurrent(window->window_, window->context_) != 0)
        return fail("cannot make the OpenGL ES context current");
#ifndef __EMSCRIPTEN__
    // Its context is made only when a set switch first asks for one (WebGL shares nothing between
    // contexts, so a browser has no uploader).
    window->uploader_ = std::make_shared<TextureUploader>(
        [native = window->window_, drawing = window->context_]() -> std::unique_ptr<UploadContext> {
            return SdlUploadContext::create(native, drawing);
        });
    // The frame pacer keeps time; vsync would only add a second clock on top. (In a browser the
    // page's frame callback is the clock, and SDL would take this for a change of that loop.)
    SDL_GL_SetSwapInterval(0);
#endif
    return window;
}

SdlWindow::~SdlWindow() {
    // Whoever still holds the uploader finds it closed: its context shares this one's.
    if (uploader_) uploader_->close();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::swap() {
    // One frame in flight at most. With vsync off nothing else holds the driver back, and a
    // software rasteriser (the offscreen driver's) queues frame after frame whenever it falls
    // behind, each queued frame holding its binned commands: tens of MB. Our frames are far too
    // light for the wait to cost a frame. (A browser shows the canvas when the frame callback
    // returns, and paces the frames itself.)
#ifndef __EMSCRIPTEN__
    glFinish();
#endif
    SDL_GL_SwapWindow(window_);
}

Size SdlWindow::frameSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

float SdlWindow::pixelsPerPoint() const {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    return windowW > 0 ? frameSize().width / float(windowW) : 1;
}

Vec2 SdlWindow::windowToFramePixels(int x, int y) const {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    Size frame = frameSize();
    float sx = windowW > 0 ? frame.width / float(windowW) : 1;
    float sy = windowH > 0 ? frame.height / float(windowH) : 1;
    return {float(x) * sx, float(y) * sy};
}

bool SdlWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::setFullscreen(bool on) {
    if (on == isFullscreen()) return;
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back in a window, the window takes its size from before again. Some window systems give the
    // window back without telling SDL its size (it would go on drawing a fullscreen frame into
    // the smaller window), so the size is asked for outright.
    if (!on && windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

std::vector<std::uint8_t> SdlWindow::readFrame() const {
    Size frame = frameSize();
    int w = int(frame.width), h = int(frame.height);
    std::vector<std::uint8_t> bottomUp(std::size_t(w) * std::size_t(h) * 4);
    if (bottomUp.empty()) return bottomUp;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    // GL rows start at the bottom; pictures start at the top.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = bottomUp.data() + std::size_t(h - 1 - y) * row;
        std::uint8_t* to = topDown.data() + std::size_t(y) * row;
        for (std::size_t i = 0; i < row; i += 4) {
            to[i] = from[i];
            to[i + 1] = from[i + 1];
            to[i + 2] = from[i + 2];
            to[i + 3] = 255;
        }
    }
    return topDown;
}

bool SdlWindow::writeScreenshot(const std::string& path, std::string* error) const {
    Size frame = frameSize();
    std::string reason;
    if (writePngFile(path, int(frame.width), int(frame.height), readFrame(), &reason)) return true;
    if (error) *error = "cannot write the screenshot " + path + ": " + reason;
    return false;
}

}  // namespace engine
