#include "progress/save/SaveStatus.h"

#include "engine/platform/MessageBox.h"
#include "progress/save/SaveNotices.h"

#include <cstdio>

namespace {

void Tell(const std::string& reason) { std::fprintf(stderr, "morva: %s\n", reason.c_str()); }

const char* BoxText(SavedFile file, bool unreadable) {
    if (file == SavedFile::Progress) return kProgressNotSavedText;
    return unreadable ? kSettingsUnreadableText : kSettingsNotSavedText;
}

}  // namespace

void SaveStatus::ReportWriteFailure(SavedFile file, const std::string& reason) {
    FileState& s = state(file);
    // A file kept because it could not be read is not tried again in this run.
    Tell(s.unreadable ? reason : reason + " (tried again at the next save)");
    // One box for a run of failures: a full disk fails at every save point until it is cleared.
    if (!s.failing) engine::messageBox(BoxText(file, s.unreadable), kSaveNoticeTitle);
    s.failing = true;
}

void SaveStatus::ReportWriteSuccess(SavedFile file) { state(file).failing = false; }

void SaveStatus::ReportUnreadable(SavedFile file, const std::string& reason, const std::string& keptIn) {
    FileState& s = state(file);
    s.unreadable = true;
    s.keptIn = keptIn;
    if (file == SavedFile::Progress) {
        Tell(reason + (keptIn.empty() ? " (the file is left as it is; this run saves nothing)"
                                      : " (the file is left as it is; this run's progress is saved to " + keptIn + ")"));
        engine::messageBox(SaveUnreadableText(keptIn), kSaveNoticeTitle);
    } else {
        // The player hears of it when a change of the settings is not written.
        Tell(reason + " (the file is left as it is; the settings start from their defaults and are not saved)");
    }
}

ProgressNotice SaveStatus::Progress() const {
    if (progress_.failing || (progress_.unreadable && progress_.keptIn.empty())) return ProgressNotice::NotSaved;
    if (progress_.unreadable) return ProgressNotice::SavedBeside;
    return ProgressNotice::None;
}
