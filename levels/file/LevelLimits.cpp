/*
 * Holds a level from outside the game to the values the game can take. CheckLevelFile walks the
 * name, maker, hint, objects and proof in that order and passes their values to one Checker. The
 * Checker keeps the first fault and ignores later ones, so the order of the calls decides which
 * fault is reported. The helpers extend the path as they go down, as in
 * "level.objects[3].orbit.radius". The limit on objects is no constant: it is taken from the
 * game's own chapters.
 */
#include "levels/file/LevelLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/GameState.h"
#include "levels/LevelCatalogue.h"
#include "levels/file/LevelNames.h"

namespace {

using levels::kMaxNameBytes;

// Well-formed UTF-8: every sequence complete, as short as it can be, and no surrogate.
bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of bytes that follow. A stray continuation
        // byte (0x80 to 0xbf) fits no pattern and gives -1.
        const int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (more < 0 || i + static_cast<std::size_t>(more) >= text.size()) return false;
        // The mask drops the length bits: 0x1f, 0x0f or 0x07 for one, two or three more bytes. So
        // C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        std::uint32_t code = more == 0 ? c : c & (0x3f >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2) return false;
            code = (code << 6) | (next & 0x3f);
        }
        constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // C0 80 would decode to 0, which is below the 0x80 that two bytes must reach, so the
        // overlong form is refused.
        if (code < kLeast[more] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Checks one value after another; the first fault is kept and every later check is passed over.
class Checker {
public:
    std::optional<LevelFault> fault;

    void Fail(const std::string& path, std::string reason) {
        if (!fault) fault = LevelFault{path, std::move(reason)};
    }

    void Number(const std::string& path, double value, double low, double high) {
        if (fault) return;
        // This must come before the range test: NaN compares false with both bounds and would pass
        // it.
        if (!std::isfinite(value)) return Fail(path, "not a finite number");
        if (value < low || value > high)
            Fail(path, "out of range (" + Short(low) + " to " + Short(high) + ")");
    }
    // Number lets 0 through, so 0 is refused separately: -1 is reported as out of range, 0 as
    // "must be above 0".
    void Above(const std::string& path, double value, double high) {
        Number(path, value, 0, high);
        if (!fault && value <= 0) Fail(path, "must be above 0");
    }
    void Point(const std::string& path, const engine::Vec2& p) {
        Number(path + ".x", p.x, 0, engine::kDesignSize.width);
        Number(path + ".y", p.y, 0, engine::kDesignSize.height);
    }
    void Text(const std::string& path, const std::string& text) {
        if (fault) return;
        // The limit counts bytes, not letters: 40 bytes hold only 20 letters of two bytes each.
        if (text.size() > kMaxNameBytes) return Fail(path, "longer than " + std::to_string(kMaxNameBytes) + " bytes");
        if (!IsUtf8(text)) return Fail(path, "not UTF-8 text");
        // Without the cast, bytes from 0x80 up are negative where char is signed, and every
        // accented letter would count as a control character.
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            Fail(path, "holds a control character");
    }

private:
    static std::string Short(double v) {
        char text[32];
        // %g keeps six significant digits, so the float 0.1f reads "0.1" in a message and not the
        // longer value it has as a double.
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
};

void CheckHintPicture(Checker& check, const std::string& path, const HintPicture& picture, bool isChild) {
    // A picture is known by its rectangle in the atlas, which must equal a row of the name table
    // exactly.
    if (levels::NameOfHintPicture(picture.rect).empty()) check.Fail(path + ".picture", "not a picture of the game's hints");
    const float w = engine::kDesignSize.width, h = engine::kDesignSize.height;
    // A child is placed from its hint's lower-left corner, so it may lie left of or below it.
    check.Number(path + ".x", picture.position.x, isChild ? -w : 0, w);
    check.Number(path + ".y", picture.position.y, isChild ? -h : 0, h);
    check.Number(path + ".rotation", picture.rotation, -levels::kMaxHintRotation, levels::kMaxHintRotation);
}

void CheckOrbit(Checker& check, const std::string& path, const OrbitData& orbit, std::size_t index) {
    if (orbit.centre != OrbitData::kNoCentre) {
        // A centre must come earlier in the list, so no object orbits itself and no two orbit each
        // other. Object 0 can therefore only orbit a point.
        if (orbit.centre < 0 || static_cast<std::size_t>(orbit.centre) >= index)
            check.Fail(path + ".centre", "not an earlier object");
    } else {
        check.Point(path + ".centrePoint", orbit.centrePoint);
    }
    check.Above(path + ".radius", orbit.radius, levels::kMaxOrbitRadius);
    check.Above(path + ".speed", orbit.speed, levels::kMaxOrbitSpeed);
    check.Number(path + ".startAngle", orbit.startAngle, -levels::kMaxAngle, levels::kMaxAngle);
}

void CheckObject(Checker& check, const std::string& path, const LevelObject& object, std::size_t index) {
    // Stops here because the checks below are chosen by kind.
    if (levels::KindNumber(object) < 0) return check.Fail(path + ".kind", "not a kind of object the game has");
    check.Point(path, object.position);
    // For the other kinds these three fields are not checked; the share code does not carry them
    // either.
    if (object.kind == ObjectKind::Planet || object.kind == ObjectKind::Teleporter) {
        check.Above(path + ".range", object.range, levels::kMaxRange);
        check.Number(path + ".mass", object.mass, 0, levels::kMaxMass);
        check.Number(path + ".damping", object.damping, 0, levels::kMaxDamping);
    }
    // The share code has two bits for the size and could carry a 3, which is refused here.
    if (object.kind == ObjectKind::Planet && object.size > 2) check.Fail(path + ".size", "out of range (0 to 2)");
    if (object.kind == ObjectKind::Teleporter) check.Point(path + ".second", object.secondPosition);
    if (object.orbit) {
        if (object.kind == ObjectKind::Weapon) return check.Fail(path + ".orbit", "a weapon cannot orbit");
        CheckOrbit(check, path + ".orbit", *object.orbit, index);
    }
}

}  // namespace

std::size_t levels::MaxLevelObjects() {
    // Counted once, on the first call, and kept. The catalogue must be ready by then, since levels
    // added later would not raise the limit.
    static const std::size_t most = [] {
        std::size_t n = 0;
        for (int c = 0; c < core::kChapterCount; ++c)
            for (int l = 0; l < core::kLevelsPerChapter; ++l)
                if (const LevelData* level = FindLevel(c, l)) n = std::max(n, level->objects.size());
        return n;
    }();
    return most;
}

std::string levels::TooManyObjectsReason() { return "more than " + std::to_string(MaxLevelObjects()) + " objects"; }

std::optional<LevelFault> levels::CheckLevelFile(const LevelFile& file) {
    Checker check;
    check.Text("name", file.name);
    check.Text("maker", file.maker);
    const LevelData& level = file.level;
    if (level.hint) {
        CheckHintPicture(check, "level.hint", level.hint->picture, false);
        if (level.hint->child) CheckHintPicture(check, "level.hint.child", *level.hint->child, true);
    }
    if (level.objects.empty()) check.Fail("level.objects", "a level needs at least one object");
    if (level.objects.size() > MaxLevelObjects())
        check.Fail("level.objects", TooManyObjectsReason());
    // The loop ends at the first fault, so a list refused for its length is not walked at all.
    for (std::size_t i = 0; i < level.objects.size() && !check.fault; ++i)
        CheckObject(check, Index("level.objects", i), level.objects[i], i);
    if (file.proof) {
        const LevelProofRecord& proof = *file.proof;
        check.Number("proof.fireTick", proof.fireTick, 0, kMaxFireTick);
        check.Number("proof.angle", proof.angle, -kMaxAimDegrees, kMaxAimDegrees);
        // Aim runs from -90 to 90 degrees, so a window of angles can be at most 180 wide.
        check.Number("proof.threeStarWindow", proof.threeStarWindow, 0, 2 * kMaxAimDegrees);
        check.Number("proof.winWindow", proof.winWindow, 0, 2 * kMaxAimDegrees);
        check.Number("proof.slackEarlier", proof.slackEarlier, 0, kMaxFireTick);
        check.Number("proof.slackLater", proof.slackLater, 0, kMaxFireTick);
    }
    return check.fault;
}
