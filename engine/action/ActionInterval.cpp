/*
 * Turns elapsed seconds into progress from 0 to 1 and passes it to update, where the simple
 * actions set a node's position, scale, rotation or opacity from values captured in
 * startWithTarget. Sequence, Spawn and Repeat retain their children and drive them through update
 * with a progress derived from their own, so the children's clocks stand still; RepeatForever
 * steps its inner action instead. startWithTarget must precede the first step. Stopping clears the
 * target, which is why the loops test target_ again after running a child.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Does not clamp, so the progress above 1 that an elastic ease passes on overshoots: lerp(0, 10,
// 1.2) is 12.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Null entries are harmless here, since dynamic_cast of a null pointer gives null.
bool containsForever(const std::vector<FiniteTimeAction*>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](FiniteTimeAction* a) {
        return dynamic_cast<RepeatForever*>(a) != nullptr;
    });
}

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* a : actions)
        if (a) kept.push_back(a);
    return kept;
}

// Progress of a child that started at `start` (seconds) within its parent's time `now`.
float localProgress(float now, float start, float duration) {
    // Avoids a division by zero: a child without length is complete as soon as its start is
    // reached. Otherwise a 4 s child that started at 2 s stands at 0.25 when now is 3 s.
    if (duration <= 0) return now >= start ? 1.0f : 0.0f;
    return std::clamp((now - start) / duration, 0.0f, 1.0f);
}
}  // namespace

// The stepped flag keeps a zero-length action from counting as done before its first step has
// applied the end value.
bool ActionInterval::isDone() const { return stepped_ && elapsed_ + kTimedEndTolerance >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

void ActionInterval::step(float dt) {
    stepped_ = true;
    // Negative frame times are ignored. The sum may run past the duration, and RepeatForever
    // relies on that surplus.
    elapsed_ += std::max(0.0f, dt);
    float t = 1;
    // Uses the same tolerance as isDone, so the step that makes the action done also passes
    // exactly 1.
    if (duration_ > 0 && elapsed_ + kTimedEndTolerance < duration_)
        t = float(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    update(t);
}

// Moves.

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start of the run and not in create, so the move begins wherever the node stands
    // when its turn comes.
    if (target) start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Computed from the start position each time, so rounding does not build up; position changes
    // made by others during the move are overwritten.
    if (target_) target_->setPosition(start_ + delta_ * t);
}

// Scale and rotation.

ScaleTo* ScaleTo::create(float duration, float scale) {
    return autoreleased(new ScaleTo(duration, scale, scale));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return autoreleased(new RotateBy(duration, deltaDegrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

// Opacity.

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // Rounds to the nearest step: halfway from 255 to 0 is 127.5, which becomes 128.
    target_->setOpacity(std::uint8_t(std::lround(lerp(float(start_), float(end_), t))));
}

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }

// Sequence.

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (containsForever(actions)) return nullptr;
    // An empty or all-null list still yields a sequence; its length is 0 and it is done after one
    // step.
    std::vector<FiniteTimeAction*> kept = withoutNulls(actions);
    float duration = 0;
    for (FiniteTimeAction* a : kept) duration += a->getDuration();
    return autoreleased(new Sequence(std::move(kept), duration));
}

Sequence::Sequence(std::vector<FiniteTimeAction*> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)) {
    // One retain per entry, matched in the destructor, so an action listed twice is also counted
    // twice.
    for (FiniteTimeAction* a : actions_) a->retain();
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started here. Each starts when its turn comes and so captures the node as its
    // predecessor left it.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // At most the current child is running: earlier ones were stopped as they finished, later ones
    // have not started.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    float now = t * duration_;
    float start = 0;
    // Where the current child begins on the sequence's own clock.
    for (std::size_t i = 0; i < current_; ++i) start += actions_[i]->getDuration();
    // Finish every action whose time is over (each exactly once), then move the current one.
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        float length = action->getDuration();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        // One long frame may finish several children: with lengths 1 s and 2 s, now = 1.5 ends the
        // first and puts the second at 0.25. Testing t as well finishes them all at the end, even
        // if rounding leaves now slightly short.
        bool over = t >= 1 || now >= start + length;
        if (!over) {
            action->update(localProgress(now, start, length));
            break;
        }
        // Applies the exact end value even when no frame fell on the child's end.
        action->update(1);
        if (!target_) break;  // the action stopped this sequence
        action->stop();
        ++current_;
        currentStarted_ = false;
        start += length;
    }
}

// Spawn.

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (containsForever(actions)) return nullptr;
    std::vector<FiniteTimeAction*> kept = withoutNulls(actions);
    float duration = 0;
    for (FiniteTimeAction* a : kept) duration = std::max(duration, a->getDuration());
    return autoreleased(new Spawn(std::move(kept), duration));
}

// finished_ takes its size from actions_ because the parameter has already been moved from; this
// needs actions_ to be declared first.
Spawn::Spawn(std::vector<FiniteTimeAction*> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)), finished_(actions_.size(), false) {
    for (FiniteTimeAction* a : actions_) a->retain();
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), false);
    // All children start together, so each captures the node's state before any of them has
    // changed it.
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    // Keeps a second stop from stopping the children again.
    std::fill(finished_.begin(), finished_.end(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    float now = t * duration_;
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        // Shorter children end early: at now = 1 a 1 s child is finished while a 4 s child stands
        // at 0.25.
        float local = t >= 1 ? 1 : localProgress(now, 0, actions_[i]->getDuration());
        actions_[i]->update(local);
        // If the update stopped this spawn, target_ is null and stop has already reached this
        // child, so it must not be stopped twice.
        if (local >= 1 && target_) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
}

// Repeat.

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    // A repeat-forever has duration 0, so its rounds would count as over at once; it is refused.
    if (!action || dynamic_cast<RepeatForever*>(action)) return nullptr;
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * float(times)), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    // Progress counted in rounds: t = 0.5 of 3 rounds is 1.5, meaning one round finished and the
    // second halfway.
    float loops = t * float(times_);
    // Finish each loop whose time is over exactly once, then move the current loop.
    while (target_ && completed_ < times_) {
        if (!innerRunning_) {
            // Started anew for each round, so a repeated MoveBy continues from where the previous
            // round ended.
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        bool over = t >= 1 || inner_->getDuration() <= 0 || loops >= float(completed_ + 1);
        if (!over) {
            inner_->update(std::clamp(loops - float(completed_), 0.0f, 1.0f));
            break;
        }
        inner_->update(1);
        if (!target_) break;
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
    }
}

// Repeat forever.

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(ActionInterval* action) : ActionInterval(0), inner_(action) {
    inner_->retain();
}

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    // This step may run a callback that stops the whole action, hence the target test before the
    // restart.
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) return;
    // Carry the time past the end into the next round, so the rhythm does not drift.
    // A zero-length round runs once per frame.
    float duration = inner_->getDuration();
    // Must be read before the restart sets elapsed back to 0. A 1 s round that reached 1.02 s
    // starts the next one at 0.02 s; ending within the tolerance can make this slightly negative.
    double overflow = duration > 0 ? inner_->getElapsed() - duration : 0;
    inner_->stop();
    inner_->startWithTarget(target_);
    // An overflow longer than a round is kept in the inner action's elapsed time, and the
    // following frames work it off one round at a time.
    if (overflow > 0) inner_->step(float(overflow));
}

}  // namespace engine
