#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;
class Sprite;

// A thing on the stage: it has a place, a size, a look and children, and it can run actions and a
// per-frame update. Positions are in the parent's space (design units, y up); rotation is in
// degrees, clockwise positive. A node holds one reference to each child.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    // The point of the content that sits at the position, as a fraction of the content size.
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }
    // Layers and scenes take their position as their lower-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Both scales when they agree; the x scale otherwise.
    float getScale() const { return scaleX_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    // Children are drawn by z-order, then in the order they were added (or last reordered).
    // Negative z draws behind the parent's own drawing.
    void setZOrder(int z);
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // Adding a child that already has a parent is refused (it stays where it is).
    virtual void addChild(Node* child, int z = 0, int tag = kInvalidTag);
    void reorderChild(Node* child, int z);
    // Clean-up stops the child's actions and update (and those of its subtree).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup = true);
    void removeAllChildrenWithCleanup(bool cleanup = true);
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;

    // The action is retained until it is done or stopped. Returns it (null stays null).
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // update(dt) once per frame while the node is on the running stage.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    virtual void update(float dt) {}

    // Stops actions and the update of this node and all below it.
    virtual void cleanup();

    virtual void onEnter();
    virtual void onExit();
    virtual void onEnterTransitionDidFinish();
    bool isRunning() const { return running_; }

    // This node as a sprite, or null: what dynamic_cast<Sprite*> gives, without its type search,
    // for the sprite batch that asks it of every child every frame.
    virtual Sprite* asSprite() { return nullptr; }

    // Draws the node itself; the renderer's transform is the node's world transform.
    virtual void draw(Renderer& renderer) {}
    virtual void visit(Renderer& renderer, const Affine& parentTransform);

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The world transform computed by the last visit (identity before the first one).
    const Affine& lastWorldTransform() const { return worldTransform_; }
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // The tree is visible only if every ancestor is.
    bool isVisibleOnStage() const;

protected:
    void sortChildren() const;
    // Calls fn on a snapshot of the children, each kept alive for the call, so that a callback
    // may remove siblings.
    template <class Fn>
    void forEachChildSafely(Fn fn);
    // Nodes whose quads are already in design coordinates don't need the renderer's transform.
    bool drawsInWorldSpace_ = false;
    Affine worldTransform_;

private:
    void detachChild(Node* child, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int zOrder_ = 0;
    int tag_ = kInvalidTag;
    unsigned long long arrival_ = 0;
    bool running_ = false;
    bool transitionFinished_ = false;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
};

template <class Fn>
void Node::forEachChildSafely(Fn fn) {
    std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot)
        if (child->parent_ == this) fn(child);
    for (Node* child : snapshot) child->release();
}

}  // namespace engine
