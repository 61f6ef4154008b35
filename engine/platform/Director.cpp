#include "engine/platform/Director.h"

#include "engine/base/Ref.h"
#include "engine/platform/GLView.h"
#include "engine/render/PictureSet.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction still reach the scheduler.
    static Director* director = new Director();
    return *director;
}

void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    Renderer::setCurrent(renderer);
    redrawNextFrame();
}

void Director::setSkipUnchangedFrames(bool skip) {
    skipUnchangedFrames_ = skip;
    redrawNextFrame();
}

bool Director::isInTransition() const { return dynamic_cast<TransitionFade*>(running_) != nullptr; }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    next_ = scene;
    // The first scene is on stage at once, so the first frame already draws it.
    setNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == running_) return;
    if (auto* transition = dynamic_cast<TransitionFade*>(running_)) transition->finish();
    next_ = scene;
}

void Director::handOverFinishedTransition() {
    auto* transition = dynamic_cast<TransitionFade*>(running_);
    if (!transition || !transition->isFinished()) return;
    touches_.cancelAll();
    Scene* in = transition->getInScene();
    // Taken before the transition is released, so the scene outlives it; this reference becomes
    // the one running_ holds.
    in->retain();
    transition->onExit();
    transition->cleanup();
    running_ = in;
    transition->release();
}

void Director::setNextScene() {
    handOverFinishedTransition();
    if (!next_) return;
    touches_.cancelAll();
    Scene* incoming = next_.Take();
    auto* transition = dynamic_cast<TransitionFade*>(incoming);
    if (transition) {
        transition->setOutScene(running_);
    } else if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    if (running_) running_->release();
    running_ = incoming;
    running_->onEnter();
    if (!transition) running_->onEnterTransitionDidFinish();
    handOverFinishedTransition();  // a fade of no length is over as soon as it starts
}

void Director::startAnimation() {
    animating_ = true;
    lastFrame_.reset();  // the time spent in the background is not a frame
    redrawNextFrame();   // nor is what the surface showed then kept
}

void Director::mainLoop() {
    float dt = 0;
    if (nextDelta_) {
        dt = *nextDelta_;
        nextDelta_.reset();
    } else {
        auto now = std::chrono::steady_clock::now();
        // With no earlier time point, as on the first frame or after startAnimation, dt stays 0.
        if (lastFrame_) dt = std::chrono::duration<float>(now - *lastFrame_).count();
        lastFrame_ = now;
    }
    mainLoop(dt);
}

void Director::setPictureSets(PictureSetRange sets, std::function<bool()> maySwitch) {
    pictureSets_ = sets;
    maySwitchPictureSet_ = std::move(maySwitch);
    if (view_) TextureCache::instance().usePictureSet(ChoosePictureSet(view_->getPixelScale(), sets));
}

void Director::keepPictureSet() {
    if (!pictureSets_ || !view_) return;
    TextureCache& cache = TextureCache::instance();
    cache.requestPictureSet(ChoosePictureSet(view_->getPixelScale(), *pictureSets_));
    // A picture that moves to the new set keeps its texture and its texture coordinates, so the
    // frame it first shows in would look unchanged to the frame check: a switch draws in full.
    const bool moving = cache.isSwitchingPictureSet();
    if (!maySwitchPictureSet_ || maySwitchPictureSet_()) {
        if (cache.advancePictureSetSwitch() || moving) redrawNextFrame();
    }
}

void Director::mainLoop(float dt) {
    if (ended_) return;
    if (animating_) {
        delta_ = dt < 0 ? 0 : dt;
        scheduler_.update(delta_);
        actionManager_.update(delta_);
        setNextScene();
        keepPictureSet();
        drewLastFrame_ = !showsNothingNew();
        if (drewLastFrame_) drawScene();
        ++frames_;
    }
    AutoreleasePool::drain();
    if (endRequested_) {
        purge();
        if (endHandler_) endHandler_();
    }
}

void Director::drawScene() {
    if (!renderer_) return;
    if (view_) {
        renderer_->setViewport(view_->getViewPortRect());
        renderer_->setThinnestLine(view_->getPixelsPerPoint());
    }
    renderer_->setDesignSize(getWinSize());
    renderer_->beginFrame();
    if (running_) running_->visit(*renderer_, Affine::identity());
    renderer_->endFrame();
}

// The scene visited once more into the detector (the current renderer meanwhile, as some nodes
// draw through that): a few microseconds, where drawing a frame costs milliseconds.
bool Director::showsNothingNew() {
    if (!skipUnchangedFrames_ || !renderer_) return false;
    Renderer::setCurrent(&unchanged_);
    unchanged_.beginFrame();
    if (view_) unchanged_.setViewport(view_->getViewPortRect());
    unchanged_.setDesignSize(getWinSize());
    if (running_) running_->visit(unchanged_, Affine::identity());
    unchanged_.endFrame();
    Renderer::setCurrent(renderer_);
    return !unchanged_.changed();
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : kDesignSize; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : kDesignSize; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2{}; }

void Director::purge() {
    touches_.cancelAll();
    next_.Reset();
    if (running_) {
        Scene* leaving = running_;
        running_ = nullptr;
        if (auto* transition = dynamic_cast<TransitionFade*>(leaving)) {
            transition->abandon();
        } else {
            leaving->onExit();
            leaving->cleanup();
        }
        leaving->release();
    }
    actionManager_.clear();
    scheduler_.clear();
    AutoreleasePool::drain();
    ended_ = true;
}

void Director::reset() {
    purge();
    ended_ = false;
    endRequested_ = false;
    animating_ = true;
    nextDelta_.reset();
    lastFrame_.reset();
    delta_ = 0;
    frames_ = 0;
    skipUnchangedFrames_ = false;
    drewLastFrame_ = false;
    redrawNextFrame();
    pictureSets_.reset();
    maySwitchPictureSet_ = nullptr;
}

}  // namespace engine
