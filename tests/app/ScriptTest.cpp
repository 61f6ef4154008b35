/*
 * Fixes the small line-based language that ParseScript reads, without running any command. Good
 * scripts are checked command by command for the operation, its operands and the line it came
 * from; a table of bad ones is checked for the line number and part of the message. A parse can
 * carry both results at once, since the commands read before a bad line are kept beside the error.
 */
#include <gtest/gtest.h>

#include "app/host/Script.h"

namespace {

TEST(Script, ReadsEveryCommand) {
    // Besides the commands, the text mixes in a whole-line comment, a trailing comment, a Windows
    // line ending, a blank line and a last line with no newline.
    const char* text =
        "# a walk into level 1-1\n"
        "wait 1.5\n"
        "frames 30   # half a second\n"
        "tap 830 150\n"
        "down 100 200\r\n"
        "move 150.5 -20\n"
        "up 200 250\n"
        "\n"
        "back\n"
        "background\n"
        "foreground\n"
        "screenshot out/menu.png\n"
        "state out/state.json\n"
        "quit";
    ScriptParse parse = ParseScript(text);
    ASSERT_FALSE(parse.error) << parse.error->describe();
    // Fourteen lines, less the comment and the blank one, leave twelve commands.
    ASSERT_EQ(parse.commands.size(), 12u);

    const auto& c = parse.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].op, ScriptOp::Frames);
    EXPECT_EQ(c[1].frames, 30);
    EXPECT_EQ(c[2].op, ScriptOp::Tap);
    EXPECT_FLOAT_EQ(c[2].x, 830);
    EXPECT_FLOAT_EQ(c[2].y, 150);
    EXPECT_EQ(c[3].op, ScriptOp::Down);
    EXPECT_EQ(c[4].op, ScriptOp::Move);
    EXPECT_FLOAT_EQ(c[4].x, 150.5f);
    EXPECT_FLOAT_EQ(c[4].y, -20);
    EXPECT_EQ(c[5].op, ScriptOp::Up);
    EXPECT_EQ(c[6].op, ScriptOp::Back);
    EXPECT_EQ(c[6].line, 9);
    EXPECT_EQ(c[7].op, ScriptOp::Background);
    EXPECT_EQ(c[8].op, ScriptOp::Foreground);
    EXPECT_EQ(c[9].op, ScriptOp::Screenshot);
    EXPECT_EQ(c[9].path, "out/menu.png");
    EXPECT_EQ(c[10].op, ScriptOp::State);
    EXPECT_EQ(c[10].path, "out/state.json");
    EXPECT_EQ(c[11].op, ScriptOp::Quit);
    EXPECT_EQ(c[11].line, 14);
}

TEST(Script, TicksWaitsForAStepCountOfThePlayWorld) {
    ScriptParse parse = ParseScript("ticks 81\nticks 0\n");
    ASSERT_FALSE(parse.error) << parse.error->describe();
    ASSERT_EQ(parse.commands.size(), 2u);
    EXPECT_EQ(parse.commands[0].op, ScriptOp::Ticks);
    EXPECT_EQ(parse.commands[0].ticks, 81);
    // Zero is a valid count, the lowest one; the error table below has -1 refused.
    EXPECT_EQ(parse.commands[1].ticks, 0);
}

TEST(Script, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    // Spaces, tabs and carriage returns alone make a line blank, and a comment may be indented.
    for (const char* text : {"", "\n\n", "# nothing\n   # still nothing", "\t \r\n"}) {
        ScriptParse parse = ParseScript(text);
        EXPECT_FALSE(parse.error) << text;
        EXPECT_TRUE(parse.commands.empty()) << text;
    }
}

// One script that must fail, with the line to be blamed. Only a fragment of the message is given,
// so the wording around it can change freely.
struct BadLine {
    const char* text;
    int line;
    const char* says;  // part of the message
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheLine) {
    const BadLine& bad = GetParam();
    ScriptParse parse = ParseScript(bad.text);
    ASSERT_TRUE(parse.error) << bad.text;
    EXPECT_EQ(parse.error->line, bad.line) << bad.text;
    EXPECT_NE(parse.error->message.find(bad.says), std::string::npos) << parse.error->message;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the description begins with this prefix.
    EXPECT_EQ(parse.error->describe().rfind("line " + std::to_string(bad.line) + ": ", 0), 0u);
}

// Some entries are well-formed numbers refused for their size, such as 1e9 seconds, 999999999
// ticks or a window 99999 high; nan and inf are refused too, and so is 1e300, which no float can
// hold. Counts and window sizes must be whole numbers. Upper and lower case matter, for commands
// and for keys. The "quit" entry shows that parsing goes on past that command: the error is on the
// line after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(BadLine{"wait 1\njump 3 4\n", 2, "unknown command 'jump'"},
                      BadLine{"# c\n\nwait abc\n", 3, "bad number of seconds 'abc'"},
                      BadLine{"wait -1\n", 1, "bad number of seconds"},
                      BadLine{"wait nan\n", 1, "bad number of seconds"},
                      BadLine{"wait 1e9\n", 1, "bad number of seconds"},
                      BadLine{"frames 2.5\n", 1, "bad frame count '2.5'"},
                      BadLine{"frames 99999999999999999999\n", 1, "bad frame count"},
                      BadLine{"ticks -1\n", 1, "bad tick count '-1'"},
                      BadLine{"ticks 1e3\n", 1, "bad tick count"},
                      BadLine{"ticks 999999999\n", 1, "bad tick count"},
                      BadLine{"tap 10\n", 1, "takes 2 argument(s), got 1"},
                      BadLine{"tap 10 y\n", 1, "bad number 'y'"},
                      BadLine{"tap 1x 2\n", 1, "bad number '1x'"},
                      BadLine{"tap inf 2\n", 1, "bad number 'inf'"},
                      BadLine{"move 0 1e300\n", 1, "bad number '1e300'"},
                      BadLine{"back now\n", 1, "takes 0 argument(s)"},
                      BadLine{"screenshot\n", 1, "takes 1 argument(s), got 0"},
                      BadLine{"state a b\n", 1, "takes 1 argument(s), got 2"},
                      BadLine{"quit\nTAP 1 2\n", 2, "unknown command 'TAP'"},
                      BadLine{"key jump\n", 1, "unknown key 'jump'"},
                      BadLine{"key shift+\n", 1, "unknown key 'shift+'"},
                      BadLine{"key Space\n", 1, "unknown key 'Space'"},
                      BadLine{"key\n", 1, "takes 1 argument(s), got 0"},
                      BadLine{"resize 800\n", 1, "takes 2 argument(s), got 1"},
                      BadLine{"resize 0 600\n", 1, "bad window size"},
                      BadLine{"resize 800 99999\n", 1, "bad window size"},
                      BadLine{"resize 800.5 600\n", 1, "bad window size"}));

TEST(Script, ReadsKeysWithAndWithoutShiftAndWindowSizes) {
    ScriptParse parse = ParseScript("key space\nkey shift+up\nkey f11\nresize 800 800\n");
    ASSERT_FALSE(parse.error) << parse.error->describe();
    ASSERT_EQ(parse.commands.size(), 4u);
    const auto& c = parse.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Key);
    EXPECT_EQ(c[0].key, ScriptKey::Space);
    EXPECT_FALSE(c[0].shift);
    EXPECT_EQ(c[1].key, ScriptKey::Up);
    EXPECT_TRUE(c[1].shift);
    EXPECT_EQ(c[2].key, ScriptKey::F11);
    EXPECT_EQ(c[3].op, ScriptOp::Resize);
    EXPECT_EQ(c[3].width, 800);
    EXPECT_EQ(c[3].height, 800);
    // Every key's name reads back as that key.
    for (ScriptKey key : {ScriptKey::Space, ScriptKey::Enter, ScriptKey::Escape, ScriptKey::Backspace,
                          ScriptKey::F11, ScriptKey::P, ScriptKey::R, ScriptKey::N, ScriptKey::Left,
                          ScriptKey::Right, ScriptKey::Up, ScriptKey::Down}) {
        // This ties ScriptKeyName to the parser: the name given out for a key must be one the
        // parser accepts for that same key. The list above is written by hand, so a new key is
        // covered only once it is added there.
        ScriptParse again = ParseScript("key " + std::string(ScriptKeyName(key)));
        ASSERT_FALSE(again.error) << ScriptKeyName(key);
        EXPECT_EQ(again.commands[0].key, key);
    }
}

TEST(Script, StopsAtTheFirstBadLine) {
    ScriptParse parse = ParseScript("frames 1\nbogus\nfly\n");
    ASSERT_TRUE(parse.error);
    EXPECT_EQ(parse.error->line, 2);
    EXPECT_EQ(parse.commands.size(), 1u);
}

}  // namespace

TEST(Script, ReadsTheEditorsCommandsAndCtrlKeys) {
    ScriptParse parse = ParseScript("editor-add black-hole 300 200.5\neditor-check\neditor-save\nkey shift+ctrl+z\nkey ctrl+y\nkey delete\n");
    ASSERT_FALSE(parse.error) << parse.error->describe();
    ASSERT_EQ(parse.commands.size(), 6u);
    const auto& c = parse.commands;
    EXPECT_EQ(c[0].op, ScriptOp::EditorAdd);
    // The kind stays text in the command; it isn't turned into an enum value as keys are.
    EXPECT_EQ(c[0].kind, "black-hole");
    EXPECT_FLOAT_EQ(c[0].x, 300);
    EXPECT_FLOAT_EQ(c[0].y, 200.5f);
    EXPECT_EQ(c[1].op, ScriptOp::EditorCheck);
    EXPECT_EQ(c[2].op, ScriptOp::EditorSave);
    EXPECT_TRUE(c[3].shift && c[3].ctrl);
    EXPECT_EQ(c[3].key, ScriptKey::Z);
    EXPECT_TRUE(!c[4].shift && c[4].ctrl);
    EXPECT_EQ(c[4].key, ScriptKey::Y);
    EXPECT_EQ(c[5].key, ScriptKey::Delete);
    // Modifiers belong to a single line: the ctrl of "ctrl+y" just before must not carry over to
    // this key.
    EXPECT_FALSE(c[5].ctrl);

    // In turn: a missing coordinate, a coordinate that is no number, and a word after a command
    // that takes none.
    for (const char* bad : {"editor-add target 400\n", "editor-add target x 1\n", "editor-check now\n"})
        EXPECT_TRUE(ParseScript(bad).error) << bad;
}
