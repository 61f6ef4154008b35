#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Frame times are floats: anything timed (an action, a fade) whose elapsed time is this close to
// its end has ended.
inline constexpr double kTimedEndTolerance = 1e-5;

// Something that changes a node over time. The action manager steps it once per frame until it
// is done; `update(progress)` receives 0..1 for timed actions.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual bool isDone() const = 0;
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called when the action finishes or is stopped early; the target is still alive then.
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float progress) = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The node is going away: forget it without touching it.
    void forgetTarget() { target_ = nullptr; }

protected:
    Node* target_ = nullptr;  // not retained: the action manager lives shorter than the node's entry

private:
    int tag_ = kInvalidTag;
};

// An action with a known length in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}

    float duration_;
};

}  // namespace engine
