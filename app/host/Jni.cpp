// The JNI face of the game's library: JNI_OnLoad and the native methods of org.morva.MorvaNative.
#include <jni.h>

#include <memory>
#include <string>

#include "app/Entry.h"
#include "app/host/GameFiles.h"
#include "app/host/HostPaths.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/RecordingMessageBox.h"
#include "core/PanelMessageBox.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/SdlWindow.h"

namespace {


// What Entry_LibraryLoaded returned at load, kept so that Java can ask for it; 0 until then.
int loadedVersion = 0;

// What a desktop JVM lacks that an Android app has: a GL surface, sound and message boxes.
struct HeadlessSurface {
    // Members are destroyed in reverse order, so the window goes last.
    std::unique_ptr<engine::SdlWindow> window;
    engine::RecordingAudioEngine audio;
    engine::RecordingMessageBox boxes;     // what the game never got to draw
    // Built from `boxes`, so it must stay declared after it.
    PanelMessageBox panels{boxes};         // the game's drawn boxes, as on every host
};
// Null unless openHeadlessSurface succeeded. While it is set, the engine has been given plain
// pointers into it.
std::unique_ptr<HeadlessSurface> surface;

// A null string gives an empty one. The characters are copied so that the VM's buffer can be
// released before returning.
std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// The numbers are the contract with the Java caller. They differ from Android's MotionEvent, where
// 1 is up and 2 is move, so its action codes cannot be passed on unchanged.
enum TouchAction { kTouchBegin = 0, kTouchMove = 1, kTouchEnd = 2 };

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Whoever loads the library through the VM is the app's Java side.
    Entry_SetTargetPlatform(engine::TargetPlatform::Android);
    Entry_SetTouchScreen(true);
    loadedVersion = Entry_LibraryLoaded(vm);
    // The VM takes this value as the JNI version the library needs and refuses to load the library
    // if it does not support that version.
    return loadedVersion;
}

JNIEXPORT jint JNICALL Java_org_morva_MorvaNative_loadedVersion(JNIEnv*, jclass) {
    return loadedVersion;
}

JNIEXPORT jboolean JNICALL Java_org_morva_MorvaNative_hasJavaVm(JNIEnv*, jclass) {
    return Entry_JavaVm() != nullptr;
}

// Returns null on success, else a message. The surface is built in a local and becomes the global
// only once its window is open, so after a failure `surface` is still null and the call can be
// made again.
JNIEXPORT jstring JNICALL Java_org_morva_MorvaNative_openHeadlessSurface(JNIEnv* env, jclass,
                                                                         jint width, jint height,
                                                                         jstring assetsDir,
                                                                         jstring dataDir) {
    if (surface) return env->NewStringUTF("the surface is already open");
    const std::string assets = ToString(env, assetsDir);
    const std::string data = ToString(env, dataDir);
    if (auto problem = PrepareGameFiles(assets, data)) return env->NewStringUTF(problem->c_str());

    auto opened = std::make_unique<HeadlessSurface>();
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    std::string error;
    opened->window = engine::SdlWindow::open(options, &error);
    if (!opened->window) return env->NewStringUTF(("cannot open the surface: " + error).c_str());

    // Moving the unique_ptr below does not move the object it owns, so these addresses stay good.
    engine::AudioEngine::setInstance(&opened->audio);
    engine::MessageBox::setInstance(&opened->panels);
    surface = std::move(opened);
    return nullptr;
}

JNIEXPORT void JNICALL Java_org_morva_MorvaNative_closeSurface(JNIEnv*, jclass) {
    // Must come first: it ends the game while the window still exists, and takes back the pointers
    // to the audio engine and boxes that reset() then destroys.
    ShutDownGame();
    surface.reset();
}

JNIEXPORT void JNICALL Java_org_morva_MorvaNative_onSurfaceCreated(JNIEnv*, jclass, jint width,
                                                                   jint height) {
    Entry_SurfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_org_morva_MorvaNative_onDrawFrame(JNIEnv*, jclass) {
    // Each call hands the game the same fixed step, however long the last frame took.
    Entry_DrawFrame(engine::kFrameSeconds);
    // Without a headless surface, showing the frame is left to the caller.
    if (surface) surface->window->swap();
}

JNIEXPORT void JNICALL Java_org_morva_MorvaNative_onTouch(JNIEnv*, jclass, jint action, jfloat x,
                                                          jfloat y) {
    switch (action) {
        case kTouchBegin: Entry_TouchBegin(x, y); break;
        case kTouchMove: Entry_TouchMove(x, y); break;
        case kTouchEnd: Entry_TouchEnd(x, y); break;
        default: break;
    }
}

JNIEXPORT void JNICALL Java_org_morva_MorvaNative_onBackPressed(JNIEnv*, jclass) { Entry_BackKey(); }

JNIEXPORT void JNICALL Java_org_morva_MorvaNative_onPause(JNIEnv*, jclass) {
    Entry_EnterBackground();
}

JNIEXPORT void JNICALL Java_org_morva_MorvaNative_onResume(JNIEnv*, jclass) {
    Entry_EnterForeground();
}

JNIEXPORT jint JNICALL Java_org_morva_MorvaNative_sceneState(JNIEnv*, jclass) {
    return Entry_SceneState();
}

JNIEXPORT jboolean JNICALL Java_org_morva_MorvaNative_hasEnded(JNIEnv*, jclass) {
    return Entry_HasEnded();
}

JNIEXPORT jint JNICALL Java_org_morva_MorvaNative_drawCallsLastFrame(JNIEnv*, jclass) {
    engine::Renderer* renderer = engine::Renderer::current();
    // A 0 can also mean that there is no renderer, not only a frame without draw calls.
    return renderer ? renderer->drawCallsLastFrame() : 0;
}

JNIEXPORT jstring JNICALL Java_org_morva_MorvaNative_lastAssetError(JNIEnv* env, jclass) {
    // NewStringUTF copies the text, so the Java string stays as it is when the cache's error
    // changes.
    return env->NewStringUTF(engine::TextureCache::instance().lastError().c_str());
}

}  // extern "C"
