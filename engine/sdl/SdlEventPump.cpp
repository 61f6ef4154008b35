#include "engine/sdl/SdlEventPump.h"

#include <utility>

#include <SDL.h>

#include "engine/sdl/SdlWindow.h"

namespace engine {

namespace {
template <class F, class... Args>
void notify(const F& callback, Args... args) {
    if (callback) callback(args...);
}
}  // namespace

SdlEventPump::SdlEventPump(SdlWindow& window, SdlEventCallbacks callbacks)
    : window_(window), callbacks_(std::move(callbacks)) {}

void SdlEventPump::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void SdlEventPump::goToBackground() {
    // A finger cannot stay down while the app is away; the touch is dropped without a lift,
    // so that coming back never fires a shot nobody aimed.
    touching_ = false;
    if (inBackground_) return;
    inBackground_ = true;
    notify(callbacks_.enterBackground);
}

void SdlEventPump::goToForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    notify(callbacks_.enterForeground);
}

void SdlEventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || touching_) break;
            touching_ = true;
            {
                Vec2 p = window_.windowToFramePixels(event.button.x, event.button.y);
                notify(callbacks_.touchBegan, p.x, p.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (!touching_) break;
            {
                Vec2 p = window_.windowToFramePixels(event.motion.x, event.motion.y);
                notify(callbacks_.touchMoved, p.x, p.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !touching_) break;
            touching_ = false;
            {
                Vec2 p = window_.windowToFramePixels(event.button.x, event.button.y);
                notify(callbacks_.touchEnded, p.x, p.y);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK: notify(callbacks_.backKey); break;
                case SDLK_F11: notify(callbacks_.toggleFullscreen); break;
                default: break;
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: goToBackground(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: goToForeground(); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    Size frame = window_.frameSize();
                    notify(callbacks_.frameResized, int(frame.width), int(frame.height));
                    break;
                }
                default: break;
            }
            break;
        case SDL_QUIT: notify(callbacks_.quitRequested); break;
        default: break;
    }
}

}  // namespace engine
