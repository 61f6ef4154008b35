/*
 * Sends touches and the back key into a running stage and checks who receives them: a menu item,
 * the enabled layers, or nobody. The tests add buttons to one recording layer, feed began, moved
 * and ended calls to the dispatcher, then compare the names in pressed with the layer's log. The
 * last test starts a step earlier, at the view, with window pixels that have to be turned into
 * design coordinates first.
 */
#include "EngineFixture.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A layer that writes down what reaches it.
struct RecordingLayer : Layer {
    std::vector<std::string> log;
    std::function<void()> onBegan;
    void onTouchesBegan(const std::vector<Touch>& t) override {
        log.push_back("began");
        // Unset in most tests, and calling an empty std::function would throw, hence the check.
        if (onBegan) onBegan();
    }
    void onTouchesMoved(const std::vector<Touch>&) override { log.push_back("moved"); }
    void onTouchesEnded(const std::vector<Touch>& t) override {
        // Logs the x where the touch began, not where it ended, so a test can see that the start
        // point survives the moves.
        log.push_back("ended " + std::to_string(int(t[0].startLocation.x)));
    }
    void onBackKey() override { log.push_back("back"); }
};

class MenuRouting : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        button = makeTexture("button", 100, 60);
        scene = Scene::create();
        layer = new RecordingLayer();
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        scene->addChild(layer);
        // The scene holds the layer from here on, so the reference from new is given up. The layer
        // pointer stays usable only while something in the stage keeps the layer alive.
        layer->release();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        EngineTest::TearDown();
        button->release();
    }

    // A button as the game builds one: a sprite in a label item at (0, 0) in a one-item menu
    // placed at the button's centre.
    Menu* addButton(Vec2 centre, std::string name, int z = 0) {
        Sprite* picture = Sprite::createWithTexture(button, {0, 0, 100, 60});
        // The name is captured by value because the callback outlives this call.
        MenuItemLabel* item = MenuItemLabel::create(picture, [this, name](Ref* sender) {
            pressed.push_back(name);
            senders.push_back(sender);
        });
        item->setPosition(0, 0);
        Menu* menu = Menu::create({item});
        menu->setPosition(centre);
        layer->addChild(menu, z);
        return menu;
    }
    // Relies on the item being the menu's first child; the cast gives null for a child of another
    // type.
    static MenuItem* itemOf(Menu* menu) { return dynamic_cast<MenuItem*>(menu->getChildren()[0]); }

    void tap(Vec2 p) {
        TouchDispatcher& d = Director::instance().getTouchDispatcher();
        // The three points are the current, the previous and the start location; a tap never
        // moves, so they are equal.
        d.touchBegan({0, p, p, p});
        d.touchEnded({0, p, p, p});
    }

    Texture* button = nullptr;
    Scene* scene = nullptr;
    RecordingLayer* layer = nullptr;
    std::vector<std::string> pressed;
    std::vector<Ref*> senders;
};

struct HitCase {
    Vec2 point;
    bool hits;
};

TEST_F(MenuRouting, AButtonIsPressedInsideItsPictureAndTheSenderIsTheItem) {
    Menu* menu = addButton({480, 270}, "play");
    // The 100 × 60 picture centred on (480, 270) covers x 430 to 530 and y 240 to 300. The near
    // misses and corner hits lie one unit to either side of those edges.
    const HitCase cases[] = {{{480, 270}, true},  {{431, 241}, true},  {{529, 299}, true},
                             {{429, 270}, false}, {{480, 301}, false}, {{600, 270}, false}};
    for (const HitCase& c : cases) {
        pressed.clear();
        layer->log.clear();
        tap(c.point);
        EXPECT_EQ(pressed.size(), c.hits ? 1u : 0u) << c.point.x << "," << c.point.y;
        // A touch a menu takes never reaches the layer, and the other way round.
        EXPECT_EQ(layer->log.empty(), c.hits) << c.point.x << "," << c.point.y;
    }
    // Unlike pressed, senders is not cleared in the loop, so it gathers one entry for each of the
    // three hits.
    ASSERT_EQ(senders.size(), 3u);
    for (Ref* sender : senders) EXPECT_EQ(sender, itemOf(menu));
}

TEST_F(MenuRouting, DisabledHiddenAndOffStageButtonsTakeNoTouch) {
    Menu* disabledMenu = addButton({100, 100}, "a");
    disabledMenu->setEnabled(false);
    Menu* hiddenMenu = addButton({300, 100}, "b");
    hiddenMenu->setVisible(false);
    Menu* disabledItem = addButton({500, 100}, "c");
    itemOf(disabledItem)->setEnabled(false);
    Menu* hiddenParent = addButton({700, 100}, "d");
    layer->setVisible(false);
    layer->setVisible(true);
    Node* holder = Node::create();
    layer->addChild(holder);
    holder->setVisible(false);
    // A node that has a parent cannot be added elsewhere, so the menu must leave the layer first.
    // The extra reference keeps it alive between the two parents.
    hiddenParent->retain();
    hiddenParent->removeFromParentAndCleanup(false);
    holder->addChild(hiddenParent);
    hiddenParent->release();

    for (float x : {100.0f, 300.0f, 500.0f, 700.0f}) tap({x, 100});
    EXPECT_TRUE(pressed.empty());
    // Each tap logs "began" and "ended", which makes eight entries for four taps.
    EXPECT_EQ(layer->log.size(), 8u);  // all four went to the layer instead
}

TEST_F(MenuRouting, APressActivatesOnlyIfReleasedOnTheSameItem) {
    Menu* menu = addButton({200, 200}, "x");
    MenuItem* item = itemOf(menu);
    TouchDispatcher& d = Director::instance().getTouchDispatcher();
    d.touchBegan({0, {200, 200}, {200, 200}, {200, 200}});
    EXPECT_TRUE(item->isSelected());
    EXPECT_FLOAT_EQ(item->getScale(), MenuItemLabel::kPressedZoom);
    // (400, 400) is outside the button, which spans 150 to 250 by 170 to 230, so the item drops
    // its selection and its zoom while the menu keeps the touch.
    d.touchMoved({0, {400, 400}, {200, 200}, {200, 200}});
    EXPECT_FALSE(item->isSelected());
    EXPECT_FLOAT_EQ(item->getScale(), 1);
    d.touchEnded({0, {400, 400}, {400, 400}, {200, 200}});
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(layer->log.empty());  // the touch stayed the menu's

    d.touchBegan({0, {200, 200}, {200, 200}, {200, 200}});
    d.touchMoved({0, {400, 400}, {200, 200}, {200, 200}});
    // Sliding back onto the item before the release arms it again: (210, 190) is inside, so this
    // time the callback runs once.
    d.touchMoved({0, {210, 190}, {400, 400}, {200, 200}});
    d.touchEnded({0, {210, 190}, {210, 190}, {200, 200}});
    EXPECT_EQ(pressed, (std::vector<std::string>{"x"}));
}

TEST_F(MenuRouting, TheFrontMostOfOverlappingButtonsWins) {
    addButton({200, 200}, "front", 5);
    addButton({210, 200}, "back", 1);
    // x = 205 lies in both buttons (150 to 250 and 160 to 260). The winner was added first, so its
    // z of 5 decides, not the order of arrival.
    tap({205, 200});
    EXPECT_EQ(pressed, (std::vector<std::string>{"front"}));
}

TEST_F(MenuRouting, ATouchMissingEveryMenuGoesToAllTouchEnabledLayers) {
    auto* second = new RecordingLayer();
    second->setTouchEnabled(true);
    auto* deaf = new RecordingLayer();
    scene->addChild(second);
    scene->addChild(deaf);
    second->release();
    deaf->release();
    TouchDispatcher& d = Director::instance().getTouchDispatcher();
    d.touchBegan({0, {10, 10}, {10, 10}, {10, 10}});
    d.touchMoved({0, {20, 10}, {10, 10}, {10, 10}});
    // The start x of 10 is what both layers log, although the touch ends at 30.
    d.touchEnded({0, {30, 10}, {20, 10}, {10, 10}});
    std::vector<std::string> expected{"began", "moved", "ended 10"};
    EXPECT_EQ(layer->log, expected);
    EXPECT_EQ(second->log, expected);
    EXPECT_TRUE(deaf->log.empty());

    d.backKey();
    EXPECT_EQ(layer->log.back(), "back");
    EXPECT_EQ(second->log.back(), "ended 10");  // keypad not enabled
}

TEST_F(MenuRouting, ALayerRemovedByAnotherLayersCallbackIsSkippedSafely) {
    auto* victim = new RecordingLayer();
    victim->setTouchEnabled(true);
    scene->addChild(victim, -1);  // behind: reached after the front layer
    victim->release();
    std::size_t before = Ref::liveCount();
    // The victim is freed in the middle of delivering this touch, before its own turn comes, so
    // the dispatcher must not rely on a list of layers made beforehand without checking it.
    layer->onBegan = [&] { victim->removeFromParentAndCleanup(true); };
    TouchDispatcher& d = Director::instance().getTouchDispatcher();
    d.touchBegan({0, {10, 10}, {10, 10}, {10, 10}});
    d.touchEnded({0, {10, 10}, {10, 10}, {10, 10}});
    EXPECT_EQ(layer->log.size(), 2u);
    EXPECT_EQ(d.activeTouches(), 0u);
    EXPECT_EQ(Ref::liveCount(), before - 1);  // the victim is gone, and no one touched it
}

TEST_F(MenuRouting, AButtonWhoseCallbackRemovesItsOwnMenuIsSafe) {
    Menu* menu = addButton({200, 200}, "x");
    MenuItem* item = itemOf(menu);
    item->setCallback([&](Ref*) { layer->removeAllChildrenWithCleanup(true); });
    // Drops the pool's references left by the create calls, so that the tree alone owns menu, item
    // and picture. Otherwise they would outlive the tap and the count below would not fall by
    // three.
    AutoreleasePool::drain();
    std::size_t before = Ref::liveCount();
    tap({200, 200});
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(Ref::liveCount(), before - 3);  // menu, item and picture
}

TEST_F(MenuRouting, NoInputReachesTheStageDuringATransition) {
    addButton({200, 200}, "x");
    TouchDispatcher& d = Director::instance().getTouchDispatcher();
    d.touchBegan({0, {200, 200}, {200, 200}, {200, 200}});  // held when the fade starts
    Director::instance().replaceScene(TransitionFade::create(0.8f, Scene::create()));
    // One step of 1/60 s leaves the 0.8 s fade running, so the outgoing layer is still there to
    // have its log read.
    frames(1);
    // The press began on the button before the fade, yet its release must not activate anything,
    // and the touch must not stay counted as active.
    d.touchEnded({0, {200, 200}, {200, 200}, {200, 200}});
    tap({10, 10});
    d.backKey();
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(layer->log.empty());
    EXPECT_EQ(d.activeTouches(), 0u);
}

TEST_F(MenuRouting, TheViewTurnsWindowPixelsIntoOneTouchForTheDispatcher) {
    GLView& view = GLView::instance();
    view.setFrameSize(1920, 1080);
    view.setDesignResolutionSize(960, 540, ResolutionPolicy::ShowAll);
    addButton({200, 200}, "x");
    // The frame is twice the design size and y is flipped: window (400, 680) becomes ((400 / 2),
    // (1080 − 680) / 2) = (200, 200), the button's centre. The release at 410 maps to (205, 205),
    // still inside.
    view.handleTouchBegin(400, 1080 - 400);  // window pixels, y down
    view.handleTouchBegin(0, 0);             // a second finger is ignored
    view.handleTouchEnd(410, 1080 - 410);
    EXPECT_EQ(pressed, (std::vector<std::string>{"x"}));
    view.handleTouchMove(5, 5);  // no touch down: nothing
    view.handleTouchEnd(5, 5);
    view.handleBackKey();
    EXPECT_EQ(layer->log, (std::vector<std::string>{"back"}));
    // The view is shared by the whole process, so the frame size is put back for the tests that
    // follow.
    view.setFrameSize(960, 540);
}

}  // namespace
