/*
 * Turns the command line into a HostOptions and holds the help text. The parser walks the
 * arguments once, left to right, and stops at the first one it cannot use, leaving a message in
 * `error`. Options read before that one stay filled in, so a caller must look at `error` first.
 * Nothing is looked up on disk here: paths are taken as given.
 */
#include "app/host/HostOptions.h"

#include <charconv>

namespace {

// One side of a frame size, or nothing unless the whole text is a number in range. "960" gives
// 960; an empty text or "wide" fails in from_chars, "960px" stops before the end, and "-5" parses
// but falls below kMinFrameSide.
std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < kMinFrameSide || value > kMaxFrameSide) return std::nullopt;
    return value;
}

}  // namespace

HostOptionsParse ParseHostOptions(const std::vector<std::string>& arguments) {
    HostOptionsParse result;
    HostOptions& o = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Takes the argument after the option as its value. A missing or empty one sets the error
        // and returns false, on which the option's branch returns at once.
        auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                result.error = arg + " needs a value";
                return false;
            }
            // Moves the loop's own index on, so that the value is not read as an option in the
            // next round: after `--assets dir` the loop goes on behind `dir`.
            into = arguments[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so an unknown option later in the line still gives an
            // error.
            o.help = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--mute") {
            o.mute = true;
        } else if (arg == "--fast") {
            o.fast = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (arg == "--assets") {
            if (!value(o.assetsDir)) return result;
        } else if (arg == "--script") {
            if (!value(o.scriptPath)) return result;
        } else if (arg == "--size") {
            std::string size;
            if (!value(size)) return result;
            // Splits at the first x: "960x540" gives 960 and 540, while "960x540x2" leaves "540x2"
            // for the height, which ParseSide refuses. Without an x both sides stay empty and the
            // error below is given.
            auto x = size.find('x');
            std::optional<int> w, h;
            if (x != std::string::npos) {
                w = ParseSide(std::string_view(size).substr(0, x));
                h = ParseSide(std::string_view(size).substr(x + 1));
            }
            if (!w || !h) {
                result.error = "--size wants WIDTHxHEIGHT in pixels (" +
                               std::to_string(kMinFrameSide) + " to " +
                               std::to_string(kMaxFrameSide) + " each), got '" + size + "'";
                return result;
            }
            o.width = *w;
            o.height = *h;
        } else {
            result.error = "unknown option '" + arg + "' (see --help)";
            return result;
        }
    }
    return result;
}

// The option names and defaults here are plain text, not taken from the parser or HostOptions, so
// a change there has to be made here too.
std::string HostUsage() {
    return "usage: morva [options]\n"
           "\n"
           "  --size WxH       initial frame size in pixels (default 960x540)\n"
           "  --fullscreen     fullscreen for this run only; F11 toggles (and the settings\n"
           "                   remember what F11 chose)\n"
           "  --data-dir DIR   where the save and settings files live\n"
           "                   (default $XDG_DATA_HOME/morva/, else ~/.local/share/morva/)\n"
           "  --assets DIR     where the pictures and sounds are (default: the built assets)\n"
           "  --headless       no visible window; sound and message boxes are recorded\n"
           "  --script FILE    drive the game from a script, one frame of 1/60 s at a time,\n"
           "                   paced in real time\n"
           "  --fast           with --script: do not wait between frames; the world steps in\n"
           "                   time with the frames and random draws start from one seed, so\n"
           "                   the same script always gives the same frames and state\n"
           "  --mute           sound off for this run only (the settings are not changed)\n"
           "  --help           this text\n"
           "\n"
           "Script lines ('#' starts a comment; coordinates are design units, 960 x 540,\n"
           "origin bottom-left):\n"
           "  wait SECONDS | frames N | tap X Y | down X Y | move X Y | up X Y | back\n"
           "  background | foreground | screenshot FILE.png | state FILE.json | quit\n"
           "  key [shift+]NAME   NAME: space enter escape backspace f11 p r n left right up down\n"
           "  resize W H         the window, in window pixels, through the window system\n"
           "  ticks N            in a level: wait until its world has stepped N times since the\n"
           "                     level began (a step each 13 ms at speed x1; in real time, or\n"
           "                     with --fast on the run's own clock), or until the level is won\n"
           "                     or lost; the state dump's play.ticks is the count\n"
           "\n"
           "Mouse: left button = touch. Closing the window saves first.\n"
           "Keys: Esc or Backspace: back (and continue from the pause menu). F11: fullscreen.\n"
           "  In play: Space or P: pause and continue. R: restart the level. Enter or N: the next\n"
           "  level from the summary (Enter: retry after a loss). Arrows: turn the aim 0.1 degree\n"
           "  (1 degree with Shift); Space or Enter fires it. The x1 button: speed x1, x2, x3.\n"
           "  In the help, the records and the licences: Left and Right turn the page.\n";
}
