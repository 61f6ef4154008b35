/*
 * Writes a level to JSON text and reads it back, refusing input at the first fault with the path
 * where it lies. Writing builds an ordered document from the record and adds a hash of the level
 * part. Reading limits the size, parses with a depth limit, takes the fields one by one, runs
 * CheckLevelFile and compares the hash last. One optional fault is shared by reference through all
 * the read functions; once it is set, further takes do nothing. The writer and reader functions
 * mirror each other, so a field added to one must be added to the other.
 */
#include "levels/file/LevelJson.h"

#include <cmath>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "levels/file/LevelLimits.h"
#include "levels/file/LevelNames.h"
#include "levels/file/ShortestDecimal.h"

namespace {

using Json = nlohmann::ordered_json;

// Nothing of a level lies deeper than this: file, level, objects, object, orbit, centre point.
constexpr std::size_t kMaxDepth = 8;
// A float field holding more than this is out of every range long before it is cast to a float.
constexpr double kFarOut = 1e9;

// ---- writing ----

double FileNumber(float value) { return ShortestDecimal::Of(value).ToDouble(); }

// A braced list of pairs that each begin with a string becomes a JSON object, not an array of
// arrays.
Json PointJson(const engine::Vec2& p) { return Json{{"x", FileNumber(p.x)}, {"y", FileNumber(p.y)}}; }

// The atlas rectangle is written as a name, and HintPictureNamed turns it back on reading. Moving
// a picture in the atlas therefore leaves files alone.
Json HintPictureJson(const HintPicture& picture) {
    Json json{{"picture", std::string(levels::NameOfHintPicture(picture.rect))},
              {"x", FileNumber(picture.position.x)},
              {"y", FileNumber(picture.position.y)},
              {"rotation", FileNumber(picture.rotation)},
              {"blink", picture.blink}};
    return json;
}

Json OrbitJson(const OrbitData& orbit) {
    Json json;
    // Exactly one of the two keys is written, as ReadOrbit refuses an orbit with both or neither.
    if (orbit.centre != OrbitData::kNoCentre) json["centre"] = orbit.centre;
    else json["centrePoint"] = PointJson(orbit.centrePoint);
    json["radius"] = FileNumber(orbit.radius);
    json["speed"] = FileNumber(orbit.speed);
    json["startAngle"] = FileNumber(orbit.startAngle);
    json["counterClockwise"] = orbit.counterClockwise;
    json["turnWithOrbit"] = orbit.turnWithOrbit;
    return json;
}

Json ObjectJson(const LevelObject& object) {
    Json json{{"kind", std::string(levels::NameOfKind(object))},
              {"x", FileNumber(object.position.x)},
              {"y", FileNumber(object.position.y)}};
    // The kind decides which of the following fields are written. ReadObject takes them under the
    // same conditions, and Done() refuses a field that was not taken, so the conditions on both
    // sides must agree.
    if (object.kind == ObjectKind::Teleporter) json["second"] = PointJson(object.secondPosition);
    if (object.kind == ObjectKind::Planet && object.species == physics::Species::Planet) json["size"] = object.size;
    if (object.kind == ObjectKind::Planet || object.kind == ObjectKind::Teleporter) {
        json["range"] = FileNumber(object.range);
        json["mass"] = FileNumber(object.mass);
        json["damping"] = FileNumber(object.damping);
    }
    if (object.kind == ObjectKind::Planet) json["law"] = std::string(levels::NameOfLaw(object.law));
    if (object.orbit) json["orbit"] = OrbitJson(*object.orbit);
    return json;
}

Json LevelDataJson(const LevelData& level) {
    Json json{{"losesWithoutProtected", level.losesWithoutProtected}};
    if (level.hint) {
        Json hint = HintPictureJson(level.hint->picture);
        if (level.hint->child) hint["child"] = HintPictureJson(*level.hint->child);
        json["hint"] = hint;
    }
    // Made an array explicitly, because a default Json is null: a level without objects has to
    // give [] for the reader to accept it.
    Json objects = Json::array();
    for (const LevelObject& object : level.objects) objects.push_back(ObjectJson(object));
    json["objects"] = objects;
    return json;
}

// ---- reading ----

// Parses into a document without exceptions, refusing a document nested deeper than a level is and
// keeping the parser's own message for text that is not JSON.
class BoundedParse {
public:
    // The false turns off the DOM builder's exceptions; faults come back as a false result and the
    // text in error.
    explicit BoundedParse(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    // The depth is tested before the builder sees the new container. A false result makes
    // sax_parse stop at once, so deep nesting costs no further work.
    bool start_object(std::size_t n) { return Deeper() && dom_.start_object(n); }
    bool key(Json::string_t& k) { return dom_.key(k); }
    bool end_object() { return Shallower() && dom_.end_object(); }
    bool start_array(std::size_t n) { return Deeper() && dom_.start_array(n); }
    bool end_array() { return Shallower() && dom_.end_array(); }
    // Returning false ends the parse. A message that is already there is kept.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        if (error.empty()) error = "not valid JSON at byte " + std::to_string(position) + ": " + Reason(ex.what());
        return false;
    }

    std::string error;

private:
    bool Deeper() {
        // Counts the container being opened, so the eighth level passes and the ninth is refused.
        // A full level uses six: file, level, objects, object, orbit and centrePoint.
        if (++depth_ <= kMaxDepth) return true;
        error = "nested deeper than a level file is";
        return false;
    }
    // The parser reports an end only after its matching start, so the unsigned count cannot drop
    // below zero. It returns true so that it can be chained with &&.
    bool Shallower() {
        --depth_;
        return true;
    }
    // The library's message without its own prefix ("[json.exception.parse_error.101] parse error at ...: ").
    static std::string Reason(const std::string& what) {
        const std::size_t colon = what.rfind(": ");
        return colon == std::string::npos ? what : what.substr(colon + 2);
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t depth_ = 0;
};

// The fields of one JSON object at `path`, taken one by one; every check after the first fault
// passes, and Done() refuses whatever field was not taken.
class Fields {
public:
    // The JSON and the fault are held by reference and must outlive this reader. A value that is
    // not an object is reported here once, after which each take yields null.
    Fields(const Json& json, std::string path, std::optional<LevelFault>& fault)
        : json_(json), path_(std::move(path)), fault_(fault) {
        if (!fault_ && !json_.is_object()) Fail(path_, "must be an object");
    }

    std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    // Only looks: it does not count the field as taken, so the field must still be read before
    // Done().
    bool Has(const std::string& key) const { return !fault_ && json_.is_object() && json_.contains(key); }

    // The field, or null when absent (a fault when required).
    const Json* Take(const std::string& key, bool required) {
        if (fault_ || !json_.is_object()) return nullptr;
        // Marked before the lookup, so a field counts as known whether or not it is there. A field
        // holding a JSON null is present, and then fails the type check of whoever reads it.
        taken_.insert(key);
        const auto found = json_.find(key);
        if (found == json_.end()) {
            if (required) Fail(Path(key), "missing");
            return nullptr;
        }
        return &*found;
    }

    // On an absent optional field or a fault *out keeps its value, so the caller's initial value
    // serves as the default.
    void Float(const std::string& key, float* out, bool required = true) {
        const Json* v = Take(key, required);
        if (!v) return;
        if (!v->is_number()) return Fail(Path(key), "must be a number");
        const double d = v->get<double>();
        if (!std::isfinite(d)) return Fail(Path(key), "not a finite number");
        // Tested while still a double, because converting a double beyond a float's range is
        // undefined behaviour.
        if (std::fabs(d) > kFarOut) return Fail(Path(key), "out of range");
        *out = static_cast<float>(d);
    }
    void Double(const std::string& key, double* out, bool required = true) {
        const Json* v = Take(key, required);
        if (!v) return;
        if (!v->is_number()) return Fail(Path(key), "must be a number");
        *out = v->get<double>();
        if (!std::isfinite(*out)) Fail(Path(key), "not a finite number");
    }
    void Int(const std::string& key, int* out, bool required = true) {
        const Json* v = Take(key, required);
        if (!v) return;
        // The test is on how the number was written: 2 passes, while 2.0 is a floating-point
        // number to the parser and is refused.
        if (!v->is_number_integer()) return Fail(Path(key), "must be a whole number");
        if (v->is_number_unsigned() ? v->get<std::uint64_t>() > 1000000000u
                                    : std::llabs(v->get<std::int64_t>()) > 1000000000)
            return Fail(Path(key), "out of range");
        *out = static_cast<int>(v->get<std::int64_t>());
    }
    void Bool(const std::string& key, bool* out, bool required = true) {
        const Json* v = Take(key, required);
        if (!v) return;
        if (!v->is_boolean()) return Fail(Path(key), "must be true or false");
        *out = v->get<bool>();
    }
    void String(const std::string& key, std::string* out, bool required = true) {
        const Json* v = Take(key, required);
        if (!v) return;
        if (!v->is_string()) return Fail(Path(key), "must be a string");
        *out = v->get<std::string>();
    }
    // Reads through a nested reader that has its own set of taken fields but the same fault. An
    // unknown field inside the point is thus reported under its full path, such as
    // level.objects[0].second.z.
    void Point(const std::string& key, engine::Vec2* out) {
        const Json* v = Take(key, true);
        if (!v) return;
        Fields point(*v, Path(key), fault_);
        point.Float("x", &out->x);
        point.Float("y", &out->y);
        point.Done();
    }

    // Call this last, after every take: a valid field not yet taken would be reported as unknown.
    // It makes misspelt optional fields a fault instead of silently giving them their defaults.
    void Done() {
        if (fault_ || !json_.is_object()) return;
        for (const auto& [key, value] : json_.items())
            if (!taken_.count(key)) return Fail(Path(key), "not a field of " + (path_.empty() ? "a level file" : path_));
    }

    void Fail(const std::string& path, std::string reason) {
        // The first fault wins, so callers may go on reading after a failure without hiding its
        // cause.
        if (!fault_) fault_ = LevelFault{path, std::move(reason)};
    }

private:
    const Json& json_;
    std::string path_;
    std::optional<LevelFault>& fault_;
    std::set<std::string> taken_;
};

// The child argument is where a child picture goes, or null where none is allowed. The inner call
// passes null, so a child inside a child is not taken and Done() refuses it.
HintPicture ReadHintPicture(const Json& json, const std::string& path, std::optional<LevelFault>& fault,
                            std::optional<HintPicture>* child) {
    HintPicture picture;
    Fields f(json, path, fault);
    std::string name;
    f.String("picture", &name);
    // After a fault the name may still be empty, and looking it up would serve no purpose.
    if (!fault) {
        if (const auto rect = levels::HintPictureNamed(name)) picture.rect = *rect;
        else f.Fail(f.Path("picture"), "not a picture of the game's hints");
    }
    f.Float("x", &picture.position.x);
    f.Float("y", &picture.position.y);
    f.Float("rotation", &picture.rotation, false);
    f.Bool("blink", &picture.blink, false);
    if (child)
        if (const Json* c = f.Take("child", false)) *child = ReadHintPicture(*c, f.Path("child"), fault, nullptr);
    f.Done();
    return picture;
}

OrbitData ReadOrbit(const Json& json, const std::string& path, std::optional<LevelFault>& fault) {
    OrbitData orbit;
    Fields f(json, path, fault);
    // Both are looked up before anything is read, because Has() answers false once there is a
    // fault.
    const bool hasCentre = f.Has("centre"), hasPoint = f.Has("centrePoint");
    // Equal means both present or both absent; either way the centre would be undecided.
    if (hasCentre == hasPoint) f.Fail(path, "needs either a centre object or a centrePoint");
    if (hasCentre) f.Int("centre", &orbit.centre);
    if (hasPoint) f.Point("centrePoint", &orbit.centrePoint);
    // The record's own -1 for no centre object is not accepted in a file; such an orbit gives a
    // centrePoint instead.
    if (!fault && hasCentre && orbit.centre < 0) f.Fail(f.Path("centre"), "not an earlier object");
    f.Float("radius", &orbit.radius);
    f.Float("speed", &orbit.speed);
    f.Float("startAngle", &orbit.startAngle, false);
    f.Bool("counterClockwise", &orbit.counterClockwise, false);
    f.Bool("turnWithOrbit", &orbit.turnWithOrbit, false);
    f.Done();
    return orbit;
}

// The kind is read first because it decides which other fields are allowed. An early return hands
// back a default object, which is never used, since the fault makes the whole read fail.
LevelObject ReadObject(const Json& json, const std::string& path, std::optional<LevelFault>& fault) {
    Fields f(json, path, fault);
    std::string kindName;
    f.String("kind", &kindName);
    if (fault) return {};
    const auto kind = levels::KindNamed(kindName);
    if (!kind) {
        f.Fail(f.Path("kind"), "not a kind of object the game has");
        return {};
    }
    // Each kind starts from the game's own row for it, so what a file leaves out is what the game uses.
    LevelObject object;
    // A target row also serves for protected objects, and a planet row for repelling planets and
    // black holes. The species set after the switch tells them apart.
    switch (kind->kind) {
        case ObjectKind::Planet: object = levels::Planet(0, {}, 0, 0); break;
        case ObjectKind::Teleporter: object = levels::Teleporter({}, {}); break;
        case ObjectKind::Scored: object = levels::Target({}); break;
        case ObjectKind::Weapon: object = levels::Weapon({}); break;
    }
    object.species = kind->species;
    f.Float("x", &object.position.x);
    f.Float("y", &object.position.y);
    if (object.kind == ObjectKind::Teleporter) f.Point("second", &object.secondPosition);
    if (object.kind == ObjectKind::Planet && object.species == physics::Species::Planet) {
        int size = 0;
        f.Int("size", &size);
        // Checked as an int before it is narrowed: 256 would otherwise turn into size 0. After a
        // fault the narrowed value goes nowhere.
        if (!fault && (size < 0 || size > 2)) f.Fail(f.Path("size"), "out of range (0 to 2)");
        object.size = static_cast<std::uint8_t>(size);
    }
    if (object.kind == ObjectKind::Planet || object.kind == ObjectKind::Teleporter) {
        // Planets have no common range or mass, so a file must give them. A teleporter that leaves
        // them out keeps 4.5 and 50 from its row, and damping falls back to kLevelDamping for both
        // kinds.
        const bool required = object.kind == ObjectKind::Planet;
        f.Float("range", &object.range, required);
        f.Float("mass", &object.mass, required);
        f.Float("damping", &object.damping, false);
    }
    if (object.kind == ObjectKind::Planet) {
        std::string law;
        f.String("law", &law, false);
        // Without a law the row's InverseSquare stays.
        if (!fault && !law.empty()) {
            if (const auto named = levels::LawNamed(law)) object.law = *named;
            else f.Fail(f.Path("law"), "neither inverse-square nor inverse-distance");
        }
    }
    // A weapon's orbit is not taken, so Done() reports it as an unknown field.
    if (object.kind != ObjectKind::Weapon)
        if (const Json* orbit = f.Take("orbit", false)) object.orbit = ReadOrbit(*orbit, f.Path("orbit"), fault);
    f.Done();
    return object;
}

// The paths are spelled out from "level" down, because the nested readers build theirs from the
// text they are given.
LevelData ReadLevelData(const Json& json, std::optional<LevelFault>& fault) {
    LevelData level;
    Fields f(json, "level", fault);
    f.Bool("losesWithoutProtected", &level.losesWithoutProtected);
    if (const Json* hint = f.Take("hint", false)) {
        LevelHint read;
        read.picture = ReadHintPicture(*hint, "level.hint", fault, &read.child);
        level.hint = read;
    }
    // The count is checked before the first object is read, so an overlong list is refused without
    // building its objects. The loop stops at the first fault, and an empty array passes this
    // step.
    if (const Json* objects = f.Take("objects", true)) {
        if (!objects->is_array()) f.Fail("level.objects", "must be an array");
        else if (objects->size() > levels::MaxLevelObjects())
            f.Fail("level.objects", "more than " + std::to_string(levels::MaxLevelObjects()) + " objects");
        else
            for (std::size_t i = 0; i < objects->size() && !fault; ++i)
                level.objects.push_back(ReadObject((*objects)[i], "level.objects[" + std::to_string(i) + "]", fault));
    }
    f.Done();
    return level;
}

// All six fields are required: a proof may be left out as a whole but not in part.
LevelProofRecord ReadProof(const Json& json, std::optional<LevelFault>& fault) {
    LevelProofRecord proof;
    Fields f(json, "proof", fault);
    f.Int("fireTick", &proof.fireTick);
    f.Double("angle", &proof.angle);
    f.Double("threeStarWindow", &proof.threeStarWindow);
    f.Double("winWindow", &proof.winWindow);
    f.Int("slackEarlier", &proof.slackEarlier);
    f.Int("slackLater", &proof.slackLater);
    f.Done();
    return proof;
}

std::string Hex64(std::uint64_t value) {
    // Sixteen digits and the terminator. Padding with zeros keeps the width fixed, so 255 gives
    // 00000000000000ff and hashes can be compared as text.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

// Hashes the text the writer would produce for this record, not the text of a file. A change to a
// key, to a number's form or to which fields LevelDataJson writes therefore changes the hash, and
// files written earlier would be refused. Keys are sorted but arrays are not, so the order of the
// objects counts.
std::string levels::LevelContentHash(const LevelData& level) {
    // Sorted keys make the text canonical whatever order a writer put the fields in.
    const std::string canonical = nlohmann::json(LevelDataJson(level)).dump();
    // FNV-1a over the bytes: exclusive-or first, then multiply, with the product wrapping at 64
    // bits as unsigned arithmetic does.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : canonical) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return "fnv1a64:" + Hex64(hash);
}

std::string levels::WriteLevelJson(const LevelFile& file) {
    Json json{{"format", std::string(kLevelFileFormat)},
              {"version", kLevelFileVersion},
              {"name", file.name},
              {"maker", file.maker},
              {"level", LevelDataJson(file.level)}};
    // The key is left out when there is no proof, since ReadProof refuses a null.
    if (file.proof) {
        const LevelProofRecord& p = *file.proof;
        json["proof"] = Json{{"fireTick", p.fireTick},
                             {"angle", p.angle},
                             {"threeStarWindow", p.threeStarWindow},
                             {"winWindow", p.winWindow},
                             {"slackEarlier", p.slackEarlier},
                             {"slackLater", p.slackLater}};
    }
    // Covers the level alone, so a new name, maker or proof leaves the hash as it was.
    json["hash"] = LevelContentHash(file.level);
    // A name that is not UTF-8 (the reader would refuse it) is written with replacement characters
    // rather than stopping the writer.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

LevelRead levels::ReadLevelJson(std::string_view text) {
    // Checked before parsing, so the size of the input bounds the work and memory that follow.
    if (text.size() > kMaxLevelFileBytes)
        return LevelRead::Refused("", "larger than " + std::to_string(kMaxLevelFileBytes / 1024) + " KiB");
    Json json;
    BoundedParse parse(json);
    if (!Json::sax_parse(text.begin(), text.end(), &parse) || !parse.error.empty())
        return LevelRead::Refused("", parse.error.empty() ? "not valid JSON" : parse.error);

    std::optional<LevelFault> fault;
    LevelFile file;
    Fields f(json, "", fault);
    std::string format, hash;
    int version = 0;
    f.String("format", &format);
    // Tested right after reading, so that JSON of some other sort is reported by its format and
    // not by whichever level field it lacks.
    if (!fault && format != kLevelFileFormat) f.Fail("format", "not \"" + std::string(kLevelFileFormat) + "\"");
    f.Int("version", &version);
    // Must come before the remaining fields: once this fault is set, fields that a newer version
    // might add are not reported as unknown.
    if (!fault && version > kLevelFileVersion)
        f.Fail("version", "version " + std::to_string(version) + " is newer than this game reads");
    if (!fault && version < 1) f.Fail("version", "not a version of the format");
    f.String("name", &file.name);
    f.String("maker", &file.maker, false);
    if (const Json* level = f.Take("level", true)) file.level = ReadLevelData(*level, fault);
    if (const Json* proof = f.Take("proof", false)) file.proof = ReadProof(*proof, fault);
    f.String("hash", &hash);
    f.Done();
    // Runs on the complete file and only if every field was read, so it does not see half-filled
    // records.
    if (!fault) fault = CheckLevelFile(file);
    // The hash is recomputed from the record just read, so spacing, key order and omitted defaults
    // make no difference. A damping left out and one given as 0.0001 yield the same hash.
    if (!fault && hash != LevelContentHash(file.level)) fault = LevelFault{"hash", "does not match the level"};
    // With a fault the partly filled file is dropped, so a caller gets either a level or a reason,
    // not both.
    if (fault) return {std::nullopt, *fault};
    return {std::move(file), {}};
}
