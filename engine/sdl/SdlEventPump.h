#pragma once

#include <functional>

#include "engine/scene/Key.h"

union SDL_Event;

namespace engine {

class SdlWindow;

// What the desktop host wants to hear about. Touch positions are frame pixels with the origin
// at the top left, as the window reports them. Unset callbacks are simply not called.
struct SdlEventCallbacks {
    std::function<void(float x, float y)> touchBegan;
    std::function<void(float x, float y)> touchMoved;
    std::function<void(float x, float y)> touchEnded;
    std::function<void()> backKey;            // Esc, Backspace (and a device's back button)
    std::function<void()> toggleFullscreen;   // F11
    // Space, Enter, P, R, N and the arrows (the arrows repeat while held).
    std::function<void(const KeyPress& press)> keyPressed;
    std::function<void()> enterBackground;    // focus lost or minimised
    std::function<void()> enterForeground;    // focus gained or restored
    std::function<void(int width, int height)> frameResized;  // new frame size in pixels
    std::function<void()> frameExposed;       // the window's picture must be drawn again
    std::function<void()> quitRequested;      // the window was closed
};

// Turns SDL's events into the game's input: the left mouse button is one finger, so a touch
// begins on press, moves only while the button is held and ends on release.
class SdlEventPump {
public:
    SdlEventPump(SdlWindow& window, SdlEventCallbacks callbacks);

    // Handles every event waiting in SDL's queue.
    void pollEvents();
    void handle(const SDL_Event& event);

    bool isTouching() const { return touching_; }
    bool isInBackground() const { return inBackground_; }

private:
    void goToBackground();
    void goToForeground();

    SdlWindow& window_;
    SdlEventCallbacks callbacks_;
    bool touching_ = false;
    // Focus loss and minimising often arrive together; the game hears about each change once.
    bool inBackground_ = false;
};

}  // namespace engine
