#pragma once

#include "engine/platform/Application.h"
#include "engine/render/PictureSet.h"

// The game's application object: the launch configures the engine and shows the main menu;
// going to the background saves and pauses, coming back resumes what the background paused.
class GameApplication : public engine::Application {
public:
    // Wires the scene directory into the game state.
    GameApplication();
    ~GameApplication() override;  // shuts the audio engine down

    bool applicationDidFinishLaunching() override;
    // The frame took a new size (a resized window, fullscreen and back): the design is fitted to
    // it by the same show-all, stretch and border rules as at launch, so a resize never stretches
    // what a launch at that size would not.
    void applicationFrameResized();
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The player went away where coming back must not drop them straight into play (a hidden
    // browser tab): a level in play waits behind its pause menu.
    void pauseLevelWhileAway();
    // The picture sets the host's assets hold (every one unless the host says otherwise).
    void setPictureSets(engine::PictureSetRange sets) { pictureSets_ = sets; }

private:
    engine::PictureSetRange pictureSets_;
};
