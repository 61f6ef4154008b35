/*
 * Parses arbitrary text as a script and tests the result against itself. The commands are walked
 * first, for line order and value limits; the later steps build on that, since an error's line is
 * compared with the last command's and only checked commands are written back. If there is an
 * error, the text before it is parsed alone. Last, with or without an error, the commands are
 * turned into text again and parsed once more. The first fault found is returned.
 */
#include "tests/fuzz/ScriptParseInput.h"

#include "app/host/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// These words must be the ones the parser reads, or the written-back script fails to parse or
// turns into other commands.
const char* opWord(ScriptOp op) {
    switch (op) {
        case ScriptOp::Wait: return "wait";
        case ScriptOp::Frames: return "frames";
        case ScriptOp::Ticks: return "ticks";
        case ScriptOp::Tap: return "tap";
        case ScriptOp::Down: return "down";
        case ScriptOp::Move: return "move";
        case ScriptOp::Up: return "up";
        case ScriptOp::Back: return "back";
        case ScriptOp::Background: return "background";
        case ScriptOp::Foreground: return "foreground";
        case ScriptOp::Screenshot: return "screenshot";
        case ScriptOp::State: return "state";
        case ScriptOp::Key: return "key";
        case ScriptOp::Resize: return "resize";
        case ScriptOp::Quit: return "quit";
        case ScriptOp::EditorAdd: return "editor-add";
        case ScriptOp::EditorCheck: return "editor-check";
        case ScriptOp::EditorSave: return "editor-save";
    }
    return "?";
}

bool isPointOp(ScriptOp op) {
    return op == ScriptOp::Tap || op == ScriptOp::Down || op == ScriptOp::Move || op == ScriptOp::Up;
}

// Shortest text that reads back as exactly this value.
std::string exact(double value) {
    // The shortest form of a double takes at most 24 characters, so 64 leave room and ec needs no
    // test.
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

std::string writeBack(const ScriptCommand& command) {
    std::string line = opWord(command.op);
    switch (command.op) {
        case ScriptOp::Wait: line += " " + exact(command.seconds); break;
        case ScriptOp::Frames: line += " " + std::to_string(command.frames); break;
        case ScriptOp::Ticks: line += " " + std::to_string(command.ticks); break;
        case ScriptOp::Screenshot:
        case ScriptOp::State: line += " " + command.path; break;
        case ScriptOp::Key:
            // The modifiers go out in this fixed order, so the parser has to accept shift+ctrl+
            // before a key name.
            line += std::string(" ") + (command.shift ? "shift+" : "") + (command.ctrl ? "ctrl+" : "") +
                    std::string(ScriptKeyName(command.key));
            break;
        case ScriptOp::EditorAdd: line += " " + command.kind + " " + exact(command.x) + " " + exact(command.y); break;
        case ScriptOp::Resize: line += " " + std::to_string(command.width) + " " + std::to_string(command.height); break;
        default:
            if (isPointOp(command.op)) line += " " + exact(command.x) + " " + exact(command.y);
            break;
    }
    return line;
}

bool sameCommand(const ScriptCommand& a, const ScriptCommand& b) {
    return a.op == b.op && a.seconds == b.seconds && a.frames == b.frames && a.ticks == b.ticks && a.x == b.x &&
           a.y == b.y && a.path == b.path && a.key == b.key && a.shift == b.shift && a.ctrl == b.ctrl &&
           a.width == b.width && a.height == b.height && a.kind == b.kind;
}

bool sameCommands(const ScriptParse& a, const ScriptParse& b) {
    return std::equal(a.commands.begin(), a.commands.end(), b.commands.begin(), b.commands.end(),
                      sameCommand);
}

std::optional<std::string> checkValues(const ScriptCommand& command) {
    switch (command.op) {
        case ScriptOp::Wait:
            // Written as a negated range so that NaN, for which both comparisons are false, counts
            // as outside.
            if (!(command.seconds >= 0 && command.seconds <= kScriptMaxWaitSeconds)) {
                return "a wait outside its limits was accepted";
            }
            break;
        case ScriptOp::Frames:
            if (command.frames < 0 || command.frames > kScriptMaxFrames) {
                return "a frame count outside its limits was accepted";
            }
            break;
        case ScriptOp::Ticks:
            if (command.ticks < 0 || command.ticks > kScriptMaxTicks) {
                return "a tick count outside its limits was accepted";
            }
            break;
        case ScriptOp::Screenshot:
        case ScriptOp::State:
            if (command.path.empty() ||
                command.path.find_first_of(" \t\r\n#") != std::string::npos) {
                return "a path with a blank or comment in it was accepted";
            }
            break;
        case ScriptOp::EditorAdd:
            if (command.kind.empty() || command.kind.find_first_of(" \t\r\n#") != std::string::npos)
                return "a kind with a blank or comment in it was accepted";
            if (!(std::isfinite(command.x) && std::isfinite(command.y)))
                return "a point that is not a finite position on the screen was accepted";
            break;
        default:
            if (isPointOp(command.op) && !(std::isfinite(command.x) && std::isfinite(command.y))) {
                return "a point that is not a finite position on the screen was accepted";
            }
            break;
    }
    return std::nullopt;
}

// A final newline opens one more, empty line: "quit\n" counts 2, and an empty text counts 1.
int countLines(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The text before the 1-based line `line`.
std::string_view linesBefore(std::string_view text, int line) {
    std::size_t end = 0;
    for (int i = 1; i < line; ++i) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

}  // namespace

std::optional<std::string> CheckScriptInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScriptParse parse = ParseScript(text);
    const int lines = countLines(text);

    int previousLine = 0;
    for (const ScriptCommand& command : parse.commands) {
        // Starting from 0 and demanding a strictly higher line means that lines count from 1 and
        // no two commands share one.
        if (command.line <= previousLine || command.line > lines) {
            return "a command names a line out of order or past the end";
        }
        previousLine = command.line;
        if (auto fault = checkValues(command)) return fault;
    }

    if (parse.error) {
        const ScriptError& error = *parse.error;
        // The error's line must lie beyond the last command's, so parse.commands holds nothing but
        // commands from the text before it. The upper bound also keeps linesBefore in range.
        if (error.line <= previousLine || error.line > lines) {
            return "the error names a line out of order or past the end";
        }
        // rfind with start 0 can match only at the beginning, so this is a prefix test.
        if (error.describe().rfind("line " + std::to_string(error.line) + ": ", 0) != 0) {
            return "the error message does not start with its line";
        }
        const ScriptParse before = ParseScript(linesBefore(text, error.line));
        if (before.error || !sameCommands(before, parse)) {
            return "the lines before the error parse differently on their own";
        }
    }

    std::string written;
    // After an error these are the commands accepted before it, so a broken script is still tested
    // for writing back.
    for (const ScriptCommand& command : parse.commands) written += writeBack(command) + "\n";
    const ScriptParse again = ParseScript(written);
    if (again.error) return "a written-back script fails: " + again.error->describe();
    if (!sameCommands(again, parse)) return "a written-back script reads as other commands";
    return std::nullopt;
}
