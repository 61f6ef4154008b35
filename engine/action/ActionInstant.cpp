/*
 * Runs actions whose whole work is a single update(1); startWithTarget resets their flags so the
 * same object can run again.
 */
#include "engine/action/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    update(1);
    done_ = true;
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    called_ = false;
}

void CallFunc::update(float) {
    if (called_) return;
    // Set before the call, so a function that re-enters update is not run twice.
    called_ = true;
    if (function_) function_();
}

}  // namespace engine
