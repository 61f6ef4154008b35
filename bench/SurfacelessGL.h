#pragma once

// An OpenGL ES 2.0 context without any window or display server, for benchmarks that count what
// the GLES2 renderer sends: Mesa's surfaceless EGL platform with a small off-screen surface.

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string>
#include <vector>

namespace bench {

class SurfacelessGL {
public:
    SurfacelessGL(int width, int height) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            error_ = "no eglGetPlatformDisplayEXT";
            return;
        }
        display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
            error_ = "no surfaceless EGL display";
            return;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                           EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
        EGLConfig& config = config_;
        EGLint configs = 0;
        if (!eglChooseConfig(display_, configAttributes, &config, 1, &configs) || configs < 1) {
            error_ = "no GLES2 configuration";
            return;
        }
        const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, surfaceAttributes);
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
        if (surface_ == EGL_NO_SURFACE || context_ == EGL_NO_CONTEXT ||
            !eglMakeCurrent(display_, surface_, surface_, context_)) {
            error_ = "no GLES2 context";
        }
    }
    ~SurfacelessGL() {
        if (display_ == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        for (EGLContext shared : shared_) eglDestroyContext(display_, shared);
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        eglTerminate(display_);
    }
    SurfacelessGL(const SurfacelessGL&) = delete;
    SurfacelessGL& operator=(const SurfacelessGL&) = delete;

    bool ok() const { return error_.empty(); }

    // A second context on the same surface that shares this one's textures and programs, with a
    // state of its own; EGL_NO_CONTEXT when there is none.
    EGLContext MakeSharedContext() {
        if (!ok()) return EGL_NO_CONTEXT;
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLContext shared = eglCreateContext(display_, config_, context_, contextAttributes);
        if (shared != EGL_NO_CONTEXT) shared_.push_back(shared);
        return shared;
    }
    // Makes `context` (this one's own when EGL_NO_CONTEXT) current on the surface.
    bool Use(EGLContext context = EGL_NO_CONTEXT) {
        return eglMakeCurrent(display_, surface_, surface_, context == EGL_NO_CONTEXT ? context_ : context);
    }
    // Makes `context` current on the calling thread without a surface (the surface may be current
    // on one thread only), or with EGL_NO_CONTEXT leaves the thread without one.
    bool UseWithoutSurface(EGLContext context) {
        return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }
    const std::string& error() const { return error_; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLConfig config_ = nullptr;
    std::vector<EGLContext> shared_;
    std::string error_;
};

}  // namespace bench
