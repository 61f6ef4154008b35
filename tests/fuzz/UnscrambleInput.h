#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Runs the image unscrambling on arbitrary bytes and says what went wrong, if anything.
//
// Input: byte 0 is the key; the rest is an image file's bytes as they come off the disk. The file
// sits in a buffer of exactly its own length, so a read or write past its end is caught by the
// address checker. Checked: with unscrambling off nothing changes; with it on, a file whose first
// eight bytes share any byte with the image signature is left alone and every other file gets
// exactly the scrambling transformation back; and a real image file scrambled with a key that
// changes its header comes back byte for byte.
std::optional<std::string> CheckUnscrambleInput(const std::uint8_t* data, std::size_t size);
