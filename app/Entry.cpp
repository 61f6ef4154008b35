/*
 * Turns a host's plain function calls into work for the engine's singletons and the game's
 * application object. The platform, touch and picture set values wait in file variables until the
 * first surface arrives; the start copies them into the application, so setting them later changes
 * nothing in a running game. Whether `application` is set marks a running game: input, frame,
 * resize and lifecycle calls do nothing before the start or after the shutdown.
 */
#include "app/Entry.h"

#include <memory>

#include "app/GameApplication.h"
#include "core/GameState.h"
#include "core/Saving.h"
#include "core/SettingsInForce.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/TextureCache.h"
#include "progress/save/SaveGame.h"

namespace {

void* javaVm = nullptr;
engine::TargetPlatform hostPlatform = engine::TargetPlatform::Desktop;
bool hostTouchScreen = false;
engine::PictureSetRange hostPictureSets;
// Owned here; the current-renderer slot and the director are handed the bare pointer, so it has to
// outlive their use of it.
std::unique_ptr<engine::GLES2Renderer> renderer;
std::unique_ptr<GameApplication> application;

constexpr const char* kComeToForeground = "event_come_to_foreground";

// The launch fits the design from the view's frame size, so the size is set before `run`: 1280 x
// 720 gives 0.5625 and is stretched on a phone, while a width still at 0 would count as a wide
// frame whatever the real shape.
void StartGame(int width, int height, float pixelsPerPoint) {
    renderer = std::make_unique<engine::GLES2Renderer>();
    engine::Renderer::setCurrent(renderer.get());
    engine::Director::instance().setRenderer(renderer.get());
    engine::GLView::instance().setFrameSize(float(width), float(height));
    engine::GLView::instance().setPixelsPerPoint(pixelsPerPoint);
    application = std::make_unique<GameApplication>();
    application->setTargetPlatform(hostPlatform);
    application->setTouchScreen(hostTouchScreen);
    application->setPictureSets(hostPictureSets);
    application->run();
}

// The GL context was lost: nothing of the old one is valid, so forget every GL object and let
// shaders and textures be made again on their next use.
void RebuildGlObjects() {
    renderer->invalidateDeviceObjects();
    engine::TextureCache::instance().reloadAllTextures();
    engine::NotificationCenter::instance().postNotification(kComeToForeground);
    // Line width and draw colour back to their defaults, as a new context has them.
    engine::DrawPrimitives::reinitialize();
    // The scene itself may not have changed, so with unchanged frames skipped the new surface
    // could otherwise stay without a picture.
    engine::Director::instance().redrawNextFrame();
}

}  // namespace

int Entry_LibraryLoaded(void* vm) {
    javaVm = vm;
    return kNativeInterfaceVersion;
}

void* Entry_JavaVm() { return javaVm; }

void Entry_SetTargetPlatform(engine::TargetPlatform platform) { hostPlatform = platform; }

void Entry_SetTouchScreen(bool touch) { hostTouchScreen = touch; }

void Entry_SetPictureSets(engine::PictureSetRange sets) { hostPictureSets = sets; }

void Entry_SurfaceCreated(int width, int height, float pixelsPerPoint) {
    // A later call ignores its size arguments; a changed size reaches the view through
    // Entry_SurfaceResized.
    if (!application) StartGame(width, height, pixelsPerPoint);
    else RebuildGlObjects();
}

void Entry_DrawFrame(float seconds) {
    if (application) engine::Director::instance().mainLoop(seconds);
}

void Entry_SkipUnchangedFrames(bool skip) { engine::Director::instance().setSkipUnchangedFrames(skip); }

// True before the start, so a host that shows only drawn frames does not hold one back.
bool Entry_FrameWasDrawn() { return !application || engine::Director::instance().drewLastFrame(); }

void Entry_SurfaceExposed() { engine::Director::instance().redrawNextFrame(); }

void Entry_SurfaceResized(int width, int height, float pixelsPerPoint) {
    if (!application) return;
    engine::Director::instance().redrawNextFrame();
    // The size goes in before the application refits, which reads it back from the view. 1000 x
    // 750 gives 0.75, above 0.7, and turns on border mode, which stays on when the window widens
    // again.
    engine::GLView::instance().setFrameSize(float(width), float(height));
    engine::GLView::instance().setPixelsPerPoint(pixelsPerPoint);
    application->applicationFrameResized();
}

void Entry_TouchBegin(float x, float y) {
    if (application) engine::GLView::instance().handleTouchBegin(x, y);
}

void Entry_TouchMove(float x, float y) {
    if (application) engine::GLView::instance().handleTouchMove(x, y);
}

void Entry_TouchEnd(float x, float y) {
    if (application) engine::GLView::instance().handleTouchEnd(x, y);
}

void Entry_BackKey() {
    if (application) engine::GLView::instance().handleBackKey();
}

void Entry_KeyPressed(const engine::KeyPress& press) {
    if (!application) return;
    // M mutes and unmutes in every scene, over a message box too.
    if (press.key == engine::Key::M) {
        core::SwitchSound();
        return;
    }
    engine::GLView::instance().handleKeyPress(press);
}

void Entry_EnterBackground() {
    if (application) application->applicationDidEnterBackground();
}

void Entry_EnterForeground() {
    if (application) application->applicationWillEnterForeground();
}

void Entry_PauseWhileAway() {
    if (application) application->pauseLevelWhileAway();
}

void Entry_SaveProgress() {
    if (application) core::WriteSave();
}

// False before the start and also after Entry_Shutdown, so it has to be asked while the game still
// exists.
bool Entry_HasEnded() { return application && engine::Director::instance().isEnded(); }

int Entry_SceneState() { return static_cast<int>(core::Game().sceneState); }

void Entry_Shutdown() {
    // First, because its destructor may still write the save and release the shared art, and it
    // calls the audio engine, which must still exist.
    application.reset();
    // Scenes and their textures go while the GL context they were drawn with is still there.
    engine::Director::instance().reset();
    engine::TextureCache::instance().removeAllTextures();
    // Cleared before the renderer is destroyed, so the current-renderer slot never points at a
    // dead object.
    engine::Renderer::setCurrent(nullptr);
    renderer.reset();
}
