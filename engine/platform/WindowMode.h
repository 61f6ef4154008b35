#pragma once

namespace engine {

// The fullscreen switch of a host that has a window of its own (the desktop's); a host without
// one (a phone, a browser tab) installs none, and the game then offers no fullscreen setting.
class WindowMode {
public:
    virtual ~WindowMode() = default;
    virtual bool isFullscreen() const = 0;
    virtual void setFullscreen(bool on) = 0;

    // The host's window, or null. Not owned.
    static WindowMode* instance();
    static void setInstance(WindowMode* mode);
};

}  // namespace engine
