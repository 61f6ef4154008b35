#pragma once

#include "engine/base/Frame.h"
#include "engine/platform/TargetPlatform.h"
#include "engine/render/PictureSet.h"
#include "engine/scene/Key.h"
#include "core/GameState.h"

// The game's native entry points, the same on every host: the Android app's Java side reaches
// them through the JNI wrappers, the desktop host `morva` calls them directly. All of them run
// on the drawing thread, with the host's GL context current.

// The interface version the library reports when it is loaded (JNI 1.4).
inline constexpr int kNativeInterfaceVersion = 0x00010004;

// Library loaded: keeps the host's VM handle for later calls into the host; returns the version.
int Entry_LibraryLoaded(void* javaVm);
void* Entry_JavaVm();

// What the host is; the launch reads it (the desktop unless the host says otherwise).
void Entry_SetTargetPlatform(engine::TargetPlatform platform);
// Before the surface: whether the player plays by touch (false, the desktop's, unless set).
void Entry_SetTouchScreen(bool touch);
// The picture sets the host's assets hold, read at launch (every set unless the host says
// otherwise; the browser's page downloads one).
void Entry_SetPictureSets(engine::PictureSetRange sets);

// The drawing surface exists. The first call gives the view its frame size (in pixels, with
// `pixelsPerPoint` of them per window or CSS pixel) and starts the game; a later one means the GL
// context was lost and made again: every GL object is rebuilt.
void Entry_SurfaceCreated(int width, int height, float pixelsPerPoint = 1);

// What a host needs beyond the two entry points to drive the game.
// One frame of the engine, `seconds` long: engine::kFrameSeconds on a host that paces its frames,
// the time since the frame before (FramePacer::measureFrame) in the browser.
void Entry_DrawFrame(float seconds);
void Entry_SurfaceResized(int width, int height, float pixelsPerPoint = 1);
// Frames that would show nothing new are left undrawn, once the host asks for it after the surface
// is made: such a host shows a frame only when Entry_FrameWasDrawn says it was drawn, and tells
// the game when its surface lost the picture it showed. (A host whose view swaps after every frame
// by itself, as Android's does, leaves it off.)
void Entry_SkipUnchangedFrames(bool skip);
bool Entry_FrameWasDrawn();
void Entry_SurfaceExposed();
void Entry_TouchBegin(float x, float y);      // window pixels, origin top-left
void Entry_TouchMove(float x, float y);
void Entry_TouchEnd(float x, float y);
void Entry_BackKey();
void Entry_KeyPressed(const engine::KeyPress& press);  // a desktop key
void Entry_EnterBackground();
void Entry_EnterForeground();
// Before Entry_EnterBackground on a host whose player may come back unawares (a hidden browser
// tab): a level in play opens its pause menu, so it waits for the player instead of going on.
void Entry_PauseWhileAway();
// Writes the save now (once it has been read in this run), as going to the background does: for a
// host that must stop the game at once, such as after a picture that cannot be loaded.
void Entry_SaveProgress();
bool Entry_HasEnded();                        // the game asked to end (main menu's back key)
int Entry_SceneState();                       // core::Game().sceneState
// Ends the process's game: the application object goes (and with it the audio engine).
void Entry_Shutdown();
