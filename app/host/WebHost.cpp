// The browser host: the game on the page's canvas, driven by the browser's frame callback.
//
// The page (web/shell.html, web/pre.js) packs the pictures and sounds under /assets, and reads
// the save folder back from the browser's store before main() runs. Everything here runs on the
// browser's one thread: the level's logic ticks run from the frame callback, before the frame
// that handles their messages, at the logic thread's 13 ms rate. Each frame advances the game by
// the time that really passed since the one before, so a slow device shows slow frames, never
// slow motion. The page (web/morva-page.js) tells the game when it is hidden and when it is
// shown, and carries out fullscreen through the browser's own fullscreen interface.
#include <emscripten.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "app/Entry.h"
#include "core/GameState.h"
#include "core/SettingsInForce.h"
#include "app/host/FrameLoopTicker.h"
#include "app/host/GameFiles.h"
#include "app/host/GameInputCallbacks.h"
#include "app/host/SdlHost.h"
#include "engine/platform/Director.h"
#include "engine/platform/WindowMode.h"
#include "engine/render/PictureSet.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlMessageBox.h"
#include "physics/Simulation.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr const char* kAssetsDir = "/assets/";
// Must match the folder web/pre.js keeps in the browser's store.
constexpr const char* kSaveDir = "/save/";

// What the page's store (web/pre.js) says of the save folder: stored (after failures), a store
// that failed (it is tried again), or no store in this browser at all.
enum class BrowserStore { Stored = 0, Failed = 1, Unavailable = 2 };
constexpr const char* kStoreUnavailableText = "Progress cannot be saved in this browser.";

using Clock = engine::FramePacer::Clock;
// A display refresh this close to the next frame's time draws it; an earlier one (a screen
// faster than 60 Hz) shows the last frame again, so the game keeps its 60 frames a second.
constexpr auto kFrameSlack = std::chrono::milliseconds(4);

double NowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

// The one picture set the page downloaded (web/boot.js picks it by the screen's density): the
// game keeps it whatever the frame's size, as the page has no other.
int PagePictureSet() {
    const int set = EM_ASM_INT({ return Module.morvaPictureSet || 1; });
    return std::clamp(set, 1, engine::kLargestBrowserPictureSet);
}

// The browser's own window and focus events: the page's visibility decides the background
// instead (WebHost::setAway). A blurred but visible page plays on, and the events SDL queued
// while the page was hidden would only arrive, stale, once it is shown again.
bool IsPresenceEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

// Fullscreen through the page (Module.morvaSetFullscreen in web/morva-page.js). A page may only
// ask for it during the player's gesture, and the browser answers later, or leaves fullscreen
// by its own means (Esc): so the switch is the player's wish, kept until the player changes it,
// and the page asks again at the player's first gesture of the next visit.
class PageFullscreen : public engine::WindowMode {
public:
    explicit PageFullscreen(bool wanted) : wanted_(wanted) {}
    bool isFullscreen() const override { return wanted_; }
    void setFullscreen(bool on) override {
        wanted_ = on;
        EM_ASM({ if (Module.morvaSetFullscreen) Module.morvaSetFullscreen(!!$0); }, on);
    }
    // What the page shows now, whatever was asked.
    static bool isShown() { return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0; }

private:
    bool wanted_;
};

class WebHost : public SdlHost {
public:
    std::optional<std::string> start();
    void frame();
    bool backGesture();
    int touchesBegun() const { return touchesBegun_; }
    // The page was hidden (another tab, a minimised window) or covered: the game goes to the
    // background at once, as a phone's app does; false when the player can see it again.
    void setAway(bool away);
    bool wantsFullscreen() const { return fullscreen_ && fullscreen_->isFullscreen(); }
    // The page is going away: what the player has is written now.
    void leave();
    // Starts hearing the page's store, and what it has said so far (once the game is running).
    void listenToStore();
    // The page's store has a new outcome, with what failed and why: the player is told when
    // progress stops being kept.
    void tellStoreOutcome(BrowserStore outcome, const std::string& why);

private:
    void goToBackground();
    void comeToForeground();
    // F11: out of fullscreen if the page shows it, else in.
    void toggleFullscreen();
    void pollEvents();
    void runLogicTicks();
    // Writes the save if it changed since it was last written; true if it did.
    bool keepSave();
    // Whether the settings changed since the last look (the game writes their file itself).
    bool settingsChanged();
    // Hands what was written to the browser's store (web/pre.js).
    static void persist();

    std::unique_ptr<PageFullscreen> fullscreen_;
    FrameLoopTicker ticker_;
    engine::FramePacer pacer_;
    bool firstFrameShown_ = false;
    int touchesBegun_ = 0;
    // The save as last written: a change to it is written at once (see keepSave).
    std::array<unsigned char, sizeof(SaveGame)> savedBytes_{};
    PlayerSettings settingsSeen_{};
    // The player has been told that progress is not being kept, and it still is not.
};

WebHost* host = nullptr;

std::optional<std::string> WebHost::start() {
    const int pictureSet = PagePictureSet();
    if (auto problem = PrepareGameFiles(kAssetsDir, kSaveDir, pictureSet)) return problem;
    settingsSeen_ = core::SettingsInForce();

    engine::WindowOptions options;
    // The page sizes the canvas; the game's frame follows it (and the device's pixel ratio).
    options.resizable = true;
    if (auto problem = openWindow(options)) return "cannot open the canvas: " + *problem;

    // The browser keeps the sound stopped until the player's first touch, click or key; SDL
    // resumes it then (its autoResumeAudioContext).
    installAudio(true);
    // The player's switch from the settings file, read by PrepareGameFiles.
    fullscreen_ = std::make_unique<PageFullscreen>(core::Game().fullscreen);
    engine::WindowMode::setInstance(fullscreen_.get());
    installMessageBoxes(std::make_unique<engine::SdlMessageBox>(window_->native()));

    engine::SdlEventCallbacks callbacks = GameInputCallbacks();
    callbacks.touchBegan = [this](float x, float y) {
        ++touchesBegun_;
        Entry_TouchBegin(x, y);
    };
    // The main menu's back key ends the game, and a page cannot close itself: there the
    // browser's own back leaves the page instead (web/morva-page.js).
    callbacks.backKey = [this] { backGesture(); };
    callbacks.toggleFullscreen = [this] { toggleFullscreen(); };
    callbacks.enterBackground = [this] { goToBackground(); };
    callbacks.enterForeground = [this] { comeToForeground(); };
    callbacks.frameResized = [this](int w, int h) { Entry_SurfaceResized(w, h, window_->pixelsPerPoint()); };
    startPump(std::move(callbacks));

    Entry_SetTargetPlatform(engine::TargetPlatform::Web);
    Entry_SetPictureSets({pictureSet, pictureSet});
    // A phone or tablet browser plays by touch; a desktop browser by mouse.
    Entry_SetTouchScreen(EM_ASM_INT({ return (navigator.maxTouchPoints || 0) > 0 ? 1 : 0; }) != 0);
    startGame(true);
    pacer_.restart();
    return std::nullopt;
}

bool WebHost::backGesture() {
    const auto scene = static_cast<core::SceneCode>(Entry_SceneState());
    if (scene == core::SceneCode::Startup || scene == core::SceneCode::MainMenu) return false;
    Entry_BackKey();
    return true;
}

void WebHost::setAway(bool away) {
    // Through the pump, which knows whether the game is in the background already.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = away ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    pump_->handle(event);
}

// A hidden tab is what a phone's app in the background is: paused, its save written; and it is
// silent at once, effects too, since the browser keeps a hidden page's sound playing. A level in
// play waits behind its pause menu: coming back to a tab, the player may not look at once.
void WebHost::goToBackground() {
    Entry_PauseWhileAway();
    Entry_EnterBackground();  // writes the save, as on every host
    if (sdlAudio_) sdlAudio_->pauseEffects();
    keepSave();
    persist();
}

void WebHost::comeToForeground() {
    if (sdlAudio_) sdlAudio_->resumeEffects();
    Entry_EnterForeground();
    // The time away is neither a frame nor logic ticks owed.
    pacer_.restart();
    ticker_.restart();
}

void WebHost::toggleFullscreen() {
    fullscreen_->setFullscreen(!PageFullscreen::isShown());
    core::ChooseFullscreen(fullscreen_->isFullscreen());
    core::RememberSettings();
}

void WebHost::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!IsPresenceEvent(event)) pump_->handle(event);
}

void WebHost::runLogicTicks() {
    if (physics::Sim().threadStopped.load()) {
        ticker_.restart();
        return;
    }
    const int ticks = ticker_.ticksDue(NowMs(), core::Game().logicTickMs.load());
    for (int i = 0; i < ticks && !physics::Sim().threadStopped.load(); ++i) physics::Sim().LogicTick();
}

// A phone's app is always sent to the background before it is closed, and writes its save
// then; a tab can be closed or reloaded with no warning that leaves time to write. So the
// browser writes the save as soon as it changes (a level won, a purchase), with the same
// writing routine, and hands it to IndexedDB in one transaction: the stored save is always
// either the one before or the one after.
bool WebHost::keepSave() {
    if (!core::Game().save || std::memcmp(savedBytes_.data(), core::Game().save.get(), savedBytes_.size()) == 0)
        return false;
    core::Game().save->Write(false);
    std::memcpy(savedBytes_.data(), core::Game().save.get(), savedBytes_.size());
    return true;
}

bool WebHost::settingsChanged() {
    const PlayerSettings now = core::SettingsInForce();
    if (now == settingsSeen_) return false;
    settingsSeen_ = now;
    return true;
}

void WebHost::persist() {
    EM_ASM({ if (Module.morvaPersistSave) Module.morvaPersistSave(); });
}

void WebHost::listenToStore() {
    EM_ASM({ if (Module.morvaListenToStore) Module.morvaListenToStore(); });
}

// The game's save status tells the player: the console hears every failure, the box comes once
// when failures begin, and the summary and the shop say so until a store succeeds.
void WebHost::tellStoreOutcome(BrowserStore outcome, const std::string& why) {
    SaveStatus& status = core::Game().saveStatus;
    if (outcome == BrowserStore::Stored)
        status.ReportWriteSuccess(SavedFile::Progress);
    else
        status.ReportWriteFailure(SavedFile::Progress, why,
                                  outcome == BrowserStore::Unavailable ? kStoreUnavailableText : nullptr);
}

void WebHost::leave() {
    if (!pump_->isInBackground()) Entry_EnterBackground();
    keepSave();
    persist();
}

void WebHost::frame() {
    const Clock::time_point now = Clock::now();
    if (!pacer_.takeFrameIfDue(now, kFrameSlack)) return;

    pollEvents();
    runLogicTicks();
    const std::string& textureError = drawFrame(float(pacer_.measureFrame(now)));
    if (!textureError.empty()) {
        Complain(textureError);
        emscripten_cancel_main_loop();
        EM_ASM({ if (Module.morvaFailed) Module.morvaFailed(UTF8ToString($0)); }, textureError.c_str());
        return;
    }
    showFrame();
    if (!firstFrameShown_ && engine::Director::instance().getRunningScene()) {
        firstFrameShown_ = true;
        EM_ASM({ if (Module.morvaFirstFrame) Module.morvaFirstFrame(); });
    }
    // A save written now, or settings the game has just written, go to the browser's store.
    const bool saveWritten = keepSave();
    if (settingsChanged() || saveWritten) persist();
}

int EnterBackgroundWatch(void*, SDL_Event* event) {
    // Sent while the page unloads: after this the game gets no control again.
    if (event->type == SDL_APP_TERMINATING && host) host->leave();
    return 1;
}

}  // namespace

// What the page (web/morva.js) and the browser test call.
extern "C" {

// The game's state as JSON, the same as the desktop host's `state` dump.
EMSCRIPTEN_KEEPALIVE const char* morva_state() {
    static std::string text;
    text = host ? host->state() : "null";
    return text.c_str();
}

// The browser's back gesture: 1 if the game took it as its back key, 0 where the page should
// leave instead (the main menu).
EMSCRIPTEN_KEEPALIVE int morva_back() { return host && host->backGesture() ? 1 : 0; }

// How many touches (mouse presses or fingers) the game has been given.
EMSCRIPTEN_KEEPALIVE int morva_touches_begun() { return host ? host->touchesBegun() : 0; }

// The page's store has a new outcome (web/pre.js: 0 stored, 1 failed, 2 no store) and says why.
EMSCRIPTEN_KEEPALIVE void morva_store_outcome(int outcome, const char* why) {
    if (host && outcome >= 0 && outcome <= int(BrowserStore::Unavailable))
        host->tellStoreOutcome(BrowserStore(outcome), why ? why : "");
}

// The page's visibility (or its turn picture covering the game): 1 hidden, 0 seen again.
EMSCRIPTEN_KEEPALIVE void morva_set_away(int away) {
    if (host) host->setAway(away != 0);
}

// 1 when the player's fullscreen switch is on: the page asks for fullscreen at the first gesture.
EMSCRIPTEN_KEEPALIVE int morva_wants_fullscreen() { return host && host->wantsFullscreen() ? 1 : 0; }

}  // extern "C"

int main() {
    static WebHost webHost;
    if (auto problem = webHost.start()) {
        Complain(*problem);
        EM_ASM({ if (Module.morvaFailed) Module.morvaFailed(UTF8ToString($0)); }, problem->c_str());
        return 1;
    }
    host = &webHost;
    webHost.listenToStore();
    SDL_AddEventWatch(EnterBackgroundWatch, nullptr);
    emscripten_set_main_loop_arg([](void* h) { static_cast<WebHost*>(h)->frame(); }, &webHost, 0, true);
    return 0;
}
