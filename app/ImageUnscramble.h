#pragma once

#include <cstdint>

// Turns unscrambling of image files on or off, with the game's key byte.
void SetImageUnscramble(bool on, std::uint8_t key);

// Restores one image file's bytes in place before they are decoded. Data that already looks
// like a PNG file (any one of its first eight bytes matches the signature) is left alone.
// Never reads or writes at or beyond `length`.
void UnscrambleImageData(std::uint8_t* data, int length);

// The same restoring with a given key, whatever the switch says (the start-up asset check).
void UnscrambleImageDataWithKey(std::uint8_t* data, int length, std::uint8_t key);

// The generator's side: the same transformation (it is its own inverse) applied with `key`,
// without the signature test.
void ScrambleImageData(std::uint8_t* data, int length, std::uint8_t key);
