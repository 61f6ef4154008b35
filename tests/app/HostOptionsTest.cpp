/*
 * Pins down how ParseHostOptions turns an argument list into either filled options or an error
 * message. Two tests read the resulting fields, for an empty list and for a long one, and a
 * parameterised suite feeds in lists that must be refused.
 */
#include <gtest/gtest.h>

#include "app/host/HostOptions.h"

namespace {

TEST(HostOptions, NoneGivesTheDefaultWindow) {
    HostOptionsParse parse = ParseHostOptions({});
    ASSERT_FALSE(parse.error);
    EXPECT_EQ(parse.options.width, 960);
    EXPECT_EQ(parse.options.height, 540);
    EXPECT_FALSE(parse.options.headless);
    EXPECT_FALSE(parse.options.mute);
    EXPECT_FALSE(parse.options.drawEveryFrame);
    // An empty string stands for a directory nobody asked for; the parser itself puts no default
    // path here.
    EXPECT_TRUE(parse.options.dataDir.empty());
    EXPECT_TRUE(parse.options.assetsDir.empty());
}

TEST(HostOptions, ReadsEveryOption) {
    HostOptionsParse parse =
        ParseHostOptions({"--size", "1024x768", "--fullscreen", "--data-dir", "d", "--assets", "a",
                          "--headless", "--script", "s.txt", "--mute", "--fast", "--draw-every-frame", "--help"});
    ASSERT_FALSE(parse.error) << *parse.error;
    const HostOptions& o = parse.options;
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 768);
    EXPECT_TRUE(o.fullscreen && o.headless && o.mute && o.fast && o.drawEveryFrame && o.help);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_EQ(o.scriptPath, "s.txt");
}

class BadOptions : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadOptions, AreRefusedWithAMessage) {
    HostOptionsParse parse = ParseHostOptions(GetParam());
    // This has to be an ASSERT: the next line dereferences the optional, so the test must stop
    // here if no error was set.
    ASSERT_TRUE(parse.error);
    EXPECT_FALSE(parse.error->empty());
}

// Sizes fail when half is missing, zero, negative, too large or followed by a third number. An
// empty --data-dir is refused like a missing one, so it can't pass for the option not being given.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(std::vector<std::string>{"--size"}, std::vector<std::string>{"--size", "1024"},
                      std::vector<std::string>{"--size", "1024x"},
                      std::vector<std::string>{"--size", "0x0"},
                      std::vector<std::string>{"--size", "-800x600"},
                      std::vector<std::string>{"--size", "100000x600"},
                      std::vector<std::string>{"--size", "800x600x2"},
                      std::vector<std::string>{"--data-dir"},
                      std::vector<std::string>{"--data-dir", ""},
                      std::vector<std::string>{"--script"}, std::vector<std::string>{"--bogus"},
                      std::vector<std::string>{"extra"}));

}  // namespace
