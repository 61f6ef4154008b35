/*
 * Switches scenes under a coloured curtain that is opaque at the midpoint. The update method
 * advances elapsed_, from which visit picks the scene and curtainOpacity the strength. Finishing
 * only raises a flag; the old scene leaves in onExit, or in abandon when the fade is cut off.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* next, Color3B color) {
    if (!next) return nullptr;
    return autoreleased(new TransitionFade(duration, next, color));
}

TransitionFade::TransitionFade(float duration, Scene* next, Color3B color)
    : duration_(std::max(0.0f, duration)), color_(color) {
    in_ = next;
}

TransitionFade::~TransitionFade() = default;

void TransitionFade::setOutScene(Scene* out) { out_ = out; }

// With a duration of 2, elapsed times 0.5 and 1.5 both give k = 0.5, which rounds to 128. A zero
// duration has no curtain and avoids the division.
std::uint8_t TransitionFade::curtainOpacity() const {
    double half = duration_ / 2;
    if (half <= 0) return 0;
    double k = elapsed_ < half ? elapsed_ / half : 1 - (elapsed_ - half) / half;
    return std::uint8_t(std::lround(std::clamp(k, 0.0, 1.0) * 255));
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    if (duration_ <= 0) finished_ = true;
    scheduleUpdate();
    // A scene that is already running must not be entered twice.
    if (!in_->isRunning()) in_->onEnter();
}

void TransitionFade::onExit() {
    Scene::onExit();
    if (out_ && out_->isRunning()) out_->onExit();
    in_->onEnterTransitionDidFinish();
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    if (out_) out_->cleanup();
}

void TransitionFade::update(float dt) {
    if (finished_) return;
    // A negative step counts as zero, so the fade cannot run backwards.
    elapsed_ += std::max(0.0f, dt);
    if (elapsed_ + kTimedEndTolerance >= duration_) finish();
}

void TransitionFade::finish() { finished_ = true; }

void TransitionFade::abandon() {
    // Calls the base version because this class's onExit would tell the new scene its transition
    // had finished.
    Scene::onExit();
    if (out_ && out_->isRunning()) out_->onExit();
    if (in_->isRunning()) in_->onExit();
    cleanup();
    // The cleanup above covers only this node and the old scene, since after a normal fade the new
    // one lives on.
    in_->cleanup();
}

void TransitionFade::visit(Renderer& renderer, const Affine& parentTransform) {
    bool secondHalf = elapsed_ >= duration_ / 2;
    // With no old scene, the new one is shown in both halves.
    Scene* shown = secondHalf || !out_ ? in_ : out_;
    shown->visit(renderer, parentTransform);
    std::uint8_t curtain = curtainOpacity();
    if (curtain == 0) return;
    Size s = Director::instance().getWinSize();
    std::array<Vec2, 4> corners{Vec2{0, 0}, Vec2{s.width, 0}, Vec2{s.width, s.height},
                                Vec2{0, s.height}};
    renderer.setTransform(parentTransform);
    renderer.drawSolidPolygon(corners, {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f,
                                        curtain / 255.0f});
}

}  // namespace engine
