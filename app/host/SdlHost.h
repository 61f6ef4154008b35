#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/host/AudioTap.h"
#include "app/host/MessageBoxTap.h"
#include "core/PanelMessageBox.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/MessageBox.h"
#include "engine/sdl/SdlAudioEngine.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlWindow.h"

// What the desktop and the browser hosts share of their SDL wiring: the window and its GLES2
// context, the sound (SDL's device, or a recorder where there is none), the message boxes, the
// event pump, the game started on the window's frame, and one frame: the game drawn, then shown
// if it was drawn. Each host keeps only what differs: its options, its loop and how it stops.
class SdlHost {
public:
    // The game's state as JSON, with the sounds played and the boxes shown since the last dump.
    std::string state() const;

protected:
    SdlHost() = default;
    ~SdlHost();  // the engine's services are given back before the objects behind them go
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Why the window cannot be opened.
    std::optional<std::string> openWindow(const engine::WindowOptions& options);
    // The sound through SDL's device; through a recorder without `withDevice`, or where no
    // device opens (said on the console, and the game plays on silent).
    void installAudio(bool withDevice);
    // The game's drawn boxes over `backend`, the host's own for what the game cannot draw.
    void installMessageBoxes(std::unique_ptr<engine::MessageBox> backend);
    void startPump(engine::SdlEventCallbacks callbacks);
    // The game on the window's frame; unchanged frames left undrawn if `skipUnchangedFrames`.
    void startGame(bool skipUnchangedFrames);
    // One frame of the game, `seconds` long; the picture that could not be loaded stops the game,
    // and is named here (empty while all is well).
    const std::string& drawFrame(float seconds);
    // The frame just drawn on screen; an undrawn frame leaves the picture as it is.
    void showFrame();

    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::SdlEventPump> pump_;
    engine::SdlAudioEngine* sdlAudio_ = nullptr;  // the backend, when the machine gave us sound
    std::unique_ptr<AudioTap> audio_;
    std::unique_ptr<MessageBoxTap> boxes_;

private:
    std::unique_ptr<engine::AudioEngine> audioBackend_;
    std::unique_ptr<engine::MessageBox> boxBackend_;
    std::unique_ptr<PanelMessageBox> panels_;
};

// A line on the console the player started the game from (or the browser's).
void Complain(const std::string& message);
