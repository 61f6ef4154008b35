/*
 * Turns the player's settings into "name = value" text and back, and moves that text to and from
 * its file. Reading starts from a default PlayerSettings and overwrites a field only when its line
 * parses completely, so one bad line costs nothing but itself. Writing uses the same name
 * constants as parsing, which keeps the two directions in step.
 */
#include "progress/save/SettingsFile.h"

#include <charconv>
#include <vector>

#include "progress/save/SaveFile.h"

namespace {

// Longer than any settings file the game writes: the rest of a longer one is not read.
constexpr std::size_t kMostBytes = 4096;

constexpr std::string_view kEffects = "effects-volume";
constexpr std::string_view kMusic = "music-volume";
constexpr std::string_view kSound = "sound";
constexpr std::string_view kFullscreen = "fullscreen";

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The whole value must be a number: "7" is taken, while "7x" stops short of the end, "+7" and an
// empty value fail to parse, and "11" is out of range. In each of these cases `into` keeps what it
// had.
void ReadLevel(std::string_view value, int& into) {
    int level = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
    if (error == std::errc() && end == value.data() + value.size() && level >= 0 && level <= kSettingsVolumeSteps)
        into = level;
}

void ReadSwitch(std::string_view value, bool& into) {
    if (value == "on") into = true;
    if (value == "off") into = false;
}

}  // namespace

PlayerSettings ParseSettings(std::string_view text) {
    PlayerSettings settings;
    // An editor may start the file with a byte order mark; it belongs to no line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline has taken all the text, so emptying it ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        // The heading that FormatSettings writes has no equals sign and is skipped here.
        if (equals == std::string_view::npos) continue;
        // The split is at the first equals sign. Trim also drops the carriage return of Windows
        // line ends, without which "on" would not match.
        const std::string_view name = Trim(line.substr(0, equals)), value = Trim(line.substr(equals + 1));
        // When a name occurs twice, the later valid value wins.
        if (name == kEffects) ReadLevel(value, settings.effectsLevel);
        else if (name == kMusic) ReadLevel(value, settings.musicLevel);
        else if (name == kSound) ReadSwitch(value, settings.soundOn);
        else if (name == kFullscreen) ReadSwitch(value, settings.fullscreen);
    }
    return settings;
}

std::string FormatSettings(const PlayerSettings& s) {
    auto onOff = [](bool on) { return on ? "on" : "off"; };
    return "# Morva settings (volumes 0 to " + std::to_string(kSettingsVolumeSteps) + ")\n" + std::string(kEffects) +
           " = " + std::to_string(s.effectsLevel) + "\n" + std::string(kMusic) + " = " + std::to_string(s.musicLevel) +
           "\n" + std::string(kSound) + " = " + onOff(s.soundOn) + "\n" + std::string(kFullscreen) + " = " +
           onOff(s.fullscreen) + "\n";
}

PlayerSettings ReadSettingsFile(std::string* unreadable) {
    std::vector<char> bytes(kMostBytes);
    const std::string path = SaveFilePath(kSettingsFileName);
    const SaveFileRead read = SaveFileReadPrefix(path, bytes.data(), bytes.size());
    // The string is set only on a failed read, so a caller testing it should pass it in empty.
    if (read.outcome == SaveFileRead::Outcome::Failed && unreadable)
        *unreadable = "cannot read the settings " + path + ": " + read.Reason();
    if (read.outcome != SaveFileRead::Outcome::Read) return {};
    // The view points into `bytes`, but the result holds only numbers and switches, so nothing
    // refers to the buffer afterwards.
    return ParseSettings(std::string_view(bytes.data(), read.bytes));
}

SaveFileWrite WriteSettingsFile(const PlayerSettings& settings) {
    const std::string text = FormatSettings(settings);
    return SaveFileWriteWhole(SaveFilePath(kSettingsFileName), text.data(), text.size());
}
