/*
 * Shows a blocking information box through SDL, and prints title and text to stderr when SDL
 * reports failure.
 */
#include "engine/sdl/SdlMessageBox.h"

#include <cstdio>

#include <SDL.h>

namespace engine {

void SdlMessageBox::show(const std::string& text, const std::string& title) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                 parent_) != 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

}  // namespace engine
