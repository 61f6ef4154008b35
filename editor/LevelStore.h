#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/file/LevelFile.h"
#include "progress/save/SaveFile.h"

// The player's own levels: one level file each in a folder of the data folder (`levels/`), written
// whole and crash-safe as the save is. Beside each, the player's best on it (`NAME.best`), kept for
// the level's content: an edited level starts again from nothing. None of it is in the save file,
// and a made level pays no coins.

// The best a player did on one made level.
struct LevelBest {
    int stars = 0;
    int score = 0;

    bool operator==(const LevelBest&) const = default;
};

// One file of the folder as the list shows it.
struct StoredLevel {
    std::string fileName;            // "my-level.json"
    std::optional<LevelFile> file;   // none when the file cannot be read
    std::string unreadable;          // why not; the file itself is left as it is
    LevelBest best;
};

class LevelStore {
public:
    // The folder's name in the data folder.
    static constexpr const char* kFolderName = "levels";

    // `folder`: the levels' own folder, made on the first save.
    explicit LevelStore(std::string folder);

    // Every level file (`*.json`) of the folder, by file name; an unreadable one with its reason.
    std::vector<StoredLevel> List() const;
    std::optional<LevelFile> Load(const std::string& fileName, std::string* unreadable = nullptr) const;

    // A file name for a new level called `name` that no file of the folder has yet.
    std::string NewFileName(const std::string& name) const;
    // Writes the level under `fileName` (a name NewFileName gave, or one List gave).
    SaveFileWrite Save(const std::string& fileName, const LevelFile& file) const;
    // Removes the level and the best kept beside it.
    void Remove(const std::string& fileName) const;

    // Keeps a result if it beats the best kept for this level's content.
    SaveFileWrite RecordResult(const std::string& fileName, const LevelData& level, LevelBest result) const;
    LevelBest BestOf(const std::string& fileName, const LevelData& level) const;

    // Removes what writes of an earlier run left half made (only while this game holds the data folder).
    void RemoveStaleTemporaries() const;

    const std::string& Folder() const { return folder_; }

private:
    std::string PathOf(const std::string& fileName) const { return folder_ + "/" + fileName; }
    static std::string BestFileName(const std::string& fileName);

    std::string folder_;
};
