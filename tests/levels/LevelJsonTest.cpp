/*
 * Checks that a level written as JSON text reads back unchanged, and that a damaged text is
 * refused with the place and the reason. The tests take records from CatalogueFile, pass them
 * through WriteLevelJson and ReadLevelJson, and look at the LevelRead that comes back: its file is
 * set on success, its fault names the path and reason on refusal. To damage a file, a test parses
 * the written text into a JSON tree, edits the tree and dumps it again, so the stored hash stays
 * as it was before the edit. Object indices in the edits and expected paths depend on what the
 * chosen catalogue level holds.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/GameState.h"
#include "levels/LevelCatalogue.h"
#include "tests/levels/CatalogueFile.h"
#include "levels/file/LevelJson.h"
#include "levels/file/LevelLimits.h"

namespace {

TEST(LevelJson, EveryCatalogueLevelReadsBackToTheSameRecord) {
    for (int c = 0; c < core::kChapterCount; ++c)
        for (int l = 0; l < core::kLevelsPerChapter; ++l) {
            LevelFile file = CatalogueFile(c, l);
            // Fills in the proof by hand so that its block goes through the text as well. The
            // fractions (12.375, 1.25, 2.5) are exact in binary, so the plain equality below
            // cannot fail from rounding in the literals.
            file.proof = LevelProofRecord{97, 12.375, 1.25, 2.5, 6, 40};
            const std::string text = levels::WriteLevelJson(file);
            const LevelRead read = levels::ReadLevelJson(text);
            // Must be an ASSERT: the lines below dereference read.file, which is empty after a
            // refusal. A refusal therefore ends the whole loop, while a mere difference lets the
            // other levels run.
            ASSERT_TRUE(read.file) << file.name << ": " << read.fault.Text();
            EXPECT_TRUE(read.file->level == file.level) << file.name;
            EXPECT_EQ(read.file->name, file.name);
            EXPECT_EQ(read.file->maker, file.maker);
            EXPECT_EQ(read.file->proof, file.proof);
            // Written again, the text is the same: nothing drifts through a save.
            EXPECT_EQ(levels::WriteLevelJson(*read.file), text) << file.name;
        }
}

TEST(LevelJson, FloatsAreWrittenInTheirShortestForm) {
    // The level chosen must contain an orbit speed of 0.012, or the first search finds nothing.
    const std::string text = levels::WriteLevelJson(CatalogueFile(3, 0));
    EXPECT_NE(text.find("\"speed\": 0.012"), std::string::npos) << text;
    // The search above would also accept 0.0120000001, since it only matches the beginning of the
    // number. That is what the float 0.012 looks like when it is widened to double and printed in
    // full, so this second search is the one that catches it.
    EXPECT_EQ(text.find("0.0120000"), std::string::npos);
}

TEST(LevelJson, TheHashFollowsTheLevelAloneAndCanonically) {
    const LevelFile file = CatalogueFile(2, 5);
    // Only fields outside the level differ in this copy, so a hash that took in the name or the
    // proof would break the equality below.
    LevelFile renamed = file;
    renamed.name = "another name";
    renamed.proof = LevelProofRecord{};
    EXPECT_EQ(levels::LevelContentHash(file.level), levels::LevelContentHash(renamed.level));
    LevelFile moved = file;
    // One step of 1 in one coordinate is enough of a change: the hash has to cover the objects'
    // positions, not just their number or kinds.
    moved.level.objects[0].position.x += 1;
    EXPECT_NE(levels::LevelContentHash(file.level), levels::LevelContentHash(moved.level));
    // Fields in another order, and other white space, are the same level.
    const nlohmann::json sorted = nlohmann::json::parse(levels::WriteLevelJson(file));
    // nlohmann::json keeps its keys sorted, and dump() without an indent writes no white space, so
    // this text differs from the writer's while carrying the same hash value. Being accepted shows
    // that the reader checks the hash against the level it has read, not against the characters of
    // the text.
    const LevelRead read = levels::ReadLevelJson(sorted.dump());
    ASSERT_TRUE(read.file) << read.fault.Text();
    EXPECT_TRUE(read.file->level == file.level);
}

TEST(LevelJson, WhatAFileLeavesOutIsWhatTheGameUses) {
    const LevelFile original = CatalogueFile(1, 0);
    // The hash in this tree was made from the complete level. The shortened file is accepted only
    // if the reader puts back exactly the values that were there, so a changed default shows up
    // here as a refusal over the hash.
    nlohmann::json json = nlohmann::json::parse(levels::WriteLevelJson(original));
    json.erase("maker");
    // Iterates by reference, since the erasures must reach the tree that is dumped below. Erasing
    // a key an object does not have is harmless in nlohmann::json.
    for (nlohmann::json& object : json["level"]["objects"]) {
        object.erase("damping");
        // Range and mass may be left out for a teleporter only as far as this test goes; the "no
        // range" case below shows that the planet must state its range.
        if (object["kind"] == "teleporter") {
            object.erase("range");
            object.erase("mass");
        }
    }
    const LevelRead read = levels::ReadLevelJson(json.dump());
    ASSERT_TRUE(read.file) << read.fault.Text();
    EXPECT_TRUE(read.file->level == original.level);
    EXPECT_EQ(read.file->maker, "");
}

// A valid file changed at one place, and what the reader must say.
struct BadFile {
    // Names the case in failure messages, as all cases run inside one test.
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything: a change
    // works from the tree it is given and from constants.
    void (*change)(nlohmann::json&);
    // Compared in full with the fault's path, list indices included, unlike the reason.
    const char* path;
    const char* reason;  // a part of the reason
};

// The indices fit catalogue level (0, 0): object 0 is the planet, 1 to 3 are targets, 4 is the
// protected object with the orbit, so an object pushed at the end becomes 5. Edits inside the
// level also make the stored hash wrong, yet the expected path is the edited field: the reader has
// to report field faults before it compares hashes. The range cases sit just past an edge where
// they can, such as a y of 541 or an angle of 91.
const BadFile kBadFiles[] = {
    {"unknown top field", [](nlohmann::json& j) { j["colour"] = "red"; }, "colour", "not a field"},
    {"unknown object field", [](nlohmann::json& j) { j["level"]["objects"][1]["spin"] = 1; },
     "level.objects[1].spin", "not a field"},
    {"a size on a target", [](nlohmann::json& j) { j["level"]["objects"][1]["size"] = 1; }, "level.objects[1].size",
     "not a field"},
    {"an orbit on a weapon",
     [](nlohmann::json& j) { j["level"]["objects"].push_back({{"kind", "weapon"}, {"x", 1}, {"y", 1}, {"orbit", {}}}); },
     "level.objects[5].orbit", "not a field"},
    {"wrong format", [](nlohmann::json& j) { j["format"] = "picture"; }, "format", "morva-level"},
    {"newer version", [](nlohmann::json& j) { j["version"] = 2; }, "version", "newer"},
    {"version as text", [](nlohmann::json& j) { j["version"] = "1"; }, "version", "whole number"},
    {"missing level", [](nlohmann::json& j) { j.erase("level"); }, "level", "missing"},
    {"missing hash", [](nlohmann::json& j) { j.erase("hash"); }, "hash", "missing"},
    {"wrong hash", [](nlohmann::json& j) { j["hash"] = "fnv1a64:0000000000000000"; }, "hash", "does not match"},
    {"objects not a list", [](nlohmann::json& j) { j["level"]["objects"] = 3; }, "level.objects", "array"},
    {"no objects", [](nlohmann::json& j) { j["level"]["objects"] = nlohmann::json::array(); }, "level.objects",
     "at least one"},
    {"too many objects",
     [](nlohmann::json& j) {
         // Runs until the list is one object longer than the limit, the smallest count that must
         // be refused, and follows the limit if it changes.
         while (j["level"]["objects"].size() <= levels::MaxLevelObjects())
             j["level"]["objects"].push_back({{"kind", "target"}, {"x", 1}, {"y", 1}});
     },
     "level.objects", "more than"},
    {"unknown kind", [](nlohmann::json& j) { j["level"]["objects"][0]["kind"] = "moon"; }, "level.objects[0].kind",
     "not a kind"},
    {"left of the field", [](nlohmann::json& j) { j["level"]["objects"][0]["x"] = -1; }, "level.objects[0].x",
     "out of range"},
    {"above the field", [](nlohmann::json& j) { j["level"]["objects"][2]["y"] = 541; }, "level.objects[2].y",
     "out of range"},
    {"position as text", [](nlohmann::json& j) { j["level"]["objects"][0]["x"] = "550"; }, "level.objects[0].x",
     "a number"},
    {"huge number", [](nlohmann::json& j) { j["level"]["objects"][0]["mass"] = 1e300; }, "level.objects[0].mass",
     "out of range"},
    {"planet size 3", [](nlohmann::json& j) { j["level"]["objects"][0]["size"] = 3; }, "level.objects[0].size",
     "out of range"},
    {"fractional size", [](nlohmann::json& j) { j["level"]["objects"][0]["size"] = 0.5; }, "level.objects[0].size",
     "whole number"},
    {"no range", [](nlohmann::json& j) { j["level"]["objects"][0].erase("range"); }, "level.objects[0].range",
     "missing"},
    {"zero range", [](nlohmann::json& j) { j["level"]["objects"][0]["range"] = 0; }, "level.objects[0].range",
     "above 0"},
    {"unknown law", [](nlohmann::json& j) { j["level"]["objects"][0]["law"] = "cubic"; }, "level.objects[0].law",
     "neither"},
    {"centre is this object", [](nlohmann::json& j) { j["level"]["objects"][4]["orbit"]["centre"] = 4; },
     "level.objects[4].orbit.centre", "earlier object"},
    {"centre is a later object", [](nlohmann::json& j) { j["level"]["objects"][4]["orbit"]["centre"] = 7; },
     "level.objects[4].orbit.centre", "earlier object"},
    {"negative centre", [](nlohmann::json& j) { j["level"]["objects"][4]["orbit"]["centre"] = -1; },
     "level.objects[4].orbit.centre", "earlier object"},
    {"centre and point",
     [](nlohmann::json& j) { j["level"]["objects"][4]["orbit"]["centrePoint"] = {{"x", 1}, {"y", 1}}; },
     "level.objects[4].orbit", "either"},
    {"orbit point outside",
     [](nlohmann::json& j) {
         auto& orbit = j["level"]["objects"][4]["orbit"];
         // The centre has to go first: with both a centre and a centrePoint the file would be
         // refused for that, as in the case above, and the point's own range would not be reached.
         orbit.erase("centre");
         orbit["centrePoint"] = {{"x", 2000}, {"y", 1}};
     },
     "level.objects[4].orbit.centrePoint.x", "out of range"},
    {"orbit too fast", [](nlohmann::json& j) { j["level"]["objects"][4]["orbit"]["speed"] = 5; },
     "level.objects[4].orbit.speed", "out of range"},
    {"hint picture unknown", [](nlohmann::json& j) { j["level"]["hint"]["picture"] = "smile"; }, "level.hint.picture",
     "not a picture"},
    {"hint child unknown field", [](nlohmann::json& j) { j["level"]["hint"]["child"]["child"] = {}; },
     "level.hint.child.child", "not a field"},
    {"name too long", [](nlohmann::json& j) { j["name"] = std::string(41, 'a'); }, "name", "longer than"},
    {"name with a control character", [](nlohmann::json& j) { j["name"] = "a\nb"; }, "name", "control"},
    {"proof angle past the aim", [](nlohmann::json& j) { j["proof"]["angle"] = 91; }, "proof.angle", "out of range"},
    {"proof negative slack", [](nlohmann::json& j) { j["proof"]["slackLater"] = -1; }, "proof.slackLater",
     "out of range"},
    {"proof unknown field", [](nlohmann::json& j) { j["proof"]["stars"] = 3; }, "proof.stars", "not a field"},
};

TEST(LevelJson, BadFilesAreRefusedWithTheFieldAndTheReason) {
    LevelFile base = CatalogueFile(0, 0);  // a planet, three targets, a protected object on an orbit
    // The proof cases change one field of this block. Without it, assigning to j["proof"]["angle"]
    // would create a proof holding nothing but the angle, and the refusal could be about the
    // missing fields.
    base.proof = LevelProofRecord{97, 1, 1, 1, 1, 1};
    // Shows that the unchanged file is accepted, so each refusal below is owed to the one change.
    ASSERT_TRUE(levels::ReadLevelJson(levels::WriteLevelJson(base)).file);
    for (const BadFile& bad : kBadFiles) {
        // Parsed afresh for each case, so that changes do not pile up.
        nlohmann::json json = nlohmann::json::parse(levels::WriteLevelJson(base));
        bad.change(json);
        // dump() escapes control characters, so the name with a line break arrives as valid JSON
        // and is refused by the check on names, not by the parser.
        const LevelRead read = levels::ReadLevelJson(json.dump());
        EXPECT_FALSE(read.file) << bad.what;
        EXPECT_EQ(read.fault.path, bad.path) << bad.what << ": " << read.fault.Text();
        // Looks for a fragment only, which leaves the rest of the wording free to change.
        EXPECT_NE(read.fault.reason.find(bad.reason), std::string::npos) << bad.what << ": " << read.fault.Text();
    }
}

TEST(LevelJson, ANameThatIsNotUtf8IsWrittenAndThenRefused) {
    LevelFile file = CatalogueFile(0, 0);
    // A hex escape takes in as many hex digits as follow it; the space ends this one at \xff, a
    // byte that never occurs in UTF-8.
    file.name = "bad \xff name";
    // By default nlohmann's dump() throws on text that is not UTF-8. The writer has to replace the
    // byte instead, which makes the written name valid and the read succeed.
    const LevelRead read = levels::ReadLevelJson(levels::WriteLevelJson(file));
    ASSERT_TRUE(read.file) << "written with a replacement character: " << read.fault.Text();
    // The record in memory still holds the raw byte, so the check on the record itself, before any
    // writing, is what reports the name.
    EXPECT_EQ(levels::CheckLevelFile(file)->path, "name");
}

TEST(LevelJson, TextThatIsNoLevelFileIsRefused) {
    const struct {
        // Owns its text, because some cases are built at run time. The 200 nested arrays are
        // balanced and so valid JSON, which leaves only the depth limit to refuse them. The
        // oversized text is nothing but spaces and would fail to parse, so getting "larger than"
        // means that the size is checked before the parser runs.
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "not valid JSON"},
        {"{\"format\": ", "not valid JSON at byte"},
        {"[1, 2]", "must be an object"},
        {"{\"x\": NaN}", "not valid JSON"},
        {std::string(200, '[') + std::string(200, ']'), "nested deeper"},
        {std::string(levels::kMaxLevelFileBytes + 1, ' '), "larger than"},
        {"{\"name\": \"\xff\"}", "not valid JSON"},
    };
    for (const auto& c : cases) {
        const LevelRead read = levels::ReadLevelJson(c.text);
        EXPECT_FALSE(read.file);
        // Searches the whole message and not just the reason, so these cases do not pin down the
        // path of a fault that concerns the text as a whole.
        EXPECT_NE(read.fault.Text().find(c.reason), std::string::npos) << read.fault.Text();
    }
}

}  // namespace
