#include "app/host/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include "app/Entry.h"
#include "core/GameState.h"
#include "app/host/DataDirLock.h"
#include "app/host/FrameLoopTicker.h"
#include "app/host/ScriptEditor.h"
#include "app/host/GameFiles.h"
#include "app/host/GameInputCallbacks.h"
#include "app/host/HostOptions.h"
#include "app/host/HostPaths.h"
#include "app/host/Script.h"
#include "app/host/SdlHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/RecordingMessageBox.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlMessageBox.h"
#include "physics/Simulation.h"
#include "play/KnockSoundLimiter.h"
#include "progress/save/SaveGame.h"
#include "core/SettingsInForce.h"
#include "engine/platform/WindowMode.h"

namespace {

constexpr long kFastRunSeed = 1;

// The virtual clock of a fast scripted run, in milliseconds: one frame's time per frame.
double virtualClockMs = 0;
long VirtualClockSecond() { return static_cast<long>(virtualClockMs / 1000); }

constexpr const char* kAlreadyRunningText = "Morva is already running with this save folder";
constexpr const char* kAlreadyRunningTitle = "Warning!";

// The signal that asked the game to end (a closed terminal, a kill, Ctrl-C), 0 while none has.
// The frame loop answers it as it answers a closed window.
volatile std::sig_atomic_t endingSignal = 0;

void NoteEndingSignal(int signal) { endingSignal = signal; }

void CatchEndingSignals() {
    // SDL would turn only SIGINT and SIGTERM into a quit event; the game takes all three itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = NoteEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

// Why the game cannot start, and the status it ends with.
struct StartFailure {
    std::string message;
    int status = kExitCannotStart;
};

// The level's world as a script waits on it.
struct LevelTicks {
    int ticks = 0;         // steps the world has taken since the level began
    bool decided = false;  // won or lost: the world steps no more
};

// Null when no level is being played.
std::optional<LevelTicks> ReadLevelTicks() {
    if (core::Game().sceneState != core::SceneCode::Play) return std::nullopt;
    physics::Simulation& sim = physics::Sim();
    std::lock_guard worldLock(sim.worldLock);  // the logic thread decides the outcome under it
    if (!sim.world) return std::nullopt;
    return LevelTicks{sim.world->ticks.load(), sim.world->isDecided};
}

// The script's text, or why it cannot be read (a directory, too large, an I/O error).
std::optional<std::string> ReadScriptFile(const std::string& path, std::string* error) {
    auto bytes = engine::FileUtils::instance().getFileData(path, error, kScriptMaxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

class DesktopHost : public SdlHost {
public:
    explicit DesktopHost(const HostOptions& options) : options_(options) {}
    ~DesktopHost();

    // Why the game cannot start.
    std::optional<StartFailure> start(const std::string& executablePath);
    int play();
    int runScript(const std::vector<ScriptCommand>& commands);

private:
    // The status of a game that has ended: whether its progress reached the disk.
    static int endedStatus();
    // Input, one frame of the game, then the picture; false once the game is over. A paced frame
    // then waits for the next frame's time, unless the run is --fast.
    bool frame(bool paced = true);
    // Frames until the level's world has stepped `ticks` times, or is decided; why not, if it
    // cannot (no level, or a world that has stopped stepping).
    std::optional<std::string> waitForTicks(long ticks);
    // Sends the pump an event as SDL would, so scripted input takes the player's path.
    void inject(const SDL_Event& event) { pump_->handle(event); }
    void injectMouse(Uint32 type, float designX, float designY);
    void injectWindowEvent(Uint8 which);
    void closeWindow();
    std::optional<std::string> carryOut(const ScriptCommand& command);
    bool over() const { return quit_ || Entry_HasEnded(); }
    // A fast scripted run steps the logic itself, on a clock that moves one frame per frame. While
    // a script waits for a tick count, the world stops on it and the ticks still due wait for the
    // next frame, so the next command comes on exactly the step waited for.
    void stepLogicOnVirtualClock();
    void injectKey(ScriptKey key, bool shift, bool ctrl);
    // A window system answers a resize in its own time: waits (in real time, drawing nothing, so
    // a fast run stays the same frame for frame) until the frame has taken a new size and kept it
    // a moment, or a while has passed. Its events wait in the queue for the next frame.
    void awaitNewFrameSize(engine::Size before);

    HostOptions options_;
    DataDirLock dataDirLock_;  // held until the host goes, after the last save
    engine::FramePacer pacer_;
    FrameLoopTicker ticker_;
    std::optional<long> tickStop_;  // the tick count a fast run's world waits at
    int ticksOwed_ = 0;             // ticks that fell due while it waited
    std::string pendingScreenshot_;
    std::string screenshotError_;
    std::string assetError_;
    bool quit_ = false;
};

DesktopHost::~DesktopHost() {
    ShutDownGame();
    KnockSoundLimiter::Shared().SetClock(nullptr);
    engine::WindowMode::setInstance(nullptr);
}

std::optional<StartFailure> DesktopHost::start(const std::string& executablePath) {
    const std::string assets = ChooseAssetsDir(options_.assetsDir, executablePath);
    const std::string data = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    // The lock comes before anything is written in the folder, the write probe included.
    if (auto problem = MakeDataDir(data)) return StartFailure{*problem};
    std::string lockProblem;
    switch (dataDirLock_.Take(data, &lockProblem)) {
        case DataDirLock::Outcome::Held: break;
        case DataDirLock::Outcome::Failed: return StartFailure{lockProblem};
        case DataDirLock::Outcome::HeldByAnotherGame:
            // No window yet: the box stands on its own.
            if (!options_.headless) engine::SdlMessageBox().show(kAlreadyRunningText, kAlreadyRunningTitle);
            return StartFailure{std::string(kAlreadyRunningText) + " (" + data + ")", kExitAlreadyRunning};
    }
    if (auto problem = PrepareGameFiles(assets, data)) return StartFailure{*problem};

    engine::WindowOptions window;
    window.width = options_.width;
    window.height = options_.height;
    // The command line's fullscreen (for this run only), or the one the player chose last time.
    if (options_.fullscreen) core::FullscreenForThisRun();
    window.fullscreen = core::Game().fullscreen;
    window.headless = options_.headless;
    CatchEndingSignals();
    if (auto problem = openWindow(window)) return StartFailure{"cannot open the window: " + *problem};
    engine::WindowMode::setInstance(window_.get());
    engine::TextureCache::instance().setTextureUploader(window_->textureUploader());

    installAudio(!options_.headless);
    if (options_.mute) {
        // Silent for this run, as if the sound switch were off; the settings file is not told.
        core::MuteForThisRun();
        audio_->setBackgroundMusicVolume(0);
        audio_->setEffectsVolume(0);
    }
    if (options_.headless) installMessageBoxes(std::make_unique<engine::RecordingMessageBox>());
    else installMessageBoxes(std::make_unique<engine::SdlMessageBox>(window_->native()));
    if (options_.fast) {
        // The same script gives the same frames and state on every run: the world steps in time
        // with the scripted frames, and the random draws start from one seed.
        physics::Sim().SetSteppedByFrames(true);
        core::Game().fixedRandomSeed = kFastRunSeed;
        KnockSoundLimiter::Shared().SetClock(&VirtualClockSecond);
    }

    engine::SdlEventCallbacks callbacks = GameInputCallbacks();
    callbacks.toggleFullscreen = [this] {
        window_->toggleFullscreen();
        core::ChooseFullscreen(window_->isFullscreen());
        core::RememberSettings();
    };
    callbacks.enterBackground = [] { Entry_EnterBackground(); };
    callbacks.enterForeground = [this] {
        Entry_EnterForeground();
        pacer_.restart();
    };
    callbacks.frameResized = [this](int w, int h) { Entry_SurfaceResized(w, h, window_->pixelsPerPoint()); };
    callbacks.frameExposed = [] { Entry_SurfaceExposed(); };
    callbacks.quitRequested = [this] { closeWindow(); };
    startPump(std::move(callbacks));
    startGame(!options_.drawEveryFrame);
    return std::nullopt;
}

void DesktopHost::closeWindow() {
    // Closing never loses progress: the background callback writes the save first.
    if (!pump_->isInBackground()) Entry_EnterBackground();
    quit_ = true;
}

void DesktopHost::stepLogicOnVirtualClock() {
    physics::Simulation& sim = physics::Sim();
    if (sim.threadStopped.load()) {
        ticker_.restart();
        ticksOwed_ = 0;
    } else {
        int due = ticksOwed_ + ticker_.ticksDue(virtualClockMs, core::Game().logicTickMs.load());
        ticksOwed_ = 0;
        for (; due > 0 && !sim.threadStopped.load(); --due) {
            if (tickStop_ && sim.world && sim.world->ticks.load() >= *tickStop_) {
                ticksOwed_ = due;
                break;
            }
            sim.LogicTick();
        }
    }
    virtualClockMs += engine::kFrameSeconds * 1000.0;
}

bool DesktopHost::frame(bool paced) {
    pump_->pollEvents();
    if (endingSignal && !quit_) closeWindow();
    if (over()) return false;
    if (options_.fast) stepLogicOnVirtualClock();
    // A screenshot reads the frame back before it is shown: that frame is drawn in full.
    if (!pendingScreenshot_.empty()) Entry_SurfaceExposed();
    const std::string& textureError = drawFrame(engine::kFrameSeconds);
    if (!textureError.empty()) {
        // The game stops here; what was won so far is kept.
        Entry_SaveProgress();
        assetError_ = textureError;
        return false;
    }
    if (!pendingScreenshot_.empty()) {
        std::string error;
        if (!window_->writeScreenshot(pendingScreenshot_, &error)) {
            screenshotError_ = error;
        }
        pendingScreenshot_.clear();
    }
    showFrame();
    if (paced && !options_.fast) pacer_.waitForNextFrame();
    return !over();
}

void DesktopHost::injectMouse(Uint32 type, float designX, float designY) {
    // Design units to frame pixels through the view's own mapping, then to window coordinates.
    const engine::Vec2 pixel = engine::GLView::instance().designToWindow({designX, designY});
    const engine::Size frameSize = window_->frameSize();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_->native(), &windowW, &windowH);
    const float toWindowX = frameSize.width > 0 ? windowW / frameSize.width : 1;
    const float toWindowY = frameSize.height > 0 ? windowH / frameSize.height : 1;
    const int x = int(std::lround(pixel.x * toWindowX));
    const int y = int(std::lround(pixel.y * toWindowY));

    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    inject(event);
}

void DesktopHost::injectWindowEvent(Uint8 which) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    event.window.windowID = SDL_GetWindowID(window_->native());
    inject(event);
}

void DesktopHost::injectKey(ScriptKey key, bool shift, bool ctrl) {
    static constexpr SDL_Keycode kCodes[] = {SDLK_SPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_F11,
                                             SDLK_p,     SDLK_r,      SDLK_n,      SDLK_m,         SDLK_LEFT,
                                             SDLK_RIGHT,
                                             SDLK_UP,    SDLK_DOWN,   SDLK_DELETE, SDLK_z,        SDLK_y};
    static_assert(std::size(kCodes) == std::size_t(ScriptKey::Y) + 1, "one code for every script key");
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = kCodes[int(key)];
    event.key.keysym.mod = Uint16((shift ? KMOD_LSHIFT : KMOD_NONE) | (ctrl ? KMOD_LCTRL : KMOD_NONE));
    event.key.state = SDL_PRESSED;
    event.key.windowID = SDL_GetWindowID(window_->native());
    inject(event);
}

void DesktopHost::awaitNewFrameSize(engine::Size before) {
    constexpr Uint32 kGiveUpMs = 3000, kSettledMs = 150, kPollMs = 10;
    const Uint32 start = SDL_GetTicks();
    Uint32 changedAt = 0;
    engine::Size last = before;
    while (SDL_GetTicks() - start < kGiveUpMs) {
        SDL_PumpEvents();
        const engine::Size now = window_->frameSize();
        if (now.width != last.width || now.height != last.height) {
            last = now;
            changedAt = SDL_GetTicks();
        } else if (changedAt != 0 && SDL_GetTicks() - changedAt >= kSettledMs) {
            return;
        }
        SDL_Delay(kPollMs);
    }
}

// A fast run steps the world in its frames, so it frames on until the count is reached. Otherwise
// the logic thread steps in real time: frames keep their normal rate, and between them the count
// is looked at every millisecond, so that the next command comes on the step waited for. Over
// the last few steps no frame is drawn, so that a slow frame cannot overrun the step.
std::optional<std::string> DesktopHost::waitForTicks(long ticks) {
    using Clock = std::chrono::steady_clock;
    // A world that has not stepped for this long (on the run's own clock) is paused, not slow.
    constexpr double kStalledMs = 5000;
    constexpr long kStepsWithoutFrames = 3;
    const auto started = Clock::now();
    auto clockMs = [&] {
        return options_.fast ? virtualClockMs
                             : std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    };
    const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::kFrameSeconds));
    auto nextFrame = Clock::now();
    int seen = -1;
    double seenAtMs = clockMs();
    std::optional<std::string> problem;
    tickStop_ = ticks;
    while (!over()) {
        const std::optional<LevelTicks> level = ReadLevelTicks();
        if (!level) {
            problem = "'ticks' waits on a level being played, and none is";
            break;
        }
        if (level->ticks >= ticks || level->decided) break;
        if (level->ticks != seen) {
            seen = level->ticks;
            seenAtMs = clockMs();
        } else if (clockMs() - seenAtMs > kStalledMs) {
            problem = "the play world stopped at tick " + std::to_string(seen) + " (paused?)";
            break;
        }
        if (options_.fast) {
            frame();
        } else if (Clock::now() >= nextFrame && level->ticks < ticks - kStepsWithoutFrames) {
            nextFrame = Clock::now() + frameLength;
            frame(false);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    tickStop_.reset();
    if (!options_.fast) pacer_.restart();
    return problem;
}

int DesktopHost::play() {
    while (frame()) {
    }
    if (!assetError_.empty()) {
        Complain(assetError_);
        return kExitCannotStart;
    }
    return endedStatus();
}

int DesktopHost::endedStatus() {
    return core::Game().saveStatus.Progress() == ProgressNotice::NotSaved ? kExitNotSaved : kExitOk;
}

std::optional<std::string> DesktopHost::carryOut(const ScriptCommand& command) {
    auto frames = [this](long count) {
        for (long i = 0; i < count && frame(); ++i) {
        }
    };
    switch (command.op) {
        case ScriptOp::Wait: frames(std::lround(command.seconds / engine::kFrameSeconds)); break;
        case ScriptOp::Frames: frames(command.frames); break;
        case ScriptOp::Ticks: return waitForTicks(command.ticks);
        case ScriptOp::Tap:
            injectMouse(SDL_MOUSEBUTTONDOWN, command.x, command.y);
            frames(1);
            if (!over()) injectMouse(SDL_MOUSEBUTTONUP, command.x, command.y);
            frames(1);
            break;
        case ScriptOp::Down: injectMouse(SDL_MOUSEBUTTONDOWN, command.x, command.y); break;
        case ScriptOp::Move: injectMouse(SDL_MOUSEMOTION, command.x, command.y); break;
        case ScriptOp::Up: injectMouse(SDL_MOUSEBUTTONUP, command.x, command.y); break;
        case ScriptOp::Back: {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = SDLK_ESCAPE;
            event.key.state = SDL_PRESSED;
            inject(event);
            break;
        }
        case ScriptOp::Key: {
            const engine::Size before = window_->frameSize();
            injectKey(command.key, command.shift, command.ctrl);
            if (command.key == ScriptKey::F11) awaitNewFrameSize(before);
            break;
        }
        case ScriptOp::Resize: {
            // Through the window system, as a player's drag would: the size change comes back as
            // the window's own event (a window manager may answer with another size).
            const engine::Size before = window_->frameSize();
            SDL_SetWindowSize(window_->native(), command.width, command.height);
            awaitNewFrameSize(before);
            frames(1);
            break;
        }
        case ScriptOp::Background: injectWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); break;
        case ScriptOp::Foreground: injectWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); break;
        case ScriptOp::Screenshot:
            // The picture is read back from the next frame, before it is shown.
            pendingScreenshot_ = command.path;
            frames(1);
            if (!screenshotError_.empty()) return screenshotError_;
            break;
        case ScriptOp::State: {
            const std::string dump = state();
            std::string error;
            if (!engine::FileUtils::instance().writeFileData(command.path, dump.data(), dump.size(), &error)) {
                return "cannot write " + command.path + ": " + error;
            }
            break;
        }
        case ScriptOp::EditorAdd:
        case ScriptOp::EditorCheck:
        case ScriptOp::EditorSave: return CarryOutEditorCommand(command, [this] { return frame(); });
        case ScriptOp::Quit: {
            SDL_Event event{};
            event.type = SDL_QUIT;  // as if the player closed the window
            inject(event);
            break;
        }
    }
    return std::nullopt;
}

int DesktopHost::runScript(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        if (over()) break;
        if (auto problem = carryOut(command)) {
            Complain("script " + ScriptError{command.line, *problem}.describe());
            return kExitScriptFailed;
        }
        if (!assetError_.empty()) {
            Complain(assetError_);
            return kExitCannotStart;
        }
    }
    // A script that runs out without quitting ends like a closed window.
    if (!over()) closeWindow();
    return endedStatus();
}

}  // namespace

int RunDesktopHost(const HostOptions& options, const std::string& executablePath) {
    std::vector<ScriptCommand> commands;
    if (!options.scriptPath.empty()) {
        std::string error;
        auto text = ReadScriptFile(options.scriptPath, &error);
        if (!text) {
            Complain("cannot read the script " + options.scriptPath + ": " + error);
            return kExitCannotStart;
        }
        ScriptParse parse = ParseScript(*text);
        if (parse.error) {
            Complain(options.scriptPath + ": " + parse.error->describe());
            return kExitScriptFailed;
        }
        commands = std::move(parse.commands);
    }

    DesktopHost host(options);
    if (auto failure = host.start(executablePath)) {
        Complain(failure->message);
        return failure->status;
    }
    return options.scriptPath.empty() ? host.play() : host.runScript(commands);
}
