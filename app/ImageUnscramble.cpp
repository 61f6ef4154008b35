/*
 * Restores scrambled pictures in place by XOR. The stored switch and key serve only
 * UnscrambleImageData; the keyed variant ignores both.
 */
#include "app/ImageUnscramble.h"

#include "app/ImageKey.h"

namespace {

bool unscrambleOn = false;
std::uint8_t unscrambleKey = 0;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

}  // namespace

void SetImageUnscramble(bool on, std::uint8_t key) {
    unscrambleOn = on;
    unscrambleKey = key;
}

void ScrambleImageData(std::uint8_t* data, int length, std::uint8_t key) {
    if (data == nullptr || length <= 0) return;
    // The sum wraps at 256: key 0xF0 gives 0x23.
    const auto headerKey = static_cast<std::uint8_t>(key + kImageHeaderKeyOffset);
    for (int i = 0; i < kImageHeaderBytes && i < length; ++i) data[i] ^= headerKey;
    // Past the header only bytes 15, 23, 31 and so on change.
    for (int i = kImageHeaderBytes; i < length; i += kImageStride) data[i] ^= key;
}

void UnscrambleImageDataWithKey(std::uint8_t* data, int length, std::uint8_t key) {
    if (data == nullptr || length <= 0) return;
    // A nonzero header key alters every signature byte, so a scrambled PNG matches nowhere and one
    // match is enough to mean plain data.
    for (int i = 0; i < 8 && i < length; ++i) {
        if (data[i] == kPngSignature[i]) return;  // a plain image file
    }
    ScrambleImageData(data, length, key);
}

void UnscrambleImageData(std::uint8_t* data, int length) {
    if (unscrambleOn) UnscrambleImageDataWithKey(data, length, unscrambleKey);
}
