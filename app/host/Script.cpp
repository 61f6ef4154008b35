/*
 * Turns the text of a script into a list of commands, one per line, and stops at the first line
 * that is wrong. ParseScript cuts the text into lines, drops comments, splits what is left into
 * words and looks the first word up in a table that also gives the argument count. Only when that
 * count fits does ReadArguments convert the words and check their ranges. Problems travel back as
 * values: an empty optional from the number readers, a message from ReadArguments, and a
 * ScriptError with the line number in the result.
 */
#include "app/host/Script.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/host/HostOptions.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// Longest word an error message repeats whole; a longer one is cut and its length told.
constexpr std::size_t kQuotedWordMax = 40;

// A word as an error message shows it, between quotes.
std::string Quoted(std::string_view word) {
    if (word.size() <= kQuotedWordMax) return "'" + std::string(word) + "'";
    // The cut and the told length are both in bytes: a word of 50 bytes shows its first 40, then
    // "(50 bytes)".
    return "'" + std::string(word.substr(0, kQuotedWordMax)) + "…' (" + std::to_string(word.size()) + " bytes)";
}

// The words are views into the script's text, so they are valid only as long as that text is. A
// carriage return counts as a blank, which lets files with Windows line ends parse like the
// others.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Blanks at the end of the line leave `start` at the end too; without this test they would
        // add an empty word and upset the argument count.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word has to be a number: "12px" stops at the "p" and is refused. from_chars also reads
// "inf" and "nan", hence the isfinite test; a NaN would slip through the callers' range checks, as
// its comparisons are false.
std::optional<double> ParseReal(std::string_view word) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A position is kept as a float: a value too large for one is no position at all.
std::optional<double> ParseCoordinate(std::string_view word) {
    auto value = ParseReal(word);
    // Converting a double beyond float's range is undefined behaviour, so a value such as 1e39 has
    // to be stopped here, before the callers cast it.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return value;
}

// Whole decimal numbers only: "1.5" stops at the point and is refused, and a number too large for
// long sets `ec`. Negative numbers do pass, so each caller checks its own range.
std::optional<long> ParseCount(std::string_view word) {
    long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// `arguments` leaves out the command word itself. It has to agree with the highest index
// ReadArguments uses for the same op.
struct OpName {
    std::string_view word;
    ScriptOp op;
    int arguments;
};

// A new command that takes arguments needs a case in ReadArguments as well; without one its words
// are accepted and dropped.
constexpr OpName kOps[] = {
    {"wait", ScriptOp::Wait, 1},          {"frames", ScriptOp::Frames, 1},
    {"ticks", ScriptOp::Ticks, 1},
    {"tap", ScriptOp::Tap, 2},            {"down", ScriptOp::Down, 2},
    {"move", ScriptOp::Move, 2},          {"up", ScriptOp::Up, 2},
    {"back", ScriptOp::Back, 0},          {"background", ScriptOp::Background, 0},
    {"foreground", ScriptOp::Foreground, 0}, {"screenshot", ScriptOp::Screenshot, 1},
    {"state", ScriptOp::State, 1},        {"key", ScriptOp::Key, 1},
    {"resize", ScriptOp::Resize, 2},      {"quit", ScriptOp::Quit, 0},
    {"editor-add", ScriptOp::EditorAdd, 3}, {"editor-check", ScriptOp::EditorCheck, 0},
    {"editor-save", ScriptOp::EditorSave, 0},
};

struct KeyName {
    std::string_view word;
    ScriptKey key;
};

constexpr KeyName kKeys[] = {
    {"space", ScriptKey::Space}, {"enter", ScriptKey::Enter}, {"escape", ScriptKey::Escape},
    {"backspace", ScriptKey::Backspace}, {"f11", ScriptKey::F11}, {"p", ScriptKey::P},
    {"r", ScriptKey::R}, {"n", ScriptKey::N}, {"m", ScriptKey::M}, {"left", ScriptKey::Left},
    {"right", ScriptKey::Right}, {"up", ScriptKey::Up}, {"down", ScriptKey::Down},
    {"delete", ScriptKey::Delete}, {"z", ScriptKey::Z}, {"y", ScriptKey::Y},
};
constexpr std::string_view kShiftPrefix = "shift+";
constexpr std::string_view kCtrlPrefix = "ctrl+";

// Fills `command` from the words after the command name, or says what is wrong.
std::optional<std::string> ReadArguments(ScriptCommand& command,
                                         const std::vector<std::string_view>& words) {
    // words[0] is the command, so arguments start at 1. The indexing below is unchecked and relies
    // on ParseScript having compared the word count with the table.
    switch (command.op) {
        case ScriptOp::Wait: {
            auto seconds = ParseReal(words[1]);
            if (!seconds || *seconds < 0 || *seconds > kScriptMaxWaitSeconds) {
                return "bad number of seconds " + Quoted(words[1]);
            }
            command.seconds = *seconds;
            return std::nullopt;
        }
        case ScriptOp::Frames: {
            auto frames = ParseCount(words[1]);
            // Both ends are allowed: 0 up to kScriptMaxFrames, which is 60 * 3600 = 216000.
            if (!frames || *frames < 0 || *frames > kScriptMaxFrames) {
                return "bad frame count " + Quoted(words[1]);
            }
            command.frames = *frames;
            return std::nullopt;
        }
        case ScriptOp::Ticks: {
            auto ticks = ParseCount(words[1]);
            if (!ticks || *ticks < 0 || *ticks > kScriptMaxTicks) {
                return "bad tick count " + Quoted(words[1]);
            }
            command.ticks = *ticks;
            return std::nullopt;
        }
        case ScriptOp::Tap:
        case ScriptOp::Down:
        case ScriptOp::Move:
        case ScriptOp::Up: {
            auto x = ParseCoordinate(words[1]);
            auto y = ParseCoordinate(words[2]);
            // With both coordinates bad, only the first is named.
            if (!x) return "bad number " + Quoted(words[1]);
            if (!y) return "bad number " + Quoted(words[2]);
            command.x = static_cast<float>(*x);
            command.y = static_cast<float>(*y);
            return std::nullopt;
        }
        case ScriptOp::Screenshot:
        case ScriptOp::State:
            // Copied out of the view, so that the command does not depend on the script's text
            // staying in memory.
            command.path = std::string(words[1]);
            return std::nullopt;
        case ScriptOp::Key: {
            std::string_view name = words[1];
            // The prefixes are taken off in one fixed order. "shift+ctrl+z" sets both flags and
            // leaves "z"; "ctrl+shift+z" sets only ctrl and leaves "shift+z", which matches no
            // key. A name shorter than a prefix is fine, since substr clamps its length.
            command.shift = name.substr(0, kShiftPrefix.size()) == kShiftPrefix;
            if (command.shift) name.remove_prefix(kShiftPrefix.size());
            command.ctrl = name.substr(0, kCtrlPrefix.size()) == kCtrlPrefix;
            if (command.ctrl) name.remove_prefix(kCtrlPrefix.size());
            for (const KeyName& known : kKeys) {
                if (known.word == name) {
                    command.key = known.key;
                    return std::nullopt;
                }
            }
            // Quotes the word as written, prefixes included, rather than what is left in `name`.
            return "unknown key '" + std::string(words[1]) + "'";
        }
        case ScriptOp::Resize: {
            auto w = ParseCount(words[1]);
            auto h = ParseCount(words[2]);
            // The range is checked while the values are still long, so the casts to int below
            // cannot lose anything.
            auto side = [](const std::optional<long>& v) { return v && *v >= kMinFrameSide && *v <= kMaxFrameSide; };
            if (!side(w) || !side(h)) {
                return "bad window size '" + std::string(words[1]) + " " + std::string(words[2]) + "' (" +
                       std::to_string(kMinFrameSide) + " to " + std::to_string(kMaxFrameSide) + " each)";
            }
            command.width = int(*w);
            command.height = int(*h);
            return std::nullopt;
        }
        case ScriptOp::EditorAdd: {
            auto x = ParseCoordinate(words[2]);
            auto y = ParseCoordinate(words[3]);
            if (!x) return "bad number " + Quoted(words[2]);
            if (!y) return "bad number " + Quoted(words[3]);
            command.kind = std::string(words[1]);
            command.x = static_cast<float>(*x);
            command.y = static_cast<float>(*y);
            return std::nullopt;
        }
        // Reached by the commands that take no arguments, where there is nothing to fill in.
        default:
            return std::nullopt;
    }
}

}  // namespace

// The reverse of the lookup in ReadArguments, over the same table; a key without an entry gives
// "?". The views point at string literals and stay valid for the whole run.
std::string_view ScriptKeyName(ScriptKey key) {
    for (const KeyName& known : kKeys)
        if (known.key == key) return known.word;
    return "?";
}

std::string ScriptError::describe() const {
    return "line " + std::to_string(line) + ": " + message;
}

// On an error the commands read before the bad line stay in the result, so a caller has to look at
// `error` before using `commands`.
ScriptParse ParseScript(std::string_view text) {
    ScriptParse result;
    // Editors that write one put a byte order mark before the first line.
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) text.remove_prefix(kUtf8ByteOrderMark.size());
    int lineNumber = 0;
    std::size_t start = 0;
    // With `<=` the text after the last newline is read too, even when empty. For "quit" without a
    // newline, `end` becomes 4 and `start` 5, past the size of 4, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        // A `#` counts even inside a word: "state a#b" gets the path "a". Comments are cut before
        // the NUL test, so a NUL within one is no error.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // A path would end at the NUL when it is opened: what was written would not be what was asked.
        if (line.find('\0') != std::string_view::npos) {
            result.error = ScriptError{lineNumber, "a NUL byte in the line"};
            return result;
        }
        auto words = SplitWords(line);
        // The line was already counted above, so blank and comment lines keep the reported numbers
        // in step with the file.
        if (words.empty()) continue;

        const OpName* found = nullptr;
        for (const auto& op : kOps) {
            if (op.word == words[0]) found = &op;
        }
        if (!found) {
            result.error = ScriptError{lineNumber, "unknown command " + Quoted(words[0])};
            return result;
        }
        // This comparison is what makes the fixed indexes in ReadArguments valid.
        const int given = static_cast<int>(words.size()) - 1;
        if (given != found->arguments) {
            result.error = ScriptError{lineNumber, "'" + std::string(found->word) + "' takes " +
                                                       std::to_string(found->arguments) +
                                                       " argument(s), got " + std::to_string(given)};
            return result;
        }
        ScriptCommand command;
        command.op = found->op;
        command.line = lineNumber;
        if (auto problem = ReadArguments(command, words)) {
            result.error = ScriptError{lineNumber, *problem};
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}
