/*
 * Packs a level into a short text and reads it back. EncodeShareCode writes version, flags, names,
 * hint and objects through a ByteWriter, adds the checksum and turns the bytes into base64url.
 * DecodeShareCode undoes this in reverse, testing the envelope before it reads a field. CodeReader
 * then takes the fields in the order they were written and remembers the first fault, after which
 * its reads do nothing. The Write and Read helpers must stay in step, because the bytes carry no
 * field names. CheckLevelFile has the last word on the values.
 */
#include "levels/file/ShareCode.h"

#include <cctype>

#include "levels/file/LevelLimits.h"
#include "levels/file/LevelNames.h"
#include "levels/file/ShareCodeBytes.h"

// The bytes after the version, in order (each number a packed float unless said otherwise):
//   flags: 1 loses without protected objects, 2 has a hint
//   name, maker: a varint length and UTF-8
//   hint (when flagged): picture byte (its number; 16 blinks, 32 has a child), x, y, rotation;
//     the child likewise (without the child bit)
//   object count: a byte
//   each object: a byte (kind number | 8 inverse-distance law | 16 × planet size | 64 orbit),
//     x, y; a teleporter's second end x, y; planets and teleporters range, mass, damping;
//     an orbit: a byte (1 counter-clockwise, 2 turns with the orbit, 4 around an earlier object),
//     the centre object's number as a byte or the centre point's x, y; radius, speed, start angle
//   CRC-32 of the version and everything above, four bytes, lowest first

namespace {

using levels::share::ByteReader;
using levels::share::ByteWriter;

constexpr std::uint8_t kLosesWithoutProtected = 1, kHasHint = 2;
// The low four bits are the picture's number, the others flags: picture 2 with a child gives 2 |
// 32 = 34.
constexpr std::uint8_t kHintBlinks = 16, kHintHasChild = 32, kHintPictureBits = 15;
// Bits 0 to 2 are the kind, 3 the law, 4 and 5 the size, 6 the orbit. A black hole (2) with the
// inverse-distance law and an orbit gives 2 | 8 | 64 = 74.
constexpr std::uint8_t kKindBits = 7, kInverseDistance = 8, kSizeShift = 4, kSizeBits = 3, kHasOrbit = 64;
constexpr std::uint8_t kCounterClockwise = 1, kTurnsWithOrbit = 2, kAroundObject = 4;
constexpr std::size_t kChecksumBytes = 4;

int HintPictureNumber(const engine::Rect& rect) {
    const auto names = levels::HintPictureNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].rect == rect) return static_cast<int>(i);
    return kHintPictureBits;  // no picture of the game's: the reader refuses it
}

void WriteHintPicture(ByteWriter& out, const HintPicture& picture, bool hasChild) {
    out.Byte(static_cast<std::uint8_t>(HintPictureNumber(picture.rect) | (picture.blink ? kHintBlinks : 0) |
                                       (hasChild ? kHintHasChild : 0)));
    out.Float(picture.position.x);
    out.Float(picture.position.y);
    out.Float(picture.rotation);
}

// Which fields follow the first byte depends on the kind and the flags alone, so ReadObject must
// make the same choices in the same order.
void WriteObject(ByteWriter& out, const LevelObject& object) {
    const int number = levels::KindNumber(object);
    // An unknown kind is written as 7, a number past the table's end, so the reader refuses it and
    // does not take it for another kind.
    out.Byte(static_cast<std::uint8_t>((number < 0 ? kKindBits : number) |
                                       (object.law == GravityLaw::InverseDistance ? kInverseDistance : 0) |
                                       ((object.size & kSizeBits) << kSizeShift) | (object.orbit ? kHasOrbit : 0)));
    out.Float(object.position.x);
    out.Float(object.position.y);
    if (object.kind == ObjectKind::Teleporter) {
        out.Float(object.secondPosition.x);
        out.Float(object.secondPosition.y);
    }
    if (object.kind == ObjectKind::Planet || object.kind == ObjectKind::Teleporter) {
        out.Float(object.range);
        out.Float(object.mass);
        out.Float(object.damping);
    }
    // The orbit bit in the first byte has already told the reader whether anything follows.
    if (!object.orbit) return;
    const OrbitData& orbit = *object.orbit;
    const bool aroundObject = orbit.centre != OrbitData::kNoCentre;
    out.Byte(static_cast<std::uint8_t>((orbit.counterClockwise ? kCounterClockwise : 0) |
                                       (orbit.turnWithOrbit ? kTurnsWithOrbit : 0) | (aroundObject ? kAroundObject : 0)));
    if (aroundObject) {
        // One byte is enough for an object's number because the object count is a byte too.
        out.Byte(static_cast<std::uint8_t>(orbit.centre));
    } else {
        out.Float(orbit.centrePoint.x);
        out.Float(orbit.centrePoint.y);
    }
    out.Float(orbit.radius);
    out.Float(orbit.speed);
    out.Float(orbit.startAngle);
}

// Reads the level's bytes; the first place they end early or hold no such value is the fault.
class CodeReader {
public:
    // Holds a reference, so the ByteReader must outlive it.
    explicit CodeReader(ByteReader& in) : in_(in) {}

    // Once set, each read leaves its target as it was. Callers can therefore read on without
    // testing after every field, as long as they start their variables with a value.
    std::optional<LevelFault> fault;

    void Byte(const std::string& path, std::uint8_t* out) {
        if (fault) return;
        if (const auto b = in_.Byte()) *out = *b;
        else Ended(path);
    }
    void Float(const std::string& path, float* out) {
        if (fault) return;
        if (const auto f = in_.Float()) *out = *f;
        else Ended(path);
    }
    void Point(const std::string& path, engine::Vec2* p) {
        Float(path + ".x", &p->x);
        Float(path + ".y", &p->y);
    }
    void Text(const std::string& path, std::string* out) {
        if (fault) return;
        // The byte reader gives no value both for a text cut short and for one too long, so one
        // message covers the two.
        if (const auto t = in_.Text(levels::kMaxNameBytes)) *out = *t;
        else fault = LevelFault{path, "ends early or is longer than " + std::to_string(levels::kMaxNameBytes) + " bytes"};
    }
    void Fail(const std::string& path, std::string reason) {
        if (!fault) fault = LevelFault{path, std::move(reason)};
    }

private:
    void Ended(const std::string& path) { fault = LevelFault{path, "the code ends here"}; }
    ByteReader& in_;
};

// hasChild is null when the picture is itself a child, and a child bit is then a fault. This keeps
// hints to one level of nesting.
HintPicture ReadHintPicture(CodeReader& read, const std::string& path, bool* hasChild) {
    HintPicture picture;
    std::uint8_t head = 0;
    read.Byte(path + ".picture", &head);
    const auto names = levels::HintPictureNames();
    const std::size_t number = head & kHintPictureBits;
    if (number < names.size()) picture.rect = names[number].rect;
    else read.Fail(path + ".picture", "not a picture of the game's hints");
    picture.blink = head & kHintBlinks;
    if (hasChild) *hasChild = head & kHintHasChild;
    else if (head & kHintHasChild) read.Fail(path + ".child", "a child has no child");
    read.Point(path, &picture.position);
    read.Float(path + ".rotation", &picture.rotation);
    return picture;
}

LevelObject ReadObject(CodeReader& read, const std::string& path) {
    std::uint8_t head = 0;
    read.Byte(path + ".kind", &head);
    const auto kinds = levels::ObjectKindNames();
    const std::size_t number = head & kKindBits;
    // A failed read leaves the first byte at 0, which would otherwise pass for a plain planet.
    if (read.fault) return {};
    if (number >= kinds.size()) {
        read.Fail(path + ".kind", "not a kind of object the game has");
        return {};
    }
    LevelObject object;
    object.kind = kinds[number].kind;
    object.species = kinds[number].species;
    object.law = head & kInverseDistance ? GravityLaw::InverseDistance : GravityLaw::InverseSquare;
    object.size = static_cast<std::uint8_t>((head >> kSizeShift) & kSizeBits);
    // Only the plain planet may carry a size, and only the three planet kinds a law. A teleporter
    // (3) with size 2 arrives as 35 and is refused.
    const bool isPlanet = object.kind == ObjectKind::Planet && object.species == physics::Species::Planet;
    // Bits a kind has no use for must be clear, so that every level has one code.
    if ((!isPlanet && object.size != 0) || (object.kind != ObjectKind::Planet && object.law != GravityLaw::InverseSquare))
        read.Fail(path + ".kind", "holds settings its kind does not have");
    if (object.kind == ObjectKind::Teleporter || object.kind == ObjectKind::Weapon) object.species = physics::Species::Planet;
    read.Point(path, &object.position);
    if (object.kind == ObjectKind::Teleporter) read.Point(path + ".second", &object.secondPosition);
    if (object.kind == ObjectKind::Planet || object.kind == ObjectKind::Teleporter) {
        read.Float(path + ".range", &object.range);
        read.Float(path + ".mass", &object.mass);
        read.Float(path + ".damping", &object.damping);
    } else {
        // The code has no such fields for targets, protected objects and weapons, so both are set
        // to 0 whatever the record's defaults are.
        object.range = 0;
        object.mass = 0;
    }
    if (!(head & 0x80) && (head & kHasOrbit)) {
        OrbitData orbit;
        std::uint8_t flags = 0;
        read.Byte(path + ".orbit", &flags);
        orbit.counterClockwise = flags & kCounterClockwise;
        orbit.turnWithOrbit = flags & kTurnsWithOrbit;
        // Bits from 8 up have no meaning and are refused, not ignored, as ignoring them would give
        // one level several codes.
        if (flags & ~(kCounterClockwise | kTurnsWithOrbit | kAroundObject)) read.Fail(path + ".orbit", "unknown settings");
        if (flags & kAroundObject) {
            std::uint8_t centre = 0;
            read.Byte(path + ".orbit.centre", &centre);
            // Any byte is accepted here; that it names an earlier object is checked by
            // CheckLevelFile at the end.
            orbit.centre = centre;
        } else {
            read.Point(path + ".orbit.centrePoint", &orbit.centrePoint);
        }
        read.Float(path + ".orbit.radius", &orbit.radius);
        read.Float(path + ".orbit.speed", &orbit.speed);
        read.Float(path + ".orbit.startAngle", &orbit.startAngle);
        object.orbit = orbit;
    }
    // The top bit is unused and must be clear. A fault met earlier in the object is the one
    // reported, since Fail keeps the first.
    if (head & 0x80) read.Fail(path + ".kind", "holds settings its kind does not have");
    return object;
}

}  // namespace

// Checks nothing and reports no failure, so the level should already have passed CheckLevelFile.
// The object count is cut to a byte: there must be no more than 255.
std::string levels::EncodeShareCode(const LevelFile& file) {
    ByteWriter out;
    out.Byte(kShareCodeVersion);
    const LevelData& level = file.level;
    out.Byte(static_cast<std::uint8_t>((level.losesWithoutProtected ? kLosesWithoutProtected : 0) | (level.hint ? kHasHint : 0)));
    out.Text(file.name);
    out.Text(file.maker);
    if (level.hint) {
        WriteHintPicture(out, level.hint->picture, level.hint->child.has_value());
        if (level.hint->child) WriteHintPicture(out, *level.hint->child, false);
    }
    out.Byte(static_cast<std::uint8_t>(level.objects.size()));
    for (const LevelObject& object : level.objects) WriteObject(out, object);
    // Taken before the four checksum bytes are added, so it covers the version and the level but
    // not itself.
    const std::uint32_t crc = share::Crc32(out.bytes.data(), out.bytes.size());
    // Lowest byte first: 0x12345678 goes out as 78 56 34 12.
    for (int k = 0; k < 4; ++k) out.Byte(static_cast<std::uint8_t>(crc >> (8 * k)));
    return share::ToBase64Url(out.bytes);
}

LevelRead levels::DecodeShareCode(std::string_view code) {
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.front()))) code.remove_prefix(1);
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back()))) code.remove_suffix(1);
    // Measured after the white space is trimmed, so blanks around a pasted code do not count
    // against it.
    if (code.size() > kMaxShareCodeChars)
        return LevelRead::Refused("code", "longer than " + std::to_string(kMaxShareCodeChars) + " characters");
    const auto bytes = share::FromBase64Url(code);
    if (!bytes) return LevelRead::Refused("code", "not a share code (only letters, digits, - and _)");
    // The version and the checksum alone take 5 bytes, and the steps below index both without
    // further tests.
    if (bytes->size() < 1 + kChecksumBytes) return LevelRead::Refused("code", "too short to be a share code");
    const std::size_t body = bytes->size() - kChecksumBytes;
    std::uint32_t stored = 0;
    for (std::size_t k = 0; k < kChecksumBytes; ++k) stored |= static_cast<std::uint32_t>((*bytes)[body + k]) << (8 * k);
    // Tested before the version, so a damaged version byte is reported as damage and not as a
    // version this game cannot read.
    if (stored != share::Crc32(bytes->data(), body))
        return LevelRead::Refused("code", "the checksum does not match: the code is damaged or incomplete");
    if ((*bytes)[0] != kShareCodeVersion)
        return LevelRead::Refused("version", "version " + std::to_string((*bytes)[0]) + " is not one this game reads");

    // Starts after the version and stops before the checksum, so the checksum is never read as
    // level data and whatever is left over lies past the level.
    ByteReader in(bytes->data() + 1, body - 1);
    CodeReader read(in);
    LevelFile file;
    std::uint8_t flags = 0;
    read.Byte("level", &flags);
    if (flags & ~(kLosesWithoutProtected | kHasHint)) read.Fail("level", "unknown settings");
    file.level.losesWithoutProtected = flags & kLosesWithoutProtected;
    read.Text("name", &file.name);
    read.Text("maker", &file.maker);
    if (flags & kHasHint) {
        LevelHint hint;
        bool hasChild = false;
        hint.picture = ReadHintPicture(read, "level.hint", &hasChild);
        if (hasChild) hint.child = ReadHintPicture(read, "level.hint.child", nullptr);
        file.level.hint = hint;
    }
    std::uint8_t count = 0;
    read.Byte("level.objects", &count);
    // Refused before any object is read, so the reason is the count and not a later place where
    // the bytes run out.
    if (!read.fault && count > MaxLevelObjects())
        read.Fail("level.objects", TooManyObjectsReason());
    for (std::size_t i = 0; i < count && !read.fault; ++i)
        file.level.objects.push_back(ReadObject(read, "level.objects[" + std::to_string(i) + "]"));
    // Left-over bytes are a fault even though the checksum matched; otherwise one level could have
    // many codes.
    if (!read.fault && in.Left() > 0)
        read.Fail("code", std::to_string(in.Left()) + " bytes go on past the level");
    // The reader knows only the form of the bytes. Ranges, UTF-8 and orbit centres are checked
    // here, by the same rules as for a level file.
    if (!read.fault) read.fault = CheckLevelFile(file);
    if (read.fault) return {std::nullopt, *read.fault};
    return {std::move(file), {}};
}
