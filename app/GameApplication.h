#pragma once

#include "engine/platform/Application.h"
#include "engine/render/PictureSet.h"

// The game's application object: the launch configures the engine, does the game's one-time
// start-up (sounds, the first frame's pictures, the save, the random seed) and shows the main menu;
// going to the background saves and pauses, coming back resumes what the background paused.
class GameApplication : public engine::Application {
public:
    // Wires the scene directory into the game state.
    GameApplication();
    // Ends the game if it ends on the main menu (the window closed under it), then the audio.
    ~GameApplication() override;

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

    // The game's one-time start-up, in the order it needs: the sounds first (the effects are
    // decoded on the sound engine's own thread meanwhile), then the first frame's pictures side
    // by side, the shared art, the save, the random seed and the display size. The launch runs
    // it before the main menu; a test that starts at the main menu runs it too.
    static void startUp();
    // The game's end on the main menu (its back key, or the window closed under it): the
    // progress saved (if the save is still there), the shared art and the sound let go. The
    // launch makes it the director's end handler.
    static void endGame();

private:
    engine::PictureSetRange pictureSets_;
};
