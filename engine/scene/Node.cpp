/*
 * Keeps a tree of nodes, passes stage events down it and draws it in order. A parent holds a
 * reference to each child, while the child's pointer back holds none. Entering and leaving the
 * stage resume and pause a node's update and actions in the director's scheduler and action
 * manager before the children are told. Changes to the child order only mark the list, which is
 * sorted at the next ordered read or visit. Each visit also stores the world transform that
 * drawing uses.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Children added later draw above earlier ones of the same z-order.
unsigned long long nextArrival = 0;

Scheduler& scheduler() { return Director::instance().getScheduler(); }
ActionManager& actions() { return Director::instance().getActionManager(); }
}  // namespace

Node* Node::create() { return autoreleased(new Node()); }

Node::Node() = default;

Node::~Node() {
    // Actions and updates must never reach a freed node: drop them without calling back.
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleUpdate(this);
    for (Node* child : children_) {
        // A child that others still hold outlives this node, so its pointer back is cleared before
        // the reference goes.
        child->parent_ = nullptr;
        child->release();
    }
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

// Going through the parent also gives the node a new arrival number, so even setting the same z
// again moves it in front of its equals.
void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        zOrder_ = z;
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this || child->parent_) return;
    child->retain();
    child->parent_ = this;
    child->zOrder_ = z;
    // The default tag leaves one set earlier with setTag in place.
    if (tag != kInvalidTag) child->tag_ = tag;
    child->arrival_ = nextArrival++;
    children_.push_back(child);
    childrenDirty_ = true;
    // A child joining a running parent has missed the parent's onEnter, so it is called here. If
    // the transition is still going on, the second call reaches the child later with its siblings.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = z;
    child->arrival_ = nextArrival++;
    childrenDirty_ = true;
}

// Exit and clean-up come first, while the child still has its parent. Both may run overrides that
// change children_, so the child is searched for only afterwards. The release is last because it
// may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end() || child->parent_ != this) return;  // a callback took it already
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) removeChild(children_.back(), cleanup);
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    // Arrival numbers are unique among children, so no two compare equal and the unstable
    // std::sort still gives one fixed order.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes all carry kInvalidTag, so looking for it would find an arbitrary one.
    if (tag == kInvalidTag) return nullptr;
    for (Node* child : getChildren())
        if (child->tag_ == tag) return child;
    return nullptr;
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Off the stage the last argument is true, and onEnter later resumes the target, so actions
    // can be set up before the node is shown.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { actions().stopAction(action); }

void Node::stopActionByTag(int tag) { actions().stopActionByTag(tag, this); }

void Node::stopAllActions() { actions().stopAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

std::size_t Node::numberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate(int priority) { scheduler().scheduleUpdate(this, priority, !running_); }

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

bool Node::isUpdateScheduled() const { return scheduler().isScheduled(this); }

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    forEachChildSafely([](Node* child) { child->cleanup(); });
}

void Node::onEnter() {
    running_ = true;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    forEachChildSafely([](Node* child) {
        // An earlier sibling's callback may have removed and re-added this child, in which case
        // addChild has entered it already.
        if (!child->running_) child->onEnter();
    });
}

void Node::onExit() {
    running_ = false;
    transitionFinished_ = false;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    forEachChildSafely([](Node* child) {
        if (child->running_) child->onExit();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChildSafely([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::visit(Renderer& renderer, const Affine& parentTransform) {
    // Skips the whole subtree and leaves worldTransform_ as the last visible visit set it.
    if (!visible_) return;
    worldTransform_ = parentTransform * nodeToParentTransform();
    sortChildren();
    // The list is sorted, so i stops at the first child with z 0 or more, and the second loop goes
    // on from there.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, worldTransform_);
    // Set only after the children behind have been visited, since their visits put their own
    // transforms in the renderer.
    if (!drawsInWorldSpace_) renderer.setTransform(worldTransform_);
    draw(renderer);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, worldTransform_);
}

// Scales, rotates, then shifts so that the anchor lands on the position. Content 100 wide with
// anchor 0.5, at x 200 and scale 2, gets tx = 200 - 2 * 50 = 100 and spans 100 to 300.
Affine Node::nodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    // Clockwise degrees on screen are a negative angle in the y-up design space.
    float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    float c = 1, s = 0;
    if (rotation_ != 0) {
        c = std::cos(radians);
        s = std::sin(radians);
    }
    Affine m{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, 0, 0};
    m.tx = x - (m.a * anchor.x + m.c * anchor.y);
    m.ty = y - (m.b * anchor.x + m.d * anchor.y);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first. Nothing
    // here depends on an earlier visit.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const {
    Affine m = nodeToParentTransform();
    // All four corners are needed because rotation can make any of them the outermost: 100 by 50
    // turned by 90 degrees gives a box 50 by 100.
    Vec2 corners[4] = {m.apply({0, 0}), m.apply({contentSize_.width, 0}),
                       m.apply({0, contentSize_.height}),
                       m.apply({contentSize_.width, contentSize_.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Node::isVisibleOnStage() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

}  // namespace engine
