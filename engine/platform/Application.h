#pragma once

#include "engine/platform/TargetPlatform.h"

namespace engine {

// The game's application object: one per process, created by the host.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The live application, or null.
    static Application* instance();

    // Launches the game: returns what applicationDidFinishLaunching answered.
    bool run();
    TargetPlatform getTargetPlatform() const { return platform_; }
    // The host says what it is (the desktop host by default).
    void setTargetPlatform(TargetPlatform platform) { platform_ = platform; }
    // Whether the player plays by touch (not on the desktop by default).
    bool hasTouchScreen() const { return touchScreen_; }
    void setTouchScreen(bool touch) { touchScreen_ = touch; }

private:
    TargetPlatform platform_ = TargetPlatform::Desktop;
    bool touchScreen_ = false;
};

}  // namespace engine
