/*
 * Checks object lifetimes by comparing the number of live objects with a baseline from the
 * fixture. The small tests act on bare nodes and drain the autorelease pool by hand before
 * counting, because the pool's references keep objects alive until then. The last test builds
 * whole scenes, leaves them directly and through a fade, and lets the frame steps do the draining.
 */
#include "EngineFixture.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

struct OwnershipCase {
    const char* name;
    void (*act)(Node* node);
    // Still includes the references that the pool will give up in the drain.
    unsigned countBeforeDrain;
    bool aliveAfterDrain;
};

class RefOwnership : public EngineTest, public ::testing::WithParamInterface<OwnershipCase> {};

TEST_P(RefOwnership, CountAndLifetimeFollowTheRules) {
    const OwnershipCase& c = GetParam();
    Node* node = Node::create();  // autoreleased: the pool holds the one reference
    c.act(node);
    EXPECT_EQ(node->referenceCount(), c.countBeforeDrain);
    AutoreleasePool::drain();
    EXPECT_EQ(Ref::liveCount(), baseline + (c.aliveAfterDrain ? 1 : 0));
    // A row that survives the drain holds one reference of its own from act; giving it back brings
    // the row to the baseline.
    if (c.aliveAfterDrain) node->release();
    EXPECT_EQ(Ref::liveCount(), baseline);
}

// In the last row the pool holds the node twice, once from create and once from act, so one drain
// releases it twice and the count goes from 2 to 0. The final lambda turns the row names into test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, RefOwnership,
    ::testing::Values(
        OwnershipCase{"created", [](Node*) {}, 1, false},
        OwnershipCase{"retained", [](Node* n) { n->retain(); }, 2, true},
        OwnershipCase{"retainedAndReleased", [](Node* n) { n->retain(); n->release(); }, 1, false},
        OwnershipCase{"autoreleasedTwiceAfterRetain",
                      [](Node* n) { n->retain(); n->autorelease(); }, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, APoolDrainThatFreesObjectsWhichAutoreleaseMoreDrainsThoseToo) {
    struct Chain : Node {
        // Runs while the pool is draining and puts a new node into it, so a drain that made only
        // one pass over its entries would leave that node pending.
        ~Chain() override { Node::create(); }
    };
    (new Chain())->autorelease();
    AutoreleasePool::drain();
    EXPECT_EQ(AutoreleasePool::pending(), 0u);
    EXPECT_EQ(Ref::liveCount(), baseline);
}

TEST_F(EngineTest, ChildrenAreHeldByTheirParentAndFreedWithIt) {
    // Made with new and never given to the pool, so the test owns the only reference and its
    // release frees the parent at once.
    Node* parent = new Node();
    Node* child = Node::create();
    parent->addChild(child);
    AutoreleasePool::drain();
    EXPECT_EQ(child->referenceCount(), 1u);
    EXPECT_EQ(Ref::liveCount(), baseline + 2);
    parent->release();
    EXPECT_EQ(Ref::liveCount(), baseline);
}

// Leaving a scene frees everything it built once the pool has drained, even nodes that were
// still running actions and updates when the scene left.
TEST_F(EngineTest, ReplacingAScene_FreesAllItsObjects) {
    Director& director = Director::instance();
    auto build = [] {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        for (int i = 0; i < 5; ++i) {
            Sprite* sprite = Sprite::create();
            // This action never ends by itself, so only leaving the stage can take its target out
            // of the action manager.
            sprite->runAction(RepeatForever::create(RotateBy::create(1, 90)));
            sprite->scheduleUpdate();
            layer->addChild(sprite, i);
        }
        return scene;
    };
    director.runWithScene(build());
    frames(3);
    director.replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(Ref::liveCount(), baseline + 1);  // only the new, empty scene
    EXPECT_EQ(director.getScheduler().count(), 0u);
    EXPECT_EQ(director.getActionManager().targetCount(), 0u);

    director.replaceScene(TransitionFade::create(0.8f, build()));
    // 60 frames are 1 s, longer than the 0.8 s fade, so the transition is over before the next
    // scene replaces its target.
    frames(60);
    director.replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(Ref::liveCount(), baseline + 1);
}

}  // namespace
