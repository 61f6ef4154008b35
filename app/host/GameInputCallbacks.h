#pragma once

#include "engine/sdl/SdlEventPump.h"

// The player's input as every SDL host hands it to the game: the mouse or a finger as one touch,
// the back key, and the desktop keys (pause, restart, next level, the arrows' aim, Space and
// Enter to fire; the table itself is the event pump's). A host adds what is its own: fullscreen,
// the background, resizing, closing.
engine::SdlEventCallbacks GameInputCallbacks();
