/*
 * Checks how SDL events turn into touch, key, window and quit callbacks. Each callback appends a
 * line of text to one shared list, and the tests compare the whole list, so a missing, extra or
 * misplaced callback fails. Most events are built by hand and go straight to handle(); the quit
 * event travels through SDL's queue and pollEvents(). The pump needs a real window, so the tests
 * are skipped where no offscreen one can be made.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/sdl/SdlEventPump.h"
#include "render_OffscreenWindow.h"

using namespace engine;

namespace {

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    // The braces zero the event, so fields the test leaves alone, such as the window id, hold 0
    // instead of garbage.
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    // SDL sets this on the key-down events it sends while a key is held.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(id);
    return e;
}

class SdlEventPumpTest : public ::testing::Test {
protected:
    // Built in SetUp because it needs the window; it stays null when the test is skipped.
    std::unique_ptr<SdlEventPump> pump;
    std::vector<std::string> heard;

    void SetUp() override {
        std::string error;
        SdlWindow* window = offscreenWindow(&error);
        if (!window) GTEST_SKIP() << "no offscreen window: " << error;
        // Both helpers copy the label into the callback they return, since the parameter is gone
        // by the time the callback runs.
        auto say = [this](std::string what) { return [this, what] { heard.push_back(what); }; };
        auto at = [this](std::string what) {
            return [this, what](float x, float y) {
                heard.push_back(what + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
            };
        };
        SdlEventCallbacks callbacks;
        callbacks.touchBegan = at("began");
        callbacks.touchMoved = at("moved");
        callbacks.touchEnded = at("ended");
        callbacks.backKey = say("back");
        callbacks.toggleFullscreen = say("fullscreen");
        callbacks.enterBackground = say("background");
        callbacks.enterForeground = say("foreground");
        callbacks.quitRequested = say("quit");
        callbacks.frameExposed = say("exposed");
        callbacks.frameResized = [this](int w, int h) {
            heard.push_back("resized " + std::to_string(w) + "x" + std::to_string(h));
        };
        // The callbacks hold this fixture's address; the pump is a member, so it goes away
        // together with the list they write to.
        pump = std::make_unique<SdlEventPump>(*window, std::move(callbacks));
    }

    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) pump->handle(e);
    }
};

// Motion before the press and after the lift is ignored, the right button neither starts nor ends
// a touch, and a second left lift has nothing to end. The y values come through unflipped: a press
// at 70 is reported as 70.
TEST_F(SdlEventPumpTest, LeftButtonIsOneFingerWithTopLeftOrigin) {
    feed({mouseMotion(5, 5),
          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 70),
          mouseMotion(50, 60),
          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 55, 60),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 55, 60),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 20),
          mouseMotion(115, 20),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 115, 20)});
    EXPECT_EQ(heard, (std::vector<std::string>{"began 10,70", "moved 50,60", "ended 110,20"}));
    EXPECT_FALSE(pump->isTouching());
}

// Escape and Backspace each give one back key, the repeated Escape is dropped, and a letter key
// gives nothing.
TEST_F(SdlEventPumpTest, KeysGiveTheBackKeyOncePerPress) {
    feed({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_BACKSPACE), key(SDLK_a),
          key(SDLK_F11)});
    EXPECT_EQ(heard, (std::vector<std::string>{"back", "back", "fullscreen"}));
}

// Focus and minimising feed one state, which starts in the foreground. The first focus gain
// changes nothing; losing focus reports background and minimising adds nothing; restoring reports
// foreground and the focus gain adds nothing; the last minimise reports background again.
TEST_F(SdlEventPumpTest, BackgroundAndForegroundAreReportedOncePerChange) {
    feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(heard, (std::vector<std::string>{"background", "foreground", "background"}));
    EXPECT_TRUE(pump->isInBackground());
}

// Losing focus forgets the touch, so the motion and the lift that follow the return belong to no
// touch and are not reported.
TEST_F(SdlEventPumpTest, GoingAwayMidTouchDropsTheTouchWithoutALift) {
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
          windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          mouseMotion(20, 20),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 20)});
    EXPECT_EQ(heard, (std::vector<std::string>{"began 10,10", "background", "foreground"}));
}

TEST_F(SdlEventPumpTest, QuitResizeAndExposureComeThroughTheQueue) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Events left over from creating the window would otherwise be polled as well and add lines to
    // the list.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_PushEvent(&quit);
    pump->pollEvents();
    // This event carries no size, its data fields being 0, so the reported size has to come from
    // the window itself.
    pump->handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    pump->handle(windowEvent(SDL_WINDOWEVENT_EXPOSED));
    const std::string size =
        std::to_string(kOffscreenWidth) + "x" + std::to_string(kOffscreenHeight);
    EXPECT_EQ(heard, (std::vector<std::string>{"quit", "resized " + size, "exposed"}));
}

}  // namespace
