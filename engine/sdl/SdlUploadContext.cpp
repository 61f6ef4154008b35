#include "engine/sdl/SdlUploadContext.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlUploadContext> SdlUploadContext::create(SDL_Window* drawingWindow, void* drawingContext) {
#ifdef __EMSCRIPTEN__
    // WebGL shares nothing between contexts.
    (void)drawingWindow;
    (void)drawingContext;
    return nullptr;
#else
    std::unique_ptr<SdlUploadContext> upload(new SdlUploadContext);
    upload->window_ = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (upload->window_) {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        upload->context_ = SDL_GL_CreateContext(upload->window_);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    }
    // Making a context makes it current: the drawing one goes back.
    SDL_GL_MakeCurrent(drawingWindow, drawingContext);
    if (!upload->context_) return nullptr;
    return upload;
#endif
}

SdlUploadContext::~SdlUploadContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlUploadContext::makeCurrent() { return SDL_GL_MakeCurrent(window_, context_) == 0; }

void SdlUploadContext::release() {
    SDL_GL_MakeCurrent(window_, nullptr);
    // The worker is not a thread SDL made, so SDL would never free what it keeps for the thread
    // (the current context and window, the error text); nothing of it is needed until the next
    // makeCurrent, which sets it again.
    SDL_TLSCleanup();
}

}  // namespace engine
