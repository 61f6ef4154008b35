#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

// A desktop script drives the game as a player would: taps and drags in design units
// (960 x 540, origin bottom-left), the back key, the app's background and foreground,
// plus screenshots and state dumps for the tests that read them.
enum class ScriptOp {
    Wait,        // seconds
    Frames,      // count
    Ticks,       // count: until the play world has stepped this many times since the level began
    Tap,         // x y
    Down,        // x y
    Move,        // x y
    Up,          // x y
    Back,
    Background,
    Foreground,
    Screenshot,  // path
    State,       // path
    Key,         // key name, "shift+" and "ctrl+" before it (in that order) for the key with Shift or Ctrl held
    Resize,      // width height, in window pixels: the window is resized as a player would drag it
    Quit,
    EditorAdd,    // kind x y: the level editor adds an object of the palette's kind ("target", "rock")
    EditorCheck,  // the level editor proves its level, frames passing until the proof ends
    EditorSave,   // the level editor writes its level to the player's levels folder
};

// The keys a script can press.
enum class ScriptKey { Space, Enter, Escape, Backspace, F11, P, R, N, M, Left, Right, Up, Down, Delete, Z, Y };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;          // 1-based line of the script it came from
    double seconds = 0;    // Wait
    long frames = 0;       // Frames
    long ticks = 0;        // Ticks
    float x = 0, y = 0;    // Tap, Down, Move, Up
    std::string path;      // Screenshot, State
    ScriptKey key = ScriptKey::Space;  // Key
    bool shift = false;                // Key
    bool ctrl = false;                 // Key
    int width = 0, height = 0;         // Resize
    std::string kind;                  // EditorAdd, with x and y
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "line 3: unknown command 'jump'"
    std::string describe() const;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;  // the first bad line stops the parse
};

// Longest run a script may ask for in one command; longer ones are typing mistakes.
inline constexpr double kScriptMaxWaitSeconds = 3600;
inline constexpr long kScriptMaxFrames = 60L * 3600;
// An hour of the play world's steps at the slowest speed.
inline constexpr long kScriptMaxTicks = 3600L * 1000 / core::kLogicTickMs;
// Largest script file read; the longest test script is a few KB.
inline constexpr std::size_t kScriptMaxBytes = 1u << 20;

// The word a script names the key by ("space", "up", ...).
std::string_view ScriptKeyName(ScriptKey key);

// Parses a whole script held in memory. `#` starts a comment; blank lines are skipped.
ScriptParse ParseScript(std::string_view text);
