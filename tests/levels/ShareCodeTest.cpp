/*
 * Checks that a level packed into a short text code decodes to the same record, and that malformed
 * codes are refused with a path and a reason. EncodeShareCode and DecodeShareCode are tested as a
 * pair on catalogue levels. For contents the encoder would not produce, CodeOf assembles a code
 * from raw bytes, adding the checksum and the base64url spelling itself. The proof does not
 * travel: a decoded file has none, whatever the encoded record held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/GameState.h"
#include "levels/LevelCatalogue.h"
#include "tests/levels/CatalogueFile.h"
#include "levels/file/LevelLimits.h"
#include "levels/file/ShareCode.h"
#include "levels/file/ShareCodeBytes.h"

namespace {

TEST(ShareCode, EveryCatalogueLevelDecodesToTheSameRecordUnproven) {
    for (int c = 0; c < core::kChapterCount; ++c)
        for (int l = 0; l < core::kLevelsPerChapter; ++l) {
            LevelFile file = CatalogueFile(c, l);
            // Set so that its absence after decoding means something; without a proof to lose, the
            // check below would pass for nothing.
            file.proof = LevelProofRecord{97, 10, 1, 1, 6, 6};
            const std::string code = levels::EncodeShareCode(file);
            const LevelRead read = levels::DecodeShareCode(code);
            ASSERT_TRUE(read.file) << file.name << ": " << read.fault.Text();
            EXPECT_TRUE(read.file->level == file.level) << file.name;
            EXPECT_EQ(read.file->name, file.name);
            EXPECT_EQ(read.file->maker, file.maker);
            EXPECT_FALSE(read.file->proof) << "a code can lie: its level is proven again";
            // The base64url alphabet, which needs no escaping in a link; the padding sign "=" is
            // not part of it.
            EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                      std::string::npos);
        }
}

TEST(ShareCode, TheFullestLevelsFitIn300Characters) {
    // The largest levels of the catalogue, with a name and a maker as long as a file allows.
    std::size_t longest = 0, objects = 0;
    for (int c = 0; c < core::kChapterCount; ++c)
        for (int l = 0; l < core::kLevelsPerChapter; ++l) {
            LevelFile file = CatalogueFile(c, l);
            // Small levels are skipped, as only the crowded ones come near the limit.
            if (file.level.objects.size() < 12) continue;
            file.name = std::string(20, 'n');
            file.maker = std::string(12, 'm');
            longest = std::max(longest, levels::EncodeShareCode(file).size());
            objects = std::max(objects, file.level.objects.size());
        }
    // If no level had 12 objects, longest would stay 0 and the limit below would hold without
    // anything having been measured.
    ASSERT_GE(objects, 12u) << "no level of 12 objects to measure";
    // Four characters carry three bytes, so 300 characters hold 225 bytes. Four of them are the
    // checksum, which leaves 221 for the level with its name and maker.
    EXPECT_LE(longest, 300u);
}

TEST(ShareCode, PastedWithWhiteSpaceAroundItStillReads) {
    const std::string code = levels::EncodeShareCode(CatalogueFile(2, 5));
    EXPECT_TRUE(levels::DecodeShareCode("  " + code + "\n").file);
}

// Builds the bytes of a code by hand (with a right checksum unless told), to say what a lying
// code can hold.
std::string CodeOf(std::vector<std::uint8_t> bytes, bool rightChecksum = true) {
    // The checksum covers only the bytes before it, so it is computed before its own four bytes
    // are appended.
    const std::uint32_t crc = levels::share::Crc32(bytes.data(), bytes.size()) ^ (rightChecksum ? 0 : 1);
    // Lowest byte first, the order in which the decoder expects the checksum at the end.
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(crc >> (8 * k)));
    return levels::share::ToBase64Url(bytes);
}

// The bytes of a small valid level: version, flags, empty name and maker, one target at (1, 1).
std::vector<std::uint8_t> OneTarget(std::uint8_t head = 4, std::vector<std::uint8_t> after = {}) {
    // A packed 1: digits 1 (zigzag 2) times 10^0 (the tenth power, from 10^-9): 2 × 16 + 9.
    std::vector<std::uint8_t> bytes{1, 1, 0, 0, 1, head, 0x29, 0x29};
    // These bytes come after a complete level: a single extra 0 makes the "bytes past the level"
    // case.
    bytes.insert(bytes.end(), after.begin(), after.end());
    return bytes;
}

TEST(ShareCode, BadCodesAreRefusedWithThePlaceAndTheReason) {
    const std::string good = levels::EncodeShareCode(CatalogueFile(0, 0));
    std::string flipped = good;
    // Swaps the character for another of the alphabet, and always for a different one, so the code
    // still decodes to bytes and only the checksum can notice.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    // The x of the first object: a float 1e9 in raw bytes, past the field.
    LevelFile far = CatalogueFile(0, 0);
    // The encoder writes such values as they are, so the ordinary encoder can produce these bad
    // codes with a right checksum; refusing them is the decoder's work.
    far.level.objects[0].position.x = 1e9f;
    LevelFile notANumber = CatalogueFile(0, 0);
    notANumber.level.objects[1].position.y = std::numeric_limits<float>::quiet_NaN();
    LevelFile badCentre = CatalogueFile(0, 0);
    // Object 4 circles itself; a centre has to be an earlier object, so here 0 to 3.
    badCentre.level.objects[4].orbit->centre = 4;
    LevelFile crowded = CatalogueFile(0, 0);
    while (crowded.level.objects.size() <= levels::MaxLevelObjects()) crowded.level.objects.push_back(levels::Target({5, 5}));

    // The hand-made codes carry a right checksum, so they get past it to the fault meant. {1, 1,
    // 5, 'a'} announces a name of 5 bytes and holds one; {1, 1, 0, 0, 3, 4} announces three
    // objects and stops after the first one's head, so its x is missing. In {1, 9, 0, 0, 0} the
    // flags 9 are the usual 1 plus an unknown 8, and in 4 | 16 the 16 adds a size to a target's
    // head.
    const struct {
        const char* what;
        std::string code;
        const char* path;
        const char* reason;
    } cases[] = {
        {"empty", "", "code", "too short"},
        {"a character outside base64url", good.substr(0, 20) + "+" + good.substr(21), "code", "not a share code"},
        {"cut short", good.substr(0, good.size() - 3), "code", ""},
        {"one character changed", flipped, "code", "checksum"},
        {"too long to read", std::string(levels::kMaxShareCodeChars + 1, 'A'), "code", "longer than"},
        {"only a checksum", CodeOf({}), "code", "too short"},
        {"a later version", CodeOf({2, 1, 0, 0, 1}), "version", "version 2"},
        {"ends in the name", CodeOf({1, 1, 5, 'a'}), "name", "ends early"},
        {"ends in the objects", CodeOf({1, 1, 0, 0, 3, 4}), "level.objects[0].x", "ends here"},
        {"bytes past the level", CodeOf(OneTarget(4, {0})), "code", "past the level"},
        {"no kind of the game", CodeOf(OneTarget(7)), "level.objects[0].kind", "not a kind"},
        {"a size on a target", CodeOf(OneTarget(4 | 16)), "level.objects[0].kind", "settings"},
        {"unknown level settings", CodeOf({1, 9, 0, 0, 0}), "level", "unknown settings"},
        {"too many objects", levels::EncodeShareCode(crowded), "level.objects", "more than"},
        {"no objects", CodeOf({1, 1, 0, 0, 0}), "level.objects", "at least one"},
        {"a position past the field", levels::EncodeShareCode(far), "level.objects[0].x", "out of range"},
        {"not a number", levels::EncodeShareCode(notANumber), "level.objects[1].y", "not a finite number"},
        {"an orbit round itself", levels::EncodeShareCode(badCentre), "level.objects[4].orbit.centre", "earlier object"},
        {"a name not UTF-8", CodeOf({1, 1, 1, 0xff, 0, 1, 4, 0x29, 0x29}), "name", "UTF-8"},
    };
    for (const auto& c : cases) {
        const LevelRead read = levels::DecodeShareCode(c.code);
        EXPECT_FALSE(read.file) << c.what;
        EXPECT_EQ(read.fault.path, c.path) << c.what << ": " << read.fault.Text();
        EXPECT_NE(read.fault.reason.find(c.reason), std::string::npos) << c.what << ": " << read.fault.Text();
    }
    // The hand-made level the cases change is itself a good code.
    EXPECT_TRUE(levels::DecodeShareCode(CodeOf(OneTarget())).file) << levels::DecodeShareCode(CodeOf(OneTarget())).fault.Text();
}

TEST(ShareCode, Base64UrlHasOneSpellingPerByteString) {
    // The bits 11111011 11111111 split into 62, 63 and 1111, which two zero bits fill up to 60:
    // "-", "_" and "8".
    EXPECT_EQ(levels::share::ToBase64Url({0xfb, 0xff}), "-_8");
    EXPECT_EQ(levels::share::FromBase64Url("-_8"), (std::vector<std::uint8_t>{0xfb, 0xff}));
    // "9" is 61, whose lowest bit lies beyond the second byte. Dropping it would give the same two
    // bytes as "-_8", so one level could have several codes.
    EXPECT_FALSE(levels::share::FromBase64Url("-_9")) << "stray low bits";
    // The fifth character would bring 6 bits, too few for another byte.
    EXPECT_FALSE(levels::share::FromBase64Url("AAAAA")) << "no encoding is 5 characters long";
    EXPECT_FALSE(levels::share::FromBase64Url("AA=")) << "no padding";
}

}  // namespace
