/*
 * Empties SDL's event queue and turns each event into at most one callback to the host. Pointer
 * positions pass through the window on the way, so the host gets frame pixels. Two flags decide
 * what gets through: touching_ joins a press, its moves and its release into one touch, and
 * inBackground_ folds repeated focus and minimise events into one change. Leaving for the
 * background also clears touching_, which silences the rest of a drag.
 */
#include "engine/sdl/SdlEventPump.h"

#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/sdl/SdlWindow.h"

namespace engine {

namespace {
bool IsArrow(Key key) { return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down; }

// Nothing comes back for a key missing from this table, and handle() then tries it as a back or
// fullscreen key. The GUI modifier (Command on a Mac) counts as ctrl.
std::optional<KeyPress> gameKey(SDL_Keycode code, Uint16 modifiers) {
    KeyPress press;
    press.shift = (modifiers & KMOD_SHIFT) != 0;
    press.ctrl = (modifiers & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (code) {
        case SDLK_SPACE: press.key = Key::Space; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: press.key = Key::Enter; break;
        case SDLK_p: press.key = Key::P; break;
        case SDLK_r: press.key = Key::R; break;
        case SDLK_n: press.key = Key::N; break;
        case SDLK_m: press.key = Key::M; break;
        case SDLK_LEFT: press.key = Key::Left; break;
        case SDLK_RIGHT: press.key = Key::Right; break;
        case SDLK_UP: press.key = Key::Up; break;
        case SDLK_DOWN: press.key = Key::Down; break;
        case SDLK_DELETE: press.key = Key::Delete; break;
        case SDLK_z: press.key = Key::Z; break;
        case SDLK_y: press.key = Key::Y; break;
        default: return std::nullopt;
    }
    return press;
}

// Calling an empty std::function throws, so an unset callback is caught here.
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
    // Set before the callback runs, so a host asking isInBackground() from inside it gets the new
    // answer.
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
                // With a window 800 wide and a frame of 1600 pixels, a press at x 100 is reported
                // as 200.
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
            // After goToBackground() has dropped the touch, a late release stops here and
            // touchEnded is not called.
            if (event.button.button != SDL_BUTTON_LEFT || !touching_) break;
            touching_ = false;
            {
                Vec2 p = window_.windowToFramePixels(event.button.x, event.button.y);
                notify(callbacks_.touchEnded, p.x, p.y);
            }
            break;
        case SDL_KEYDOWN:
            if (auto press = gameKey(event.key.keysym.sym, event.key.keysym.mod)) {
                // Holding an arrow keeps turning the aim; every other key acts once per press.
                if (!event.key.repeat || IsArrow(press->key)) notify(callbacks_.keyPressed, *press);
                break;
            }
            // A held F11 would otherwise flip the window back and forth.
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
                case SDL_WINDOWEVENT_EXPOSED: notify(callbacks_.frameExposed); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // The event carries window coordinates, which differ from frame pixels on
                    // high-density screens, so the window is asked instead.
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
