/*
 * Connects the SDL window, sound, message boxes and event pump to the engine, and drives the game
 * through the Entry functions. openWindow has to succeed first, because the pump, the start and
 * showFrame all dereference the window. Sound and boxes pass through taps installed as the
 * engine's instances, and state() reads those same taps.
 */
#include "app/host/SdlHost.h"

#include <cstdio>

#include "app/Entry.h"
#include "app/host/StateDump.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/render/TextureCache.h"

void Complain(const std::string& message) { std::fprintf(stderr, "morva: %s\n", message.c_str()); }

SdlHost::~SdlHost() {
    // Members are destroyed after this body, so the taps still exist here. An instance someone
    // else has installed since is left alone.
    if (engine::AudioEngine::instance() == audio_.get()) engine::AudioEngine::setInstance(nullptr);
    if (boxes_ && engine::MessageBox::instance() == boxes_.get()) engine::MessageBox::setInstance(nullptr);
}

std::string SdlHost::state() const { return DumpGameState(audio_.get(), boxes_.get()); }

std::optional<std::string> SdlHost::openWindow(const engine::WindowOptions& options) {
    std::string error;
    window_ = engine::SdlWindow::open(options, &error);
    if (!window_) return error;
    return std::nullopt;
}

void SdlHost::installAudio(bool withDevice) {
    if (withDevice) {
        auto sdl = std::make_unique<engine::SdlAudioEngine>();
        std::string error;
        if (sdl->open(&error)) {
            // A borrowed pointer, taken before the move hands ownership to audioBackend_.
            sdlAudio_ = sdl.get();
            audioBackend_ = std::move(sdl);
        } else {
            Complain("no sound (" + error + "); playing on without it");
        }
    }
    // Covers both the host that wants no device and the device that failed to open.
    if (!audioBackend_) audioBackend_ = std::make_unique<engine::RecordingAudioEngine>();
    audio_ = std::make_unique<AudioTap>(*audioBackend_);
    engine::AudioEngine::setInstance(audio_.get());
}

void SdlHost::installMessageBoxes(std::unique_ptr<engine::MessageBox> backend) {
    boxBackend_ = std::move(backend);
    // Each layer keeps a reference to the one before, so the order is fixed. The tap is outermost
    // and records a box before the panels get it.
    panels_ = std::make_unique<PanelMessageBox>(*boxBackend_);
    boxes_ = std::make_unique<MessageBoxTap>(*panels_);
    engine::MessageBox::setInstance(boxes_.get());
}

void SdlHost::startPump(engine::SdlEventCallbacks callbacks) {
    pump_ = std::make_unique<engine::SdlEventPump>(*window_, std::move(callbacks));
}

void SdlHost::startGame(bool skipUnchangedFrames) {
    Entry_LibraryLoaded(nullptr);
    const engine::Size frame = window_->frameSize();
    Entry_SurfaceCreated(int(frame.width), int(frame.height), window_->pixelsPerPoint());
    Entry_SkipUnchangedFrames(skipUnchangedFrames);
}

const std::string& SdlHost::drawFrame(float seconds) {
    Entry_DrawFrame(seconds);
    // Read after drawing, so a picture that fails during this frame is reported by this call.
    return engine::TextureCache::instance().lastError();
}

void SdlHost::showFrame() {
    // A swap leaves the back buffer's content undefined, so swapping without a new drawing could
    // show a stale or broken picture.
    if (Entry_FrameWasDrawn()) window_->swap();
}
