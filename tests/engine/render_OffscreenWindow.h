#pragma once

#include <string>

#include "engine/sdl/SdlWindow.h"

// The frame size of the drawing tests' window.
inline constexpr int kOffscreenWidth = 120;
inline constexpr int kOffscreenHeight = 80;

// One offscreen SDL window with a GLES2 context, shared by every test of the process and kept
// until the process ends: the GL driver does not free everything when a context is destroyed,
// and the leak checker would otherwise blame the tests for it. Null where no context can be
// made; `whyNot` then says why, and the caller skips.
inline engine::SdlWindow* offscreenWindow(std::string* whyNot) {
    static std::string error;
    static engine::SdlWindow* window = [] {
        engine::WindowOptions options;
        options.title = "engine render test";
        options.width = kOffscreenWidth;
        options.height = kOffscreenHeight;
        options.resizable = false;
        options.headless = true;
        return engine::SdlWindow::open(options, &error).release();
    }();
    if (whyNot) *whyNot = error;
    return window;
}
