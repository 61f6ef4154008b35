#pragma once

#include <cstddef>
#include <cstdint>

// Runs the start-up read of the save files on arbitrary bytes: the input becomes "MorvaV2.vok"
// and/or "Morva.vok" in a scratch directory, a fresh save object reads them and is then asked for
// every value, and saves. Aborts when the object fails its own integrity test after the read or
// afterwards, or when a failed read or the save leaves no whole 1360-byte version-2 file.
//
// Input: byte 0 picks which files exist (bit 0 the version-2 file, bit 1 the legacy file); bytes
// 1-2 give the version-2 file's length (little-endian, capped by what is left); the rest after it
// is the legacy file.
void SaveReadOneInput(const std::uint8_t* data, std::size_t size);
