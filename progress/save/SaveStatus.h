#pragma once

#include <string>

// The files whose writing the player is told about.
enum class SavedFile { Progress, Settings };

// What the summary and the shop say about the progress.
enum class ProgressNotice {
    None,         // saved as usual
    SavedBeside,  // the save could not be read: this run's progress goes to the file beside it
    NotSaved,     // the last write did not reach storage; it is tried again at the next save
};

// Whether what the player does reaches storage. Every place that writes, or finds it cannot,
// reports here: the desktop from its file writes, the browser from its store. The summary and
// the shop show Progress(); the first failure after a success shows the game's message box at
// once, and every failure says what failed and why on standard error (the browser's console).
// Owned by the game state (core::Game().saveStatus); a fresh one knows of no failure.
class SaveStatus {
public:
    // A write of `file` failed or could not be made (or was not made because the file could not
    // be read at start); `reason` names the file and the cause.
    void ReportWriteFailure(SavedFile file, const std::string& reason);
    // A write of `file` reached storage.
    void ReportWriteSuccess(SavedFile file);
    // At start: `file` is there but cannot be read, and is kept as it is. `keptIn` names the file
    // this run's changes are written to instead; empty when they are not written at all. The
    // progress's box shows at once (the save is read when the main menu first shows); the
    // settings are read before any box can show, and their box comes with the first change that
    // is not written.
    void ReportUnreadable(SavedFile file, const std::string& reason, const std::string& keptIn);

    // True while the last write of `file` failed.
    bool IsFailing(SavedFile file) const { return state(file).failing; }
    // True when `file` could not be read at start and is kept.
    bool IsUnreadable(SavedFile file) const { return state(file).unreadable; }
    ProgressNotice Progress() const;
    // The file this run's progress goes to when the save could not be read; empty otherwise.
    const std::string& ProgressKeptIn() const { return progress_.keptIn; }

private:
    struct FileState {
        bool failing = false;
        bool unreadable = false;
        std::string keptIn;
    };
    FileState& state(SavedFile file) { return file == SavedFile::Progress ? progress_ : settings_; }
    const FileState& state(SavedFile file) const { return file == SavedFile::Progress ? progress_ : settings_; }

    FileState progress_;
    FileState settings_;
};
