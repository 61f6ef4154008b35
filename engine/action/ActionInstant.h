#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace engine {

// Happens at once: done after its first step (or, inside a sequence, when its turn comes).
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}

private:
    bool done_ = false;
};

// Calls a function once per run.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

    std::function<void()> function_;
    bool called_ = false;
};

}  // namespace engine
