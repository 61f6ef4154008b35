/*
 * Wraps another interval action and feeds it a reshaped progress through update, so the inner
 * action's own clock is not stepped here.
 */
#include "engine/action/ActionEase.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    if (!action) return nullptr;
    return autoreleased(new EaseElasticOut(action, period));
}

EaseElasticOut::EaseElasticOut(ActionInterval* action, float period)
    : ActionInterval(action->getDuration()), inner_(action), period_(period > 0 ? period : kDefaultPeriod) {
    inner_->retain();
}

EaseElasticOut::~EaseElasticOut() { inner_->release(); }

float EaseElasticOut::curve(float t, float period) {
    // Pins both ends: with period 0.3 the formula alone would give about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = period / 4;
    // At t = 0.15 and period 0.3 this gives about 1.35, so the inner action receives progress
    // above 1.
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi_v<float> / period) + 1;
}

void EaseElasticOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseElasticOut::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void EaseElasticOut::update(float t) { inner_->update(curve(t, period_)); }

}  // namespace engine
