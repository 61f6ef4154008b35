#pragma once

#include <memory>
#include <string>

#include "engine/sdl/SdlWindow.h"

// An offscreen SDL window with a GLES2 context for the drawing tests. Where none can be made,
// the caller skips with the reason.
inline std::unique_ptr<engine::SdlWindow> openOffscreenWindow(int width, int height,
                                                              std::string* error) {
    engine::WindowOptions options;
    options.title = "engine render test";
    options.width = width;
    options.height = height;
    options.resizable = false;
    options.headless = true;
    return engine::SdlWindow::open(options, error);
}
