// The game's message boxes drawn in its own look, and what a player without a touch screen sees:
// the quit question on Esc, the shop's notice, the M key, the words of the hint and the story.
#include <gtest/gtest.h>

#include <string>

#include "MorvaRun.h"

using namespace taps;

namespace {

constexpr const char* kAfterFade = "wait 1.2\n";
constexpr const char* kShopButton = "80 460";
constexpr const char* kShopPropBuy = "440 385";

// The title of the box drawn on screen, or an empty string when none is up.
std::string Panel(const Json& state) { return state["messagePanel"].text; }

// The same key first raises the question and then answers it. The tap on the start button at the
// end shows that the closed box no longer holds back the menu's input.
TEST(DrawnBoxes, EscOnTheMainMenuAsksAndNoKeepsTheGameGoing) {
    MorvaRun run("quit_question");
    ASSERT_EQ(run.run(std::string("wait 1\nback\nwait 0.3\nstate asked.json\nback\nwait 0.3\nstate kept.json\n") +
                      "tap " + kStartButton + "\n" + kAfterFade + "state moved.json\nquit\n"),
              0)
        << run.errors();
    auto asked = run.state("asked.json"), kept = run.state("kept.json"), moved = run.state("moved.json");
    ASSERT_TRUE(asked && kept && moved);
    EXPECT_EQ(Panel(*asked), "Quit");
    EXPECT_FALSE((*asked)["ended"].flag);
    EXPECT_EQ(Panel(*kept), "") << "Esc again answers no";
    EXPECT_FALSE((*kept)["ended"].flag);
    EXPECT_EQ((*moved)["scene"].asInt(), 2) << "the menu takes input again";
}

// In the second dump messageBoxes is empty while Panel still reads "Warning!": the list tells of
// boxes newly raised, Panel of the one on screen. A tap that reached the shop would have added
// another notice.
TEST(DrawnBoxes, TheShopsNoticeIsADrawnModalBox) {
    MorvaRun run("shop_notice");
    // A first run's save can't pay for the prop, so the buy button brings the notice without any
    // preparation.
    const std::string script = std::string("wait 1\ntap ") + kStartButton + "\n" + kAfterFade + "tap " + kShopButton +
                               "\n" + kAfterFade + "tap " + kShopPropBuy + "\nwait 0.3\nstate notice.json\n" +
                               "tap " + kShopPropBuy + "\nwait 0.3\nstate again.json\n" +
                               "key enter\nwait 0.3\nstate closed.json\nquit\n";
    ASSERT_EQ(run.run(script), 0) << run.errors();
    auto notice = run.state("notice.json"), again = run.state("again.json"), closed = run.state("closed.json");
    ASSERT_TRUE(notice && again && closed);
    ASSERT_EQ((*notice)["scene"].asInt(), 4);
    // Stops the test unless there is exactly one box, since the next checks index into the list.
    ASSERT_EQ((*notice)["messageBoxes"].items.size(), 1u);
    EXPECT_EQ((*notice)["messageBoxes"].items[0]["title"].text, "Warning!");
    EXPECT_EQ((*notice)["messageBoxes"].items[0]["text"].text, "Gold coin is not enough !");
    EXPECT_EQ(Panel(*notice), "Warning!") << "drawn in the game";
    EXPECT_TRUE((*again)["messageBoxes"].items.empty()) << "the shop beneath the box takes no tap";
    EXPECT_EQ(Panel(*again), "Warning!");
    EXPECT_EQ(Panel(*closed), "");
}

// The second press comes after a scene change. As the key toggles, sound on at the end also shows
// that the mute had lasted into the new scene.
TEST(DrawnBoxes, MMutesAndUnmutesAnywhere) {
    MorvaRun run("m_key");
    ASSERT_EQ(run.run(std::string("wait 1\nkey m\nstate off.json\ntap ") + kStartButton + "\n" + kAfterFade +
                      "key m\nstate on.json\nquit\n"),
              0)
        << run.errors();
    auto off = run.state("off.json"), on = run.state("on.json");
    ASSERT_TRUE(off && on);
    EXPECT_FALSE((*off)["soundOn"].flag);
    EXPECT_EQ((*on)["scene"].asInt(), 2);
    EXPECT_TRUE((*on)["soundOn"].flag);
}

// Matches the full file name, which keeps "juqing.png" and "juqing_click.png" apart.
bool Holds(const Json& state, const std::string& picture) {
    for (const Json& texture : state["texturePictures"].items)
        if (texture["file"].text == picture) return true;
    return false;
}

// The desktop has no touch screen: the story ends on "Click to begin".
TEST(DrawnBoxes, TheDesktopsStorySaysClick) {
    MorvaRun run("story_words");
    ASSERT_EQ(run.run(std::string("wait 1\ntap ") + kStartButton + "\n" + kAfterFade + "tap " + kFrontChapter + "\n" +
                      kAfterFade + "tap " + kLevelOne + "\n" + kAfterFade + "state story.json\nquit\n"),
              0)
        << run.errors();
    auto story = run.state("story.json");
    ASSERT_TRUE(story);
    // Must hold before the pictures are judged: in any other scene the check that "juqing.png" is
    // absent could pass for the wrong reason.
    ASSERT_EQ((*story)["scene"].asInt(), 6);
    EXPECT_TRUE(Holds(*story, "juqing_click.png"));
    EXPECT_FALSE(Holds(*story, "juqing.png"));
}

}  // namespace
