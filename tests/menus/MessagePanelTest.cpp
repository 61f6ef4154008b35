/*
 * Checks how PanelMessageBox queues boxes and shows them on the running scene, and how an open box
 * keeps input from the menu under it. The tests make their own PanelMessageBox over a recorder,
 * except the one for the quit question, which the back key raises on the main menu. MenuStage
 * supplies the scene, the frames and the input. A closed box is gone at once, but the next in line
 * needs a frame to appear.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuStage.h"
#include "core/GameState.h"
#include "core/MessagePanel.h"
#include "core/PanelMessageBox.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/RecordingMessageBox.h"
#include "engine/scene/Key.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "menus/MainMenuScene.h"

// The game's message boxes are drawn: a modal panel over the scene, one at a time; only a box the
// game never got to draw reaches the host's own dialog.

namespace {

constexpr engine::Vec2 kStart{830, 150};
constexpr engine::Vec2 kYes{400, 190}, kNo{560, 190};  // the question's two buttons

class MessagePanelTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    // Records what is passed on to the host's dialog. As a fixture member it outlives the
    // PanelMessageBox objects made inside the tests.
    engine::RecordingMessageBox undrawable;

    void TearDown() override {
        // One test switches this off, and Stop does not put it back.
        core::Game().hasTouchScreen = true;
        stage.Stop();
    }

    // Asks whichever scene is running at the moment of the call, so it is called again after each
    // step rather than kept.
    static MessagePanel* Showing() { return PanelMessageBox::Showing(engine::Director::instance().getRunningScene()); }
    static void Press(engine::Key key) { engine::GLView::instance().handleKeyPress({key, false}); }

    MainMenuScene* StartMenu() {
        stage.StartGame();
        stage.Run(MainMenuScene::scene());
        stage.Frames(1);
        return stage.Layer<MainMenuScene>();
    }
};

TEST_F(MessagePanelTest, BoxesWaitForASceneAndComeOneAtATime) {
    stage.StartGame();
    PanelMessageBox boxes(undrawable);
    boxes.show("Gold coin is not enough !", "Warning!");  // no scene runs yet
    boxes.show("Amount exceeds the limit !", "Warning!");
    EXPECT_EQ(boxes.WaitingCount(), 2u);
    stage.Run(MainMenuScene::scene());
    stage.Frames(3);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->Title(), "Warning!");
    EXPECT_EQ(Showing()->Text(), "Gold coin is not enough !");
    // The box on screen no longer counts as waiting, so of the two only the second is left after
    // three frames.
    EXPECT_EQ(boxes.WaitingCount(), 1u) << "the second waits for the first";
    Press(engine::Key::Enter);
    EXPECT_EQ(Showing(), nullptr);
    // A frame puts up the next box; closing the first does not.
    stage.Frames(1);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->Text(), "Amount exceeds the limit !");
    stage.Back();  // Esc closes it too
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_TRUE(undrawable.shown().empty()) << "nothing went to the host's dialog";
}

TEST_F(MessagePanelTest, ABoxNeverDrawnReachesTheHostsDialog) {
    stage.Restart(false);
    {
        // The inner block ends this object before the checks, and its destruction is what hands
        // the undrawn box on.
        PanelMessageBox boxes(undrawable);
        boxes.show("Saved progress could not be read !", "Warning!");
    }  // the game stopped before its first frame
    ASSERT_EQ(undrawable.shown().size(), 1u);
    EXPECT_EQ(undrawable.shown()[0].text, "Saved progress could not be read !");
}

TEST_F(MessagePanelTest, WhileABoxIsUpTheSceneBeneathTakesNoTouchOrKey) {
    MainMenuScene* menu = StartMenu();
    ASSERT_NE(menu, nullptr);
    PanelMessageBox boxes(undrawable);
    boxes.show("Gold coin is not enough !", "Warning!");
    // With a scene already running, the box is up as soon as show returns.
    ASSERT_NE(Showing(), nullptr);
    stage.Tap(kStart);
    // Longer than the start button's 0.8 second fade, so a press that got through would have had
    // time to show.
    stage.Wait(1.5f);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::MainMenu) << "the start button under the box did not move on";
    // The single button sits at x 480, midway between the question's two at 400 and 560. The same
    // tap on start works afterwards, so it was the panel that held it back.
    stage.Tap({480, 190});  // OK
    EXPECT_EQ(Showing(), nullptr);
    stage.Tap(kStart);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::ChapterSelect);
}

TEST_F(MessagePanelTest, WithoutATouchScreenEscOnTheMainMenuAsksFirst) {
    StartMenu();
    // Set after StartMenu, whose restart resets the game state.
    core::Game().hasTouchScreen = false;
    stage.Back();
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->ChoiceCount(), 2u);
    EXPECT_FALSE(engine::Director::instance().isEndRequested());
    // The question comes up three times in all: Esc and the No button just close it, and only Yes
    // asks the director to end.
    stage.Back();  // Esc again: no
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_FALSE(engine::Director::instance().isEndRequested());
    stage.Back();
    stage.Tap(kNo);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_FALSE(engine::Director::instance().isEndRequested());
    stage.Back();
    stage.Tap(kYes);
    EXPECT_TRUE(engine::Director::instance().isEndRequested());
    // The stage ends with the frame; the application object then ends the game (tests/app).
    stage.Frames(1);
    EXPECT_TRUE(engine::Director::instance().isEnded());
}

}  // namespace
