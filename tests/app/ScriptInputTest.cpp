/*
 * Feeds ParseScript awkward bytes and checks the commands it keeps, the line it blames and the
 * wording of its errors. Where input is refused, the message must stay short and exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/host/Script.h"

// Scripts come from files anyone may hand the game: what an editor adds, what a path must never
// hide, and what an error message repeats.

namespace {

using namespace std::string_literals;

TEST(ScriptInput, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    ScriptParse parse = ParseScript("\xEF\xBB\xBFwait 1\nquit\n");
    ASSERT_FALSE(parse.error) << parse.error->describe();
    ASSERT_EQ(parse.commands.size(), 2u);
    EXPECT_EQ(parse.commands[0].op, ScriptOp::Wait);

    // Only there: elsewhere it is part of a word.
    ScriptParse later = ParseScript("wait 1\n\xEF\xBB\xBFquit\n");
    ASSERT_TRUE(later.error);
    EXPECT_EQ(later.error->line, 2);
}

TEST(ScriptInput, ANulByteIsRefusedWithItsLine) {
    // The s suffix keeps the bytes after each NUL. A plain literal converted to a string would end
    // there, and the test would never see the rest.
    for (const std::string& text : {"wait 1\nstate x.json\0.evil\nquit\n"s, "wait 1\nscreenshot \0\n"s,
                                    "wait 1\n\0quit\n"s}) {
        ScriptParse parse = ParseScript(text);
        ASSERT_TRUE(parse.error) << "a path cut at its NUL would be taken";
        EXPECT_EQ(parse.error->describe(), "line 2: a NUL byte in the line");
        EXPECT_EQ(parse.commands.size(), 1u);
    }
    EXPECT_FALSE(ParseScript("wait 1 # comment \0 after the hash\n"s).error) << "comments are not read";
}

TEST(ScriptInput, AnOverlongWordIsCutInTheMessage) {
    // 20 << 20 is 20971520, the byte count expected in the message below.
    const std::string word(20 << 20, 'x');
    for (const std::string& text : {word + "\n", "wait " + word + "\n", "tap 1 " + word + "\n",
                                    "frames " + word + "\n"}) {
        ScriptParse parse = ParseScript(text);
        ASSERT_TRUE(parse.error);
        const std::string message = parse.error->describe();
        EXPECT_LT(message.size(), 120u) << message.substr(0, 200);
        // The first 40 characters of the word survive, followed by its full length, so the message
        // stays under 120 bytes.
        EXPECT_NE(message.find(std::string(40, 'x') + "…' (20971520 bytes)"), std::string::npos) << message.substr(0, 200);
    }
    EXPECT_EQ(ParseScript("jump\n").error->describe(), "line 1: unknown command 'jump'") << "short words stay whole";
}

}  // namespace
