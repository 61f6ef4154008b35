/*
 * Tests how Held shares ownership of a Node with the node's parent and the autorelease pool. Each
 * test drains the pool first, so the counts that remain belong to holders and parents alone. They
 * then compare the ways a holder can let go: Reset also takes the node off its parent,
 * ReleaseInPlace leaves it there, and a move or Take passes the reference on.
 */
#include <gtest/gtest.h>

#include <utility>

#include "EngineFixture.h"
#include "engine/base/Held.h"
#include "engine/scene/Node.h"

namespace {

using engine::Held;
using engine::Node;
using enginetest::EngineTest;

// A node made as the factories make it: autoreleased, so only holders keep it once the pool drains.
Node* NewNode() { return engine::autoreleased(new Node); }

// A held child on a held parent, the pool drained.
struct Family {
    Family() {
        parent = NewNode();
        child = NewNode();
        parent->addChild(child);
        // Drops the pool's reference to both nodes. The child keeps two, its parent's and its
        // holder's, and the parent keeps its holder's.
        engine::AutoreleasePool::drain();
    }
    Held<Node> parent;
    Held<Node> child;
};

TEST_F(EngineTest, AHeldNodeLivesUntilTheHolderLetsGoAndLeavesItsParentThen) {
    Family family;
    Held<Node>& parent = family.parent;
    Held<Node>& child = family.child;
    // A plain pointer adds no reference, so it can watch the count without changing it.
    Node* const node = child;
    EXPECT_EQ(node->referenceCount(), 2u) << "the parent's and the holder's";

    // An assignment that let go of the old node first could take it off its parent and free it
    // before holding it again.
    child = node;  // the same node again keeps it
    EXPECT_EQ(node->referenceCount(), 2u);

    const std::size_t live = engine::Ref::liveCount();
    child.Reset();
    EXPECT_EQ(child.get(), nullptr);
    EXPECT_TRUE(parent->getChildren().empty()) << "taken off its parent";
    // The parent lives on, so exactly one object fewer remains. From here node points at freed
    // memory and is not read again.
    EXPECT_EQ(engine::Ref::liveCount(), live - 1);
}

TEST_F(EngineTest, ReleasingInPlaceLeavesTheNodeWithItsParent) {
    Family family;
    Held<Node>& parent = family.parent;
    Held<Node>& child = family.child;
    Node* const node = child;
    // The parent's reference keeps the node alive, so node may still be read below.
    child.ReleaseInPlace();
    EXPECT_EQ(child.get(), nullptr);
    ASSERT_EQ(parent->getChildren().size(), 1u);
    EXPECT_EQ(parent->getChildren().front(), node);
    EXPECT_EQ(node->referenceCount(), 1u) << "the parent's alone";
}

TEST_F(EngineTest, AHolderHandsItsReferenceOnWhenMovedOrTaken) {
    Held<Node> first;
    first = NewNode();
    engine::AutoreleasePool::drain();
    Node* const node = first;

    Held<Node> second = std::move(first);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(second.get(), node);
    EXPECT_EQ(node->referenceCount(), 1u);

    Node* taken = second.Take();
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_EQ(taken->referenceCount(), 1u) << "the caller's now";
    // Take leaves no holder to do this, so without the call the node would leak.
    taken->release();
}

}  // namespace
