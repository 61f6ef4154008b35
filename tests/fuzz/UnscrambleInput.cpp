#include "tests/fuzz/UnscrambleInput.h"

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// A buffer of exactly `bytes.size()` bytes on the heap: one byte further is out of bounds.
struct ExactBuffer {
    explicit ExactBuffer(const std::vector<std::uint8_t>& bytes)
        : size(static_cast<int>(bytes.size())), data(new std::uint8_t[bytes.size()]) {
        if (!bytes.empty()) std::memcpy(data.get(), bytes.data(), bytes.size());
    }
    bool equals(const std::vector<std::uint8_t>& bytes) const {
        return bytes.empty() || std::memcmp(data.get(), bytes.data(), bytes.size()) == 0;
    }
    int size;
    std::unique_ptr<std::uint8_t[]> data;
};

// The transformation as the file format defines it, written out here on its own: the header
// bytes take the key plus the header offset, after them every stride-th byte takes the key.
std::vector<std::uint8_t> scrambledByFormat(std::vector<std::uint8_t> bytes, std::uint8_t key) {
    const auto headerKey = static_cast<std::uint8_t>(key + kImageHeaderKeyOffset);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i < static_cast<std::size_t>(kImageHeaderBytes)) {
            bytes[i] ^= headerKey;
        } else if ((i - kImageHeaderBytes) % kImageStride == 0) {
            bytes[i] ^= key;
        }
    }
    return bytes;
}

bool sharesASignatureByte(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < 8 && i < bytes.size(); ++i) {
        if (bytes[i] == kSignature[i]) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> CheckUnscrambleInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return std::nullopt;
    const std::uint8_t key = data[0];
    const std::vector<std::uint8_t> file(data + 1, data + size);

    SetImageUnscramble(false, key);
    ExactBuffer untouched(file);
    UnscrambleImageData(untouched.data.get(), untouched.size);
    if (!untouched.equals(file)) return "unscrambling that is off changed the file";

    SetImageUnscramble(true, key);
    UnscrambleImageData(nullptr, untouched.size);
    UnscrambleImageData(untouched.data.get(), -untouched.size);
    if (!untouched.equals(file)) return "a negative length changed the file";

    ExactBuffer restored(file);
    UnscrambleImageData(restored.data.get(), restored.size);
    const auto expected = sharesASignatureByte(file) ? file : scrambledByFormat(file, key);
    if (!restored.equals(expected)) {
        return sharesASignatureByte(file) ? "a file that looks like an image was changed"
                                          : "a scrambled file did not get the format's transformation";
    }

    // A key whose header part is zero leaves the signature readable, so such a file cannot be
    // told from a plain one; the generator never uses one.
    if (static_cast<std::uint8_t>(key + kImageHeaderKeyOffset) != 0) {
        std::vector<std::uint8_t> image(std::begin(kSignature), std::end(kSignature));
        image.insert(image.end(), file.begin(), file.end());
        ExactBuffer roundTrip(image);
        ScrambleImageData(roundTrip.data.get(), roundTrip.size, key);
        UnscrambleImageData(roundTrip.data.get(), roundTrip.size);
        if (!roundTrip.equals(image)) return "a scrambled image did not come back byte for byte";
    }
    return std::nullopt;
}
