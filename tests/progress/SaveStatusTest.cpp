/*
 * Feeds SaveStatus with failed writes, successful writes and unreadable files, then checks the
 * notice it gives and the message boxes it raises. The fixture installs a recording message box as
 * the global instance, so the boxes are collected in a list. A status remembers earlier reports,
 * so the order of the calls within a test decides the expected result. Two of the tests also
 * search the captured standard error.
 */
#include "engine/platform/MessageBox.h"
#include "engine/platform/RecordingMessageBox.h"
#include "progress/save/SaveStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the player is told about the saves: one box for a run of failures, a notice while the
// progress is not saved as usual, and every failure on standard error.

namespace {

class SaveStatusTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MessageBox::setInstance(&boxes_); }
    // The global instance points into the fixture, so it must be cleared before boxes_ is
    // destroyed, or it would be left dangling.
    void TearDown() override { engine::MessageBox::setInstance(nullptr); }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes_.shown()) {
            // Titles are checked here so that callers compare only texts. This is an EXPECT
            // because an ASSERT can only be used in a function that returns void.
            EXPECT_EQ(box.title, "Warning!");
            texts.push_back(box.text);
        }
        return texts;
    }

    engine::RecordingMessageBox boxes_;
    SaveStatus status_;
};

TEST_F(SaveStatusTest, ARunOfFailuresShowsOneBoxAndASuccessEndsIt) {
    EXPECT_EQ(status_.Progress(), ProgressNotice::None);
    ::testing::internal::CaptureStderr();
    status_.ReportWriteFailure(SavedFile::Progress, "cannot write MorvaV2.vok: No space left on device");
    status_.ReportWriteFailure(SavedFile::Progress, "cannot write MorvaV2.vok: No space left on device");
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status_.Progress(), ProgressNotice::NotSaved);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Progress could not be saved ! It is tried again at the next save."});
    // The searched text runs from the end of one message into the start of the next, so it is
    // found only if both failures were written, one straight after the other.
    EXPECT_NE(told.find("No space left on device (tried again at the next save)\nmorva: cannot write"), std::string::npos)
        << "every failure is on standard error: " << told;

    status_.ReportWriteSuccess(SavedFile::Progress);
    EXPECT_EQ(status_.Progress(), ProgressNotice::None);
    status_.ReportWriteFailure(SavedFile::Progress, "again");
    EXPECT_EQ(boxTexts().size(), 2u) << "a new run of failures is a new box";
    EXPECT_FALSE(status_.IsFailing(SavedFile::Settings)) << "the settings are apart";
}

TEST_F(SaveStatusTest, AnUnreadableSaveIsToldAtOnceAndNamesWhereThisRunGoes) {
    ::testing::internal::CaptureStderr();
    status_.ReportUnreadable(SavedFile::Progress, "cannot read the saved progress MorvaV2.vok: is a directory",
                             "MorvaV2.vok.recovered");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status_.Progress(), ProgressNotice::SavedBeside);
    EXPECT_EQ(status_.ProgressKeptIn(), "MorvaV2.vok.recovered");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Saved progress could not be read ! It is kept, and this game is "
                                                   "saved to MorvaV2.vok.recovered."});
    // A failed write hides the SavedBeside notice but does not erase it: the next success brings
    // back SavedBeside, not None, because the original save is still unread.
    status_.ReportWriteFailure(SavedFile::Progress, "the recovered file cannot be written");
    EXPECT_EQ(status_.Progress(), ProgressNotice::NotSaved);
    status_.ReportWriteSuccess(SavedFile::Progress);
    EXPECT_EQ(status_.Progress(), ProgressNotice::SavedBeside);

    // A new object is needed, since status_ already remembers a file to save beside.
    SaveStatus nowhere;
    ::testing::internal::CaptureStderr();
    // The empty last argument says that no other file takes this run's progress, so the notice is
    // NotSaved before any write has failed.
    nowhere.ReportUnreadable(SavedFile::Progress, "neither can be read", {});
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(nowhere.Progress(), ProgressNotice::NotSaved);
}

TEST_F(SaveStatusTest, UnreadableSettingsAreToldWithTheFirstChangeNotWritten) {
    ::testing::internal::CaptureStderr();
    status_.ReportUnreadable(SavedFile::Settings, "cannot read the settings MorvaSettings.txt: is a directory", {});
    EXPECT_TRUE(boxTexts().empty()) << "no box can show before the window";
    // Progress covers the saved game alone, so unreadable settings leave it at None.
    EXPECT_EQ(status_.Progress(), ProgressNotice::None);
    status_.ReportWriteFailure(SavedFile::Settings, "the settings are not saved");
    status_.ReportWriteFailure(SavedFile::Settings, "the settings are not saved");
    const std::string told = ::testing::internal::GetCapturedStderr();
    // Two failed writes give one box, and its text comes from the earlier unreadable report, which
    // was held back until a change could not be written.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Settings could not be read ! They are kept, and changes are not saved."});
    EXPECT_EQ(told.find("tried again"), std::string::npos) << "a kept file is not tried again: " << told;
}

}  // namespace
