#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/base/Frame.h"
#include "engine/base/Held.h"
#include "engine/base/Geometry.h"
#include "engine/platform/ActionManager.h"
#include "engine/platform/Scheduler.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/render/FrameChangeDetector.h"
#include "engine/render/PictureSet.h"

namespace engine {

class GLView;
class Renderer;
class Scene;

// Runs the stage: one running scene, a pending replacement, and the frame loop.
// A frame (mainLoop): input has already been dispatched by the host → scheduled updates, then
// actions → the pending scene change → visit and draw through the renderer → autorelease drain.
// A frame that would send the renderer exactly what the last one sent can be left undrawn.
class Director {
public:
    static Director& instance();

    void setRenderer(Renderer* renderer);  // not owned; also becomes Renderer::current()
    Renderer* getRenderer() const { return renderer_; }
    void setOpenGLView(GLView* view) { view_ = view; }
    GLView* getOpenGLView() const { return view_; }

    void runWithScene(Scene* scene);
    // Takes effect during the next frame (after the updates). A second request before that
    // replaces the first; a request while a transition runs first completes that transition.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const;

    // Background: no updates and no drawing until startAnimation.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Leaves the stage at the end of the current frame; later frames do nothing.
    void end() { endRequested_ = true; }
    bool isEnded() const { return ended_; }
    bool isEndRequested() const { return endRequested_; }
    // Runs once the stage has been left at the request of end(), not when reset() clears it.
    void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // Keeps the pictures on the set the frame's pixel scale wants (engine/render/PictureSet.h),
    // among the host's `sets`: chosen at once now, and from then on each frame moves one
    // picture of a switch over, on the frames `maySwitch` allows (null: every frame). A resize
    // that crosses a threshold starts a switch. Without this call the pictures stay at 1×.
    void setPictureSets(PictureSetRange sets, std::function<bool()> maySwitch);
    // One frame; its length is measured on the wall clock unless the host fixes it
    // (scripted runs pass 1/60).
    void mainLoop();
    void mainLoop(float dt);
    void setNextDeltaTime(float dt) { nextDelta_ = dt; }

    // While nothing on screen changes (a paused level, a still menu page), the frame is not drawn
    // again: the scene is visited into a FrameChangeDetector first, and only a frame that differs
    // from the last reaches the renderer. The picture on screen stays, so a host swaps only after
    // a drawn frame (drewLastFrame). Off until a host turns it on: tests and tools count the
    // renderer's calls of every frame.
    void setSkipUnchangedFrames(bool skip);
    bool drewLastFrame() const { return drewLastFrame_; }
    // The next frame is drawn however unchanged it is: what is on screen was lost (the window
    // was uncovered, the GL context is new) or is about to be read back.
    void redrawNextFrame() { unchanged_.forget(); }
    float getDeltaTime() const { return delta_; }
    unsigned long long getTotalFrames() const { return frames_; }

    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return touches_; }

    // Drops every scene, update and action and drains the pool: the state of a fresh process
    // (tests, and the end of the game).
    void reset();

private:
    Director() = default;
    void setNextScene();
    void keepPictureSet();
    void handOverFinishedTransition();
    void drawScene();
    bool showsNothingNew();
    void purge();

    Renderer* renderer_ = nullptr;
    GLView* view_ = nullptr;
    Scene* running_ = nullptr;  // one reference
    Held<Scene> next_;
    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
    double animationInterval_ = kFrameInterval;
    std::optional<float> nextDelta_;
    float delta_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    unsigned long long frames_ = 0;
    bool skipUnchangedFrames_ = false;
    bool drewLastFrame_ = false;
    FrameChangeDetector unchanged_;
    std::optional<PictureSetRange> pictureSets_;  // none: no set choice
    std::function<bool()> maySwitchPictureSet_;
    std::function<void()> endHandler_;
    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touches_;
};

}  // namespace engine
