/*
 * Keeps a pointer to the latest constructed application for global lookup; destroying an older one
 * leaves it alone.
 */
#include "engine/platform/Application.h"

namespace engine {

namespace {
Application* live = nullptr;
}

Application::Application() { live = this; }

Application::~Application() {
    if (live == this) live = nullptr;
}

Application* Application::instance() { return live; }

bool Application::run() { return applicationDidFinishLaunching(); }

}  // namespace engine
