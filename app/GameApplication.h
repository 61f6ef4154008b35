#pragma once

#include "engine/platform/Application.h"

// The game's application object: the launch configures the engine and shows the main menu;
// going to the background saves and pauses, coming back resumes what the background paused.
class CGameApplication : public engine::Application {
public:
    CGameApplication() = default;
    ~CGameApplication() override;  // shuts the audio engine down

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // True while the game is paused only because the app went to the background.
    static bool isBackgroundPause() { return static_isBackgroundPause; }

private:
    static bool static_isBackgroundPause;
};
