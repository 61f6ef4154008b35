// The level editor through the real game: a level made with the editor's script commands, proven
// by its Check in slices of the frames, and saved to the player's levels folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MorvaRun.h"

namespace {

// The scripts put this straight after "tap ", so it has to stay two numbers with a space between
// them, like the points in `taps`.
constexpr const char* kEditorButton = "300 55";

// A file that cannot be opened gives an empty string, not an error, so a level that was never
// saved shows up as a failed search in the tests below.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Editor, MakesAProvesAndSavesALevel) {
    MorvaRun run("editor-make-prove-save");
    // The state is dumped before the first editor command, so it tells where the tap led. The
    // check comes before the save because the proof has to exist by the time the file is written.
    const std::string script = std::string("wait 1.5\n") + "tap " + kEditorButton + "\nwait 1\n" +
                               "state " + run.file("editor.json").string() + "\n"
                               "editor-add small-planet 800 80\n"
                               "editor-add target 400 270\n"
                               "editor-add target 550 270\n"
                               "editor-add target 700 270\n"
                               "editor-check\n"
                               "editor-save\n"
                               "screenshot " + run.file("proven.png").string() + "\n"
                               "quit\n";
    // Stops here on a failed run, since the files looked at below would then say nothing about the
    // editor.
    ASSERT_EQ(run.run(script), 0) << run.errors();
    const std::optional<Json> state = run.state("editor.json");
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["scene"].asInt(), 12) << "the main menu's editor button opens the editor";

    // The script gives `editor-save` no name, so this one is the game's own choice. The run's
    // directory starts out empty, so the file can only come from this run.
    const std::filesystem::path saved = run.dataDir() / "levels" / "my-level.json";
    ASSERT_TRUE(std::filesystem::exists(saved)) << run.errors();
    const std::string text = ReadAll(saved);
    EXPECT_NE(text.find("\"format\""), std::string::npos);
    EXPECT_NE(text.find("\"proof\""), std::string::npos) << "the check's proof is kept with the level:\n" << text;
    EXPECT_NE(text.find("\"threeStarWindow\""), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(run.file("proven.png")));
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// Delete takes the selected object away, Ctrl+Z brings it back and Ctrl+Y takes it again: the
// level saved after each sequence holds the targets that sequence leaves.
TEST(Editor, DeleteCtrlZAndCtrlYOnTheKeyboard) {
    // Three targets are placed in each case, so one delete leaves 2, the undo brings back 3 and
    // either redo key leaves 2 again.
    const struct {
        const char* name;
        const char* keys;
        std::size_t targets;
    } cases[] = {{"delete", "key delete\n", 2},
                 {"undo", "key delete\nkey ctrl+z\n", 3},
                 {"redo", "key delete\nkey ctrl+z\nkey ctrl+y\n", 2},
                 {"redo-shift", "key delete\nkey ctrl+z\nkey shift+ctrl+z\n", 2}};
    for (const auto& c : cases) {
        // The case's name goes into the directory's name, so no case can count the targets in a
        // level saved by another.
        MorvaRun run(std::string("editor-keys-") + c.name);
        const std::string script = std::string("wait 1.5\n") + "tap " + kEditorButton + "\nwait 1\n" +
                                   "editor-add target 400 270\neditor-add target 550 270\neditor-add target 700 270\n" +
                                   c.keys + "frames 2\neditor-save\nquit\n";
        ASSERT_EQ(run.run(script), 0) << c.name << ": " << run.errors();
        const std::string text = ReadAll(run.dataDir() / "levels" / "my-level.json");
        // The quotes belong to the searched word: they keep a longer word that merely contains
        // target from being counted.
        EXPECT_EQ(Count(text, "\"target\""), c.targets) << c.name << ":\n" << text;
    }
}

TEST(Editor, AScriptCommandOutsideTheEditorFailsTheRun) {
    MorvaRun run("editor-outside");
    // Nothing taps the editor button here, so the command arrives in another scene. A crash would
    // also give a nonzero status, which is why the message is checked as well.
    EXPECT_NE(run.run("wait 1\neditor-add target 400 270\nquit\n"), 0);
    EXPECT_NE(run.errors().find("the level editor is not the running scene"), std::string::npos) << run.errors();
}

}  // namespace
