/*
 * Puts actions on nodes of a running scene, steps the director's main loop at 60 frames per
 * second, and checks the node's values, the frame on which an action ends and what the action
 * manager still holds. The fixture builds a scene with one node before each test, and
 * framesUntilDone turns an action's length into a count of frames for the timing table. Later
 * tests cover actions whose node is off stage, destroyed or removed in mid-step. The last table
 * takes actions away in different ways and uses a logging action to see who is still stepped, and
 * in what order.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/action/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;

namespace {

class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        Director::instance().runWithScene(scene);
    }
    // Plain pointers that own nothing: the director holds the scene and the scene holds the node,
    // so a test releases neither.
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// The frame on which an action is first done, counting from 1, at 60 frames per second.
int framesUntilDone(Node* node, Action* action, int limit = 1000) {
    // The manager may let go of the action on the very frame it finishes, and the loop asks
    // isDone() after that frame; this reference keeps the object alive until the release below.
    action->retain();
    node->runAction(action);
    int n = 0;
    // An action that never finishes gives back `limit` instead of hanging the test.
    while (!action->isDone() && n < limit) {
        Director::instance().mainLoop(kFrame);
        ++n;
    }
    action->release();
    return n;
}

// `make` is a function, not a ready action, because the table is built when the tests are
// registered, before SetUp has run. The action has to be created inside the running test.
struct TimingCase {
    const char* name;
    FiniteTimeAction* (*make)();
    int frames;
};

class ActionTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, IsDoneOnTheFrameItsTimeIsOver) {
    EXPECT_EQ(framesUntilDone(node, GetParam().make()), GetParam().frames);
    // Being done is not enough: the manager must also have dropped the action by the end of that
    // same frame.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Instant and zero-length actions count as 1, not 0, because they are done only once a frame has
// stepped them. The other rows are seconds times 60, such as 3 rounds of 0.25 s, which make 45
// frames.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionTiming,
    ::testing::Values(
        TimingCase{"MoveOneSecond", []() -> FiniteTimeAction* { return MoveTo::create(1, {1, 1}); }, 60},
        TimingCase{"ZeroLengthMove", []() -> FiniteTimeAction* { return MoveBy::create(0, {1, 1}); }, 1},
        TimingCase{"ZeroLengthDelay", []() -> FiniteTimeAction* { return DelayTime::create(0); }, 1},
        TimingCase{"CallFunc", []() -> FiniteTimeAction* { return CallFunc::create([] {}); }, 1},
        TimingCase{"EmptySequence", []() -> FiniteTimeAction* { return Sequence::create({}); }, 1},
        TimingCase{"SequenceAddsUp",
                   []() -> FiniteTimeAction* {
                       // 0.2 + 0.2 + 0.4 s, then the longer of 0.4 and 0.45 s, make 1.25 s, which
                       // is 75 frames.
                       return Sequence::create({ScaleTo::create(0.2f, 1.4f), ScaleTo::create(0.2f, 1),
                                                DelayTime::create(0.4f),
                                                Spawn::create({FadeOut::create(0.4f),
                                                               ScaleTo::create(0.45f, 1.5f)})});
                   },
                   75},
        TimingCase{"SpawnTakesTheLongest",
                   []() -> FiniteTimeAction* {
                       // The longer part sets the length: 0.5 s is 30 frames, while adding the
                       // parts would give 45.
                       return Spawn::create({DelayTime::create(0.5f), DelayTime::create(0.25f)});
                   },
                   30},
        TimingCase{"RepeatMultiplies",
                   []() -> FiniteTimeAction* { return Repeat::create(DelayTime::create(0.25f), 3); }, 45},
        TimingCase{"RepeatZeroTimes",
                   []() -> FiniteTimeAction* { return Repeat::create(DelayTime::create(1), 0); }, 1},
        TimingCase{"EaseKeepsTheLength",
                   []() -> FiniteTimeAction* {
                       // Easing bends the progress inside the action but not its length, so 2 s
                       // stay 120 frames.
                       return EaseElasticOut::create(MoveTo::create(2, {200, 0}), 0.45f);
                   },
                   120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, IntervalActionsInterpolateAndLandExactlyOnTheirEnd) {
    node->setPosition(100, 100);
    node->setOpacity(0);
    node->runAction(Spawn::create({MoveTo::create(1, {200, 300}), ScaleTo::create(1, 3, 0.5f), RotateBy::create(1, -90),
                                   FadeIn::create(1)}));
    // Halfway through, x is between 100 and 200, the scales between 1 and 3 and between 1 and 0.5,
    // and the opacity is 127.5, which may round either way.
    frames(30);
    EXPECT_NEAR(node->getPosition().x, 150, 0.01);
    EXPECT_NEAR(node->getScaleX(), 2, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 0.75f, 1e-4);
    EXPECT_NEAR(node->getRotation(), -45, 1e-3);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    // This runs ten frames past the end. The exact comparisons below hold only if the last update
    // lands on full progress instead of overshooting or stopping just short.
    frames(40);
    EXPECT_EQ(node->getPosition(), (Vec2{200, 300}));
    EXPECT_EQ(node->getScaleX(), 3);
    EXPECT_EQ(node->getRotation(), -90);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, MoveByAddsItsDeltaToWhereTheNodeWasAtTheStart) {
    node->setPosition(10, 20);
    // The delta counts from the position at the start: after 15 of 30 frames x is 10 + 15 = 25,
    // and the end is (10 + 30, 20 - 40).
    node->runAction(MoveBy::create(0.5f, {30, -40}));
    frames(15);
    EXPECT_NEAR(node->getPosition().x, 25, 1e-3);
    frames(15);
    EXPECT_EQ(node->getPosition(), (Vec2{40, -20}));
}

// Half of 200 is 100; a fade that assumed full opacity at its start would show about 127 here.
TEST_F(ActionTest, FadeOutStartsFromTheCurrentOpacity) {
    node->setOpacity(200);
    node->runAction(FadeOut::create(1));
    frames(30);
    EXPECT_NEAR(node->getOpacity(), 100, 1);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, SequenceRunsEachStepOnceInOrderAndFinishesInstantsOnTime) {
    std::vector<std::string> log;
    // The nullptr among the steps must be skipped, not end the list: the move and "d" after it
    // still have to run.
    node->runAction(Sequence::create({CallFunc::create([&] { log.push_back("a"); }),
                                      DelayTime::create(0.5f),
                                      CallFunc::create([&] { log.push_back("b"); }),
                                      CallFunc::create([&] { log.push_back("c"); }), nullptr,
                                      MoveTo::create(0.5f, {10, 0}),
                                      CallFunc::create([&] { log.push_back("d"); })}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // Frame 30 ends the 0.5 s delay, and both instant steps behind it run on that frame instead of
    // taking one frame each. The move then fills frames 31 to 60, so "d" is still missing after
    // frame 59.
    frames(29);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    frames(29);
    EXPECT_EQ(log.size(), 3u);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(node->getPosition(), (Vec2{10, 0}));
}

TEST_F(ActionTest, ALongFrameFinishesEverythingItCovers) {
    int calls = 0;
    node->runAction(Sequence::create({MoveTo::create(0.1f, {5, 5}), CallFunc::create([&] { ++calls; }),
                                      MoveTo::create(0.1f, {9, 9})}));
    // One frame of 5 s covers the whole 0.2 s sequence. Each step must still reach its end in
    // turn, so the callback runs exactly once and the second move finishes at (9, 9).
    frames(1, 5.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), (Vec2{9, 9}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatAndRepeatForeverRestartTheirAction) {
    int repeated = 0, forever = 0;
    node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.1f),
                                                     CallFunc::create([&] { ++repeated; })}),
                                   3));
    Action* endless = node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++forever; })})));
    // One second holds two rounds of 0.5 s, while the three rounds of 0.1 s are over after about
    // 0.3 s and must not go on counting.
    frames(60);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(forever, 2);
    EXPECT_FALSE(endless->isDone());
    // Ten seconds in total hold 20 rounds; rounds that each began a frame late would leave the
    // count short.
    frames(60 * 9);
    EXPECT_EQ(forever, 20);  // no drift over many rounds
    node->stopAction(endless);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// An endless action has no length to add up or multiply, so the finite factories answer nullptr.
// runAction in turn accepts a nullptr and hands it back, so a refused action can be passed
// straight on.
TEST_F(ActionTest, ARepeatForeverCannotBeNestedInAFiniteAction) {
    RepeatForever* forever = RepeatForever::create(DelayTime::create(1));
    EXPECT_EQ(Sequence::create({DelayTime::create(1), forever}), nullptr);
    EXPECT_EQ(Spawn::create({forever}), nullptr);
    EXPECT_EQ(Repeat::create(forever, 2), nullptr);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

TEST(EaseElasticOutCurve, OvershootsThenSettlesOnTheEnd) {
    EXPECT_EQ(EaseElasticOut::curve(0, 0.3f), 0);
    // The formula alone misses this end: with p = 0.3 and t = 1 the sine is 0.5, giving 1 + 0.5 /
    // 1024. The curve must return exactly 1 for a move to land on its target.
    EXPECT_EQ(EaseElasticOut::curve(1, 0.3f), 1);
    // 2^(-10 t) · sin((t − p/4) · 2π / p) + 1
    for (float t : {0.05f, 0.1f, 0.3f, 0.5f, 0.8f}) {
        float expected = std::pow(2.0f, -10 * t) *
                             std::sin((t - 0.45f / 4) * 2 * 3.14159265f / 0.45f) + 1;
        EXPECT_NEAR(EaseElasticOut::curve(t, 0.45f), expected, 1e-5) << t;
    }
    float peak = 0;
    // Near t = 0.15 the sine reaches 1 and 2^-1.5 is about 0.35, so the curve climbs to about
    // 1.35.
    for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseElasticOut::curve(i / 100.0f, 0.3f));
    EXPECT_GT(peak, 1.2f);
}

TEST_F(ActionTest, TheCannonSlideOvershootsItsStop) {
    node->setPosition(-100, 270);
    node->runAction(EaseElasticOut::create(MoveTo::create(2, {100, 270}), 0.45f));
    float furthest = -100;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        furthest = std::max(furthest, node->getPosition().x);
    }
    EXPECT_GT(furthest, 100);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 270}));
}

TEST_F(ActionTest, AnActionOnANodeThatIsThenReleasedIsDroppedSafely) {
    Node* loose = new Node();  // never on stage: its actions wait, paused
    Action* move = MoveTo::create(1, {5, 5});
    // Keeps the action readable after its node is gone, so that its cleared target can be checked.
    move->retain();
    loose->runAction(move);
    EXPECT_EQ(loose->numberOfRunningActions(), 1u);
    // Drops the node's only reference and so destroys it. The manager must forget the node here,
    // or the frames below would step an action with a dangling target.
    loose->release();
    EXPECT_EQ(move->getTarget(), nullptr);
    EXPECT_EQ(Director::instance().getActionManager().targetCount(), 0u);
    frames(2);
    move->release();

    // On stage, removed by its own action's callback mid-sequence.
    Node* doomed = Node::create();
    scene->addChild(doomed);
    bool afterRan = false;
    // The callback removes the node while the manager is in the middle of stepping it, so the
    // manager has to cope with its current entry going away.
    doomed->runAction(Sequence::create({CallFunc::create([&] { doomed->removeFromParentAndCleanup(true); }),
                                        CallFunc::create([&] { afterRan = true; })}));
    // A second action on the same node must go as well, although it was not the one that caused
    // the removal.
    doomed->runAction(MoveBy::create(1, {1, 1}));
    frames(3);
    EXPECT_FALSE(afterRan);  // clean-up stopped the rest of the sequence
    EXPECT_EQ(Director::instance().getActionManager().targetCount(), 0u);
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOffStage) {
    Node* later = Node::create();
    later->runAction(MoveTo::create(0.5f, {50, 0}));
    // No parent holds the node yet, so this reference carries it through the sixty frames until
    // the scene takes it over.
    later->retain();
    frames(60);
    EXPECT_EQ(later->getPosition(), (Vec2{0, 0}));
    scene->addChild(later);
    later->release();
    // The 0.5 s count from the moment the node enters the stage; the second spent waiting is not
    // made up.
    frames(30);
    EXPECT_EQ(later->getPosition(), (Vec2{50, 0}));
}

TEST_F(ActionTest, StopAllActionsAndTagsFindTheirAction) {
    Action* a = node->runAction(MoveTo::create(1, {1, 0}));
    a->setTag(7);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(7), a);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// An endless action that writes its node's number into a log each time it is stepped.
class StepLog : public Action {
public:
    // Autoreleased like the result of a create(), so the tests can pass a new StepLog to runAction
    // without releasing it.
    StepLog(std::vector<int>* log, int id) : log_(log), id_(id) { autorelease(); }
    bool isDone() const override { return false; }
    void step(float) override { log_->push_back(id_); }
    void update(float) override {}

private:
    // Owned by the test, and must outlive the last frame in which this action is stepped.
    std::vector<int>* log_;
    int id_;
};

struct RemovalCase {
    const char* name;
    // Takes node `i`'s actions away (its first action is `first`, tagged 1) and says whether the
    // node itself is gone.
    bool (*remove)(Node* node, Action* first);
};

class ActionRemoval : public ActionTest, public ::testing::WithParamInterface<RemovalCase> {};

// Many nodes lose their actions one after another, in an order that sweeps the table more than
// once: the others keep running, in the order they got their first action, and nothing removed
// is stepped again.
TEST_P(ActionRemoval, TheOtherNodesKeepRunningInTheirOrder) {
    constexpr int kNodes = 24;
    std::vector<int> log;
    std::vector<Node*> nodes;
    std::vector<Action*> firsts;
    for (int i = 0; i < kNodes; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        Action* first = n->runAction(new StepLog(&log, i));
        first->setTag(1);
        // The second action keeps its default tag, which sets it apart from the first one, tagged
        // 1.
        if (i % 3 == 0) n->runAction(new StepLog(&log, i));  // some nodes run two
        nodes.push_back(n);
        firsts.push_back(first);
    }
    ActionManager& manager = Director::instance().getActionManager();
    std::vector<int> running;
    for (int i = 0; i < kNodes; ++i) running.push_back(i);
    // Every other node from the back, then the rest from the front.
    std::vector<int> order;
    // Node numbers go 23, 21, ... 1 and then 0, 2, ... 22, so gaps open from both ends of the
    // table.
    for (int i = kNodes - 1; i >= 0; i -= 2) order.push_back(i);
    for (int i = 0; i < kNodes; i += 2) order.push_back(i);
    bool firstNodeGone = false;
    for (int gone : order) {
        const bool nodeGone = GetParam().remove(nodes[std::size_t(gone)], firsts[std::size_t(gone)]);
        if (gone == 0) firstNodeGone = nodeGone;
        std::erase(running, gone);
        // Outside an update the table is tidy at once, not only after the next frame.
        ASSERT_EQ(manager.targetCount(), running.size());
        // A node that is gone must not be touched again, hence the result of `remove`.
        if (!nodeGone) ASSERT_EQ(nodes[std::size_t(gone)]->numberOfRunningActions(), 0u);
        log.clear();
        frames(1);
        std::vector<int> expected;
        // Actions of one node are stepped together, so with nodes 0, 1 and 2 left the log reads 0,
        // 0, 1, 2.
        for (int i : running) {
            expected.push_back(i);
            if (i % 3 == 0) expected.push_back(i);
        }
        ASSERT_EQ(log, expected) << "after node " << gone << " lost its actions";
        ASSERT_EQ(manager.targetCount(), running.size());
    }
    // A node that lost its actions can run new ones; it comes last.
    if (!firstNodeGone) {
        nodes[0]->runAction(new StepLog(&log, 0));
        log.clear();
        frames(1);
        EXPECT_EQ(log, std::vector<int>{0});
        EXPECT_EQ(manager.targetCount(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ActionRemoval,
    ::testing::Values(
        RemovalCase{"NodeReleased",
                    [](Node* node, Action*) {
                        // The scene's hold on the node ends here, so the caller must treat the
                        // pointer as dead; returning true says so.
                        node->removeFromParentAndCleanup(true);
                        return true;
                    }},
        RemovalCase{"StopAllActions",
                    [](Node* node, Action*) {
                        node->stopAllActions();
                        return false;
                    }},
        RemovalCase{"StopEachAction",
                    [](Node* node, Action* first) {
                        Director::instance().getActionManager().stopAction(first);
                        // Finds the second action through the tag it never had set. The loop ends
                        // when none is left, and does not run for nodes that had just one.
                        while (Action* other = Director::instance().getActionManager().getActionByTag(Action::kInvalidTag, node))
                            Director::instance().getActionManager().stopAction(other);
                        return false;
                    }},
        RemovalCase{"StopByTagThenTheRest",
                    [](Node* node, Action*) {
                        // Takes only the first action. On a node with no second one, the call
                        // below then meets a node that runs nothing.
                        node->stopActionByTag(1);
                        node->stopAllActions();
                        return false;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
