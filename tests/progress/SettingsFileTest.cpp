#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "progress/save/SettingsFile.h"
#include "tests/progress/SaveTestFiles.h"

namespace {

using SettingsFileTest = SaveDirTest;

TEST(Settings, EachLineSetsOneSettingAndAnythingElseLeavesTheDefault) {
    struct Case {
        const char* text;
        PlayerSettings expected;
    };
    const PlayerSettings defaults;
    const Case cases[] = {
        {"", defaults},
        {"\x01\x02garbage\n\xff\xfe", defaults},
        {"effects-volume = 3\nmusic-volume=0\nsound = off\nfullscreen = on\n", {3, 0, false, true}},
        {"  music-volume\t=  7 \r\n# a comment = 1\nunknown = 5\n", {10, 7, true, false}},
        // Out of range, not a whole number, not a switch word: the default stays.
        {"effects-volume = 11\nmusic-volume = -1\nsound = yes\nfullscreen = 1\n", defaults},
        {"effects-volume = 4x\nmusic-volume = 2.5\neffects-volume =\n", defaults},
        // The last good line of a setting wins.
        {"effects-volume = 2\neffects-volume = 9\neffects-volume = 99\n", {9, 10, true, false}},
        // A byte order mark, as some editors write, is no part of the first line.
        {"\xEF\xBB\xBF" "effects-volume = 5\nsound = off\n", {5, 10, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseSettings(c.text), c.expected);
    }
}

TEST(Settings, WhatIsWrittenReadsBackTheSame) {
    // The second value takes both volumes to the ends of their range, 0 and 10; 11 and -1 are
    // refused above.
    for (PlayerSettings s : {PlayerSettings{}, PlayerSettings{0, 10, false, true}, PlayerSettings{7, 3, true, false}})
        EXPECT_EQ(ParseSettings(FormatSettings(s)), s);
}

TEST_F(SettingsFileTest, AMissingOrUnreadableFileGivesTheDefaults) {
    std::string unreadable;
    EXPECT_EQ(ReadSettingsFile(&unreadable), PlayerSettings{});
    EXPECT_EQ(unreadable, "") << "a missing file is a first start";
    std::filesystem::create_directory(file(kSettingsFileName));  // a directory where the file should be
    EXPECT_EQ(ReadSettingsFile(&unreadable), PlayerSettings{});
    EXPECT_NE(unreadable.find("is a directory"), std::string::npos) << unreadable;
    EXPECT_FALSE(WriteSettingsFile(PlayerSettings{1, 2, false, false}).written) << "cannot write over a directory";
}

TEST_F(SettingsFileTest, TheFileIsReplacedWholeAndTheSaveIsNotTouched) {
    const PlayerSettings chosen{4, 6, false, true};
    ASSERT_TRUE(WriteSettingsFile(chosen).written);
    EXPECT_EQ(ReadSettingsFile(), chosen);
    ASSERT_TRUE(WriteSettingsFile(PlayerSettings{}).written);
    EXPECT_EQ(ReadSettingsFile(), PlayerSettings{});
    // Only the settings file: no save, no temporary file left behind.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{kSettingsFileName});
}

}  // namespace
