/*
 * Holds one plain pointer to the host's window switch, null until set.
 */
#include "engine/platform/WindowMode.h"

namespace engine {

namespace {
WindowMode* installed = nullptr;
}

WindowMode* WindowMode::instance() { return installed; }

void WindowMode::setInstance(WindowMode* mode) { installed = mode; }

}  // namespace engine
