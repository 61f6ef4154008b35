/*
 * Keeps the player's made levels as JSON files in one folder, each with an optional small
 * companion file for the best result on it. The calls that take a file name test it with
 * IsLevelFileName before they build a path, and BestFileName relies on that test having passed.
 * Reading runs from ReadWhole to the level parser or, for a best, to a JSON parse whose content
 * hash must match the level. The folder's path is the only state held, so each call looks at the
 * disk afresh.
 */
#include "editor/LevelStore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "levels/file/LevelJson.h"
#include "levels/file/LevelLimits.h"

namespace {

constexpr std::string_view kLevelSuffix = ".json";
constexpr std::string_view kBestSuffix = ".best";
// A file name made from a level's name keeps at most this many of its letters.
constexpr std::size_t kLongestStem = 32;
constexpr std::size_t kBestFileBytes = 256;

// The size test must come first: for a text shorter than `end` the subtraction would wrap around
// and substr would throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Only a plain name of this folder: the store never reaches outside it.
bool IsLevelFileName(const std::string& name) {
    // The suffix test also proves the name is not empty, which front() needs. ".json" alone is
    // refused by the size test, and a leading dot or either kind of slash by the rest.
    return EndsWith(name, kLevelSuffix) && name.size() > kLevelSuffix.size() && name.front() != '.' &&
           name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

// Reads at most `most` bytes; none with `why` when the file cannot be read whole.
std::optional<std::string> ReadWhole(const std::string& path, std::size_t most, std::string* why) {
    // One byte of room beyond `most` lets a file that is too long show itself by its length: it
    // comes back as most + 1 characters, not as a failure, and the caller has to deal with it.
    std::string text(most + 1, '\0');
    const SaveFileRead read = SaveFileReadPrefix(path, text.data(), text.size());
    if (read.outcome == SaveFileRead::Outcome::Missing) {
        if (why) *why = "missing";
        return std::nullopt;
    }
    if (read.outcome == SaveFileRead::Outcome::Failed) {
        if (why)
            *why = read.entry == SaveFileRead::Entry::RegularFile ? std::error_code(read.error, std::generic_category()).message()
                                                                   : "not a regular file";
        return std::nullopt;
    }
    // Cuts off the zero bytes the buffer was filled with, which a parser would otherwise meet
    // after the text.
    text.resize(read.bytes);
    return text;
}

}  // namespace

// PathOf puts its own slash after the folder, so trailing ones go: "levels//" becomes "levels".
// The size test leaves a bare "/" alone.
LevelStore::LevelStore(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

// "my-level.json" gives "my-level.best". The name must already end in the level suffix, since that
// many characters are cut unchecked. The new ending keeps these files out of List.
std::string LevelStore::BestFileName(const std::string& fileName) {
    return fileName.substr(0, fileName.size() - kLevelSuffix.size()) + std::string(kBestSuffix);
}

std::vector<StoredLevel> LevelStore::List() const {
    std::vector<StoredLevel> levels;
    std::error_code error;
    // With an error code given, a folder that cannot be opened yields an empty range instead of an
    // exception, so the list is empty before the first save.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsLevelFileName(name)) continue;
        StoredLevel stored{name, std::nullopt, {}, {}};
        // An unreadable file stays in the list with its reason. The best is looked up only for a
        // level that loaded, because matching it needs the level's content.
        stored.file = Load(name, &stored.unreadable);
        if (stored.file) stored.best = BestOf(name, stored.file->level);
        levels.push_back(std::move(stored));
    }
    // Directory order is unspecified. The names compare as plain text, so "level-10.json" comes
    // before "level-2.json".
    std::sort(levels.begin(), levels.end(),
              [](const StoredLevel& a, const StoredLevel& b) { return a.fileName < b.fileName; });
    return levels;
}

std::optional<LevelFile> LevelStore::Load(const std::string& fileName, std::string* unreadable) const {
    if (!IsLevelFileName(fileName)) {
        if (unreadable) *unreadable = "not a level file's name";
        return std::nullopt;
    }
    // One byte past the limit is enough for the reader to refuse a file too large.
    const std::optional<std::string> text = ReadWhole(PathOf(fileName), levels::kMaxLevelFileBytes, unreadable);
    if (!text) return std::nullopt;
    LevelRead read = levels::ReadLevelJson(*text);
    if (!read.file && unreadable) *unreadable = read.fault.Text();
    return std::move(read.file);
}

// "My  Level!" becomes "my-level.json": a run of other characters makes one dash, and dashes at
// either end are dropped. If that is taken, "my-level-2.json" is tried, and so on. Nothing is
// created here, so the name is not reserved until Save.
std::string LevelStore::NewFileName(const std::string& name) const {
    std::string stem;
    for (char c : name) {
        if (stem.size() == kLongestStem) break;
        // isalnum is undefined for negative values, which a plain char can hold for bytes outside
        // ASCII. Those bytes count as separators.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80) stem += static_cast<char>(std::tolower(u));
        else if (!stem.empty() && stem.back() != '-') stem += '-';
    }
    while (!stem.empty() && stem.back() == '-') stem.pop_back();
    if (stem.empty()) stem = "level";
    for (int n = 1;; ++n) {
        const std::string candidate = (n == 1 ? stem : stem + "-" + std::to_string(n)) + std::string(kLevelSuffix);
        std::error_code error;
        // symlink_status does not follow links, so even a link to nothing counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(PathOf(candidate), error))) return candidate;
    }
}

SaveFileWrite LevelStore::Save(const std::string& fileName, const LevelFile& file) const {
    if (!IsLevelFileName(fileName)) return {false, fileName + ": not a level file's name"};
    std::error_code error;
    // An existing folder is not an error here, so this can run before every save.
    std::filesystem::create_directories(folder_, error);
    if (error) return {false, folder_ + ": " + error.message()};
    const std::string text = levels::WriteLevelJson(file);
    return SaveFileWriteWhole(PathOf(fileName), text.data(), text.size());
}

void LevelStore::Remove(const std::string& fileName) const {
    if (!IsLevelFileName(fileName)) return;
    SaveFileRemove(PathOf(fileName));
    SaveFileRemove(PathOf(BestFileName(fileName)));
}

LevelBest LevelStore::BestOf(const std::string& fileName, const LevelData& level) const {
    if (!IsLevelFileName(fileName)) return {};
    const std::optional<std::string> text = ReadWhole(PathOf(BestFileName(fileName)), kBestFileBytes, nullptr);
    if (!text) return {};
    // The last argument turns parse exceptions off. Broken text gives a discarded value, which is
    // not an object and so ends as an empty best.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || json.value("level", std::string()) != levels::LevelContentHash(level)) return {};
    // A missing or non-integer field counts as 0 and the rest is clamped: 7 stars read as 3, a
    // score of -5 as 0.
    const auto number = [&json](const char* key, int most) {
        const auto it = json.find(key);
        return it != json.end() && it->is_number_integer() ? std::clamp(it->get<int>(), 0, most) : 0;
    };
    return {number("stars", 3), number("score", 1 << 30)};
}

SaveFileWrite LevelStore::RecordResult(const std::string& fileName, const LevelData& level, LevelBest result) const {
    if (!IsLevelFileName(fileName)) return {false, fileName + ": not a level file's name"};
    const LevelBest kept = BestOf(fileName, level);
    // Stars and score are kept separately: a kept 2 stars and 500 with a new 3 stars and 400 makes
    // 3 stars and 500. When nothing improves, the call succeeds without writing.
    const LevelBest best{std::max(kept.stars, result.stars), std::max(kept.score, result.score)};
    if (best == kept) return {true, {}};
    const std::string text =
        nlohmann::json{{"level", levels::LevelContentHash(level)}, {"stars", best.stars}, {"score", best.score}}.dump();
    return SaveFileWriteWhole(PathOf(BestFileName(fileName)), text.data(), text.size());
}

void LevelStore::RemoveStaleTemporaries() const { SaveFileRemoveStaleTemporaries(folder_); }
