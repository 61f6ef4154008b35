#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Reads arbitrary bytes as a level file (first byte even) or a share code (odd), the rest being
// the text, and says what went wrong, if anything.
//
// Checked: a refusal names a reason; an accepted level passes the limits on its own, is written
// back as a file and as a code, and both read back to the very same level, name, maker and proof
// (a code: no proof).
std::optional<std::string> CheckLevelFileInput(const std::uint8_t* data, std::size_t size);
