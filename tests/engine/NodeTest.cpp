/*
 * Covers the node tree: the order of children, the rules about parents, the mapping between local
 * and world points, and which nodes get update, enter and exit calls. The ordering and transform
 * tests work on nodes without stepping frames. The update and callback tests run a scene on the
 * director and compare a log of strings, where both the entries and their order matter.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

struct OrderCase {
    std::vector<int> zOrders;   // added in this order, tag = index
    std::vector<int> expected;  // tags in drawing order
};

class ChildOrder : public EngineTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ChildOrder, SortedByZThenByArrival) {
    Node* parent = Node::create();
    for (std::size_t i = 0; i < GetParam().zOrders.size(); ++i)
        parent->addChild(Node::create(), GetParam().zOrders[i], int(i));
    EXPECT_EQ(tagsOf(parent), GetParam().expected);
}

// In the third row tags 1 and 4 share z −1 and keep their order of arrival, then comes tag 3 at 0,
// then tags 0 and 2 at 1. The last row checks that a parent without children gives an empty list.
INSTANTIATE_TEST_SUITE_P(Table, ChildOrder,
                         ::testing::Values(OrderCase{{0, 0, 0}, {0, 1, 2}},
                                           OrderCase{{3, 1, 2}, {1, 2, 0}},
                                           OrderCase{{1, -1, 1, 0, -1}, {1, 4, 3, 0, 2}},
                                           OrderCase{{}, {}}));

TEST_F(EngineTest, ReorderingAChildPutsItLastAmongItsEquals) {
    Node* parent = Node::create();
    for (int i = 0; i < 3; ++i) parent->addChild(Node::create(), 0, i);
    // The z value does not change here, but setting it counts as a new arrival, so tag 0 moves
    // behind tags 1 and 2.
    parent->getChildByTag(0)->setZOrder(0);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{1, 2, 0}));
    parent->getChildByTag(2)->setZOrder(-5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 1, 0}));
}

TEST_F(EngineTest, AChildWithAParentCannotBeAddedElsewhere) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    // A node cannot become its own child either; the count of 1 is the child added earlier.
    a->addChild(a);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST_F(EngineTest, TransformsFollowPositionAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(10, 10);
    parent->addChild(node);

    // The anchor (centre) sits on the position.
    expectNear(node->convertToWorldSpace({20, 10}), {110, 60});
    // The anchor is at (20, 10) in the content and lands on world (110, 60), so the content's
    // origin lies 20 left of and 10 below it.
    expectNear(node->convertToWorldSpace({0, 0}), {90, 50});

    // 90° clockwise: the content's right side points down the screen.
    node->setRotation(90);
    // (40, 10) is 20 to the right of the anchor; after the turn that becomes 20 downwards, 60 − 20
    // = 40.
    expectNear(node->convertToWorldSpace({40, 10}), {110, 40});

    node->setRotation(0);
    node->setScaleX(2);
    node->setScaleY(0.5f);
    // The offset from the anchor, (20, 10), scales to (40, 5), and adding (110, 60) gives (150,
    // 65). The next check runs the same numbers backwards.
    expectNear(node->convertToWorldSpace({40, 20}), {150, 65});
    expectNear(node->convertToNodeSpace({150, 65}), {40, 20});

    // The box is in the parent's space, so the parent's own offset of 100 is absent: the width is
    // 40 × 2 = 80 and the left edge 10 − 80 / 2 = −30.
    Rect box = node->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, -30);
    EXPECT_FLOAT_EQ(box.size.width, 80);
    EXPECT_FLOAT_EQ(box.size.height, 10);
}

TEST_F(EngineTest, ScenesIgnoreTheirAnchorForPosition) {
    Scene* scene = Scene::create();
    scene->setPosition(5, 7);
    expectNear(scene->convertToWorldSpace({0, 0}), {5, 7});
    scene->setScale(2);  // scales about the centre of the design area
    // The pivot does not move under scaling, so only the (5, 7) position shows in the result.
    expectNear(scene->convertToWorldSpace({480, 270}), {485, 277});
}

// Records when it is updated and can remove nodes from inside its own update.
struct Updater : Node {
    // Points at a vector owned by the test, and update writes through it unchecked, so it must be
    // set before the first frame and must outlive the last one.
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void(Updater*)> onUpdate;
    void update(float) override {
        log->push_back(name);
        if (onUpdate) onUpdate(this);
    }
};

Updater* updater(std::vector<std::string>& log, std::string name) {
    auto* u = new Updater();
    u->log = &log;
    u->name = std::move(name);
    // The pool takes over the reference from new, so the caller must add the node to a parent or
    // retain it before the next drain.
    return autoreleased(u);
}

TEST_F(EngineTest, UpdatesRunByPriorityThenScheduleOrder_OnlyOnTheRunningStage) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    Updater* a = updater(log, "a");
    Updater* b = updater(log, "b");
    Updater* c = updater(log, "c");
    Updater* offStage = updater(log, "off");
    for (Updater* u : {a, b, c}) scene->addChild(u);
    b->scheduleUpdate();
    // Scheduled second but with priority 1, so it runs after b and c, which share the default
    // priority and keep their schedule order.
    a->scheduleUpdate(1);
    c->scheduleUpdate();
    offStage->scheduleUpdate();
    // This node has no parent to hold it, so without the extra reference a pool drain could free
    // it and the test would no longer show that a scheduled node off the stage is skipped.
    offStage->retain();
    Director::instance().runWithScene(scene);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a"}));
    offStage->release();
}

TEST_F(EngineTest, ANodeRemovedDuringItsOwnUpdate_IsFreedAfterItAndOthersStillRun) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    Updater* self = updater(log, "self");
    Updater* victim = updater(log, "victim");
    Updater* after = updater(log, "after");
    bool survived = false;
    self->onUpdate = [&](Updater* me) {
        me->getParent()->removeChild(victim);  // a later sibling: must not be updated
        me->removeFromParentAndCleanup(true);  // itself: freed only after this returns
        // Reads a member after the node has left its parent, which is valid only if the object
        // outlives its own update call.
        survived = me->name == "self";
    };
    for (Updater* u : {self, victim, after}) {
        scene->addChild(u);
        u->scheduleUpdate();
    }
    Director::instance().runWithScene(scene);
    std::size_t before = Ref::liveCount();
    frames(2);
    EXPECT_TRUE(survived);
    // The first frame updates self and after, the second only after; victim never gets a turn.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "after", "after"}));
    EXPECT_EQ(Ref::liveCount(), before - 2);
}

TEST_F(EngineTest, EnterExitAndTransitionCallbacksReachTheWholeTree) {
    struct Watcher : Node {
        // Has no initial value, so it must be set before the node joins a running stage, because
        // onEnter writes through it at once.
        std::vector<std::string>* log;
        void onEnter() override { Node::onEnter(); log->push_back("enter"); }
        void onExit() override { Node::onExit(); log->push_back("exit"); }
        void onEnterTransitionDidFinish() override {
            Node::onEnterTransitionDidFinish();
            log->push_back("finished");
        }
    };
    std::vector<std::string> log;
    auto* deep = new Watcher();
    deep->log = &log;
    Scene* scene = Scene::create();
    Node* middle = Node::create();
    scene->addChild(middle);
    middle->addChild(deep);
    deep->release();
    Director::instance().runWithScene(scene);
    // No frame has been stepped yet: runWithScene itself enters the whole tree.
    EXPECT_TRUE(deep->isRunning());
    // A node added to a stage that has already finished its transition gets both callbacks.
    auto* late = new Watcher();
    late->log = &log;
    middle->addChild(late);
    late->release();
    // Takes both watchers off the stage with their parent, hence two exits. Nothing else is known
    // to hold them afterwards, so deep and late must not be used below this line.
    middle->removeFromParentAndCleanup(true);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "finished", "enter", "finished", "exit",
                                             "exit"}));
}

}  // namespace
