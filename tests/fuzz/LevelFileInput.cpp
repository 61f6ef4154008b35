/*
 * Reads the input in one of two text forms, then writes an accepted level out in both and reads
 * each back. A null result means that nothing went wrong, and that includes a refusal with a
 * reason. The first fault found ends the check, so the round trips start from a level within its
 * limits.
 */
#include "tests/fuzz/LevelFileInput.h"

#include <string_view>

#include "levels/file/LevelJson.h"
#include "levels/file/LevelLimits.h"
#include "levels/file/ShareCode.h"

namespace {

bool SameLevel(const LevelFile& a, const LevelFile& b, bool withProof) {
    return a.level == b.level && a.name == b.name && a.maker == b.maker && (!withProof || a.proof == b.proof);
}

}  // namespace

std::optional<std::string> CheckLevelFileInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return std::nullopt;
    const bool asCode = data[0] & 1;
    // For size 1 this is an empty text, which still goes to the reader.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const LevelRead read = asCode ? levels::DecodeShareCode(text) : levels::ReadLevelJson(text);
    if (!read.file) {
        if (read.fault.reason.empty()) return "refused without a reason";
        return std::nullopt;
    }
    const LevelFile& file = *read.file;
    if (asCode && file.proof) return "a share code brought a proof";
    if (const auto fault = levels::CheckLevelFile(file)) return "accepted but breaks the limits: " + fault->Text();

    const LevelRead again = levels::ReadLevelJson(levels::WriteLevelJson(file));
    if (!again.file) return "written as a file, refused: " + again.fault.Text();
    if (!SameLevel(*again.file, file, true)) return "written as a file, read back changed";

    const LevelRead decoded = levels::DecodeShareCode(levels::EncodeShareCode(file));
    if (!decoded.file) return "written as a code, refused: " + decoded.fault.Text();
    // The proof is left out here because file may have brought one from JSON, while a code must
    // not; the next line tests that.
    if (!SameLevel(*decoded.file, file, false)) return "written as a code, read back changed";
    if (decoded.file->proof) return "a share code brought a proof";
    return std::nullopt;
}
