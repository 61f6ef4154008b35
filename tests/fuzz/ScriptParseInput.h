#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Runs the desktop host's script parser on arbitrary text and says what went wrong, if anything.
//
// Checked: every command carries a line of the text, in order, and values the driver can use as
// they are (waits and frame counts within their limits, finite coordinates, a path with no blank
// in it); an error names a line at or after the last command and reads "line N: ..."; the lines
// before an error parse on their own to the same commands; and the commands written back out as a
// script parse to the very same commands.
std::optional<std::string> CheckScriptInput(const std::uint8_t* data, std::size_t size);
