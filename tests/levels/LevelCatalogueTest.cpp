/*
 * Pins the level catalogue's data by reading it back through levels::FindLevel and comparing it
 * with values written out here. Small helpers build the expected rows, and ExpectLevel matches
 * them in order against a level's objects for five sample levels. Two further tests sweep the
 * whole catalogue for hints and try addresses outside it. Chapters and levels count from zero
 * throughout, and the tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "levels/LevelCatalogue.h"
#include "levels/LevelHints.h"

namespace {

// One expected object row, as the level tables give it.
struct ExpectedObject {
    ObjectKind kind;
    // Held as a plain number, so renumbering the species enum fails these tests even when the
    // level tables still name the same species.
    int species;
    int size;
    engine::Vec2 position;
    // The second end of a teleporter; the other helpers leave it at {}, and the level has to
    // agree.
    engine::Vec2 secondPosition;
    float range;
    float mass;
    GravityLaw law;
    std::optional<OrbitData> orbit;
};

constexpr auto kSquare = GravityLaw::InverseSquare;

ExpectedObject Planet(int species, int size, engine::Vec2 p, float range, float mass) {
    // The row is filled by position. Species and size are both int, range and mass both float, so
    // a swapped pair still compiles and shows only as a failed comparison.
    return {ObjectKind::Planet, species, size, p, {}, range, mass, kSquare, std::nullopt};
}
// Species 5 and 6 both come as Scored, with no size, range or mass. In the levels below, a 6
// appears just where losesWithoutProtected is expected to be true.
ExpectedObject Attack(int species, engine::Vec2 p, std::optional<OrbitData> orbit = std::nullopt) {
    return {ObjectKind::Scored, species, 0, p, {}, 0, 0, kSquare, orbit};
}
ExpectedObject Teleporter(engine::Vec2 a, engine::Vec2 b, std::optional<OrbitData> orbit = std::nullopt) {
    return {ObjectKind::Teleporter, int(physics::Species::Planet), 0, a, b, 4.5f, 50, kSquare, orbit};
}

void ExpectLevel(int chapter, int level, bool losesWithoutProtected, const std::vector<ExpectedObject>& expected) {
    SCOPED_TRACE(testing::Message() << "level " << chapter << "-" << level);
    const LevelData* data = levels::FindLevel(chapter, level);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->losesWithoutProtected, losesWithoutProtected);
    // Ends the check of this level on a count mismatch, because the loop runs to expected.size()
    // and would read past the end of a shorter level.
    ASSERT_EQ(data->objects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "object #" << i + 1);
        const LevelObject& got = data->objects[i];
        const ExpectedObject& want = expected[i];
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(int(got.species), want.species);  // the values the levels were made with
        EXPECT_EQ(got.size, want.size);
        EXPECT_EQ(got.position, want.position);
        EXPECT_EQ(got.secondPosition, want.secondPosition);
        EXPECT_FLOAT_EQ(got.range, want.range);
        EXPECT_FLOAT_EQ(got.mass, want.mass);
        // Damping has no field in ExpectedObject: each checked object must carry this same value,
        // whatever its kind.
        EXPECT_FLOAT_EQ(got.damping, 0.0001f);
        EXPECT_EQ(got.law, want.law);
        // Presence must match both ways before either orbit is dereferenced. Past this line, an
        // empty want.orbit means got.orbit is empty too.
        ASSERT_EQ(got.orbit.has_value(), want.orbit.has_value());
        if (!want.orbit) continue;
        EXPECT_EQ(got.orbit->centre, want.orbit->centre);
        EXPECT_FLOAT_EQ(got.orbit->radius, want.orbit->radius);
        EXPECT_FLOAT_EQ(got.orbit->speed, want.orbit->speed);
        EXPECT_FLOAT_EQ(got.orbit->startAngle, want.orbit->startAngle);
        EXPECT_EQ(got.orbit->counterClockwise, want.orbit->counterClockwise);
        EXPECT_EQ(got.orbit->turnWithOrbit, want.orbit->turnWithOrbit);
        EXPECT_EQ(got.orbit->centrePoint, want.orbit->centrePoint);
    }
}

// The calls below pass centre 0, the place of the planet in its level's list, which the trace in
// ExpectLevel prints as object #1.
OrbitData Around(int centre, float radius, float speed, float start, bool ccw) {
    return {centre, radius, speed, start, ccw, true, {}};
}

TEST(ExampleLevels, Chapter0Level0) {
    ExpectLevel(0, 0, true,
                {Planet(0, 0, {550, 240}, 3.5f, 145), Attack(5, {440, 350}), Attack(5, {550, 370}),
                 Attack(5, {645, 320}), Attack(6, {700, 400}, Around(0, 54, 0.002f, 0, false))});
}

TEST(ExampleLevels, Chapter0Level1) {
    ExpectLevel(0, 1, true,
                {Planet(0, 0, {620, 296}, 3.5f, 150), Attack(5, {510, 350}), Attack(5, {510, 250}),
                 Attack(5, {550, 182}), Attack(6, {700, 400}, Around(0, 54, 0.002f, 0, false))});
}

TEST(ExampleLevels, Chapter0Level9HasNoProtectedObjectAndCannotBeLostThatWay) {
    ExpectLevel(0, 9, false,
                {Planet(1, 0, {550, 270}, 4, 60), Attack(5, {540, 180}), Attack(5, {595, 100}),
                 Attack(5, {650, 20})});
}

TEST(ExampleLevels, Chapter1Level0) {
    // The two species 6 rows share position, radius and speed and differ only in start angle, 0.3
    // against 3.34, so listing them the other way round fails.
    ExpectLevel(1, 0, true,
                {Planet(0, 2, {810, 260}, 4, 120), Attack(6, {950, 240}, Around(0, 34, 0.001f, 0.3f, false)),
                 Attack(6, {950, 240}, Around(0, 34, 0.001f, 3.34f, false)),
                 Teleporter({450, 115}, {475, 410}), Attack(5, {345, 160}), Attack(5, {580, 365}),
                 Attack(5, {710, 310})});
}

TEST(ExampleLevels, Chapter2Level5OrbitsTheTeleportersFirstEndAboutAFixedPoint) {
    // Written out because Around fixes turnWithOrbit to true and leaves centrePoint at {}. The
    // point is also where this level's planet stands, yet the orbit must hold kNoCentre and not
    // the planet's index.
    const OrbitData teleporterOrbit{OrbitData::kNoCentre, 90, 0.02f, 3, true, false, {540, 350}};
    ExpectLevel(2, 5, true,
                {Planet(0, 2, {540, 350}, 4, 90), Attack(6, {950, 240}, Around(0, 34, 0.0025f, 3, true)),
                 Teleporter({753, 355}, {300, 180}, teleporterOrbit), Attack(5, {647, 219}),
                 Attack(5, {725, 201}), Attack(5, {790, 190})});
}

// The nine hints as the design tables them, field by field, and no hint anywhere else; only 1-2's
// stands higher, above its planet, where it covers no target.
TEST(LevelCatalogue, NineLevelsShowTheirHintsAsTabled) {
    struct Row {
        int chapter, level;
        HintPicture picture;
        std::optional<HintPicture> child;
    };
    // Addresses here count from zero, so the 1-2 named above is the row {0, 1}.
    const Row rows[] = {
        {0, 0, {{325, 775, 175, 120}, {685, 425}, 0, false}, HintPicture{{231, 775, 80, 25}, {-300, -39}, -1.5f, true}},
        {0, 1, {{229, 741, 205, 25}, {640, 440}, 0, true}, std::nullopt},
        {0, 2, {{231, 775, 80, 25}, {320, 324}, 0, true}, std::nullopt},
        {0, 5, {{231, 775, 80, 25}, {400, 271}, 14, true}, std::nullopt},
        {0, 7, {{231, 806, 70, 45}, {345, 420}, 0, true}, std::nullopt},
        {0, 9, {{15, 898, 188, 20}, {550, 355}, 0, false}, HintPicture{{232, 859, 80, 20}, {-90, -117}, 0, true}},
        {0, 13, {{9, 743, 175, 20}, {720, 340}, 0, false}, std::nullopt},
        {1, 0, {{13, 847, 182, 20}, {465, 190}, 0, false}, std::nullopt},
        {1, 4, {{11, 793, 96, 20}, {426, 320}, 0, false}, std::nullopt},
    };
    auto expectPicture = [](const HintPicture& got, const HintPicture& want) {
        EXPECT_EQ(got.rect, want.rect);
        EXPECT_EQ(got.position, want.position);
        EXPECT_FLOAT_EQ(got.rotation, want.rotation);
        EXPECT_EQ(got.blink, want.blink);
    };
    int hints = 0;
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter) {
        for (int level = 0; level < core::kLevelsPerChapter; ++level) {
            SCOPED_TRACE(testing::Message() << chapter << "-" << level);
            const LevelData* data = levels::FindLevel(chapter, level);
            ASSERT_NE(data, nullptr);
            // Stays null for a level without a row, and the check after the search then demands
            // that the level has no hint.
            const Row* row = nullptr;
            for (const Row& r : rows)
                if (r.chapter == chapter && r.level == level) row = &r;
            ASSERT_EQ(data->hint.has_value(), row != nullptr);
            if (!row) continue;
            ++hints;
            expectPicture(data->hint->picture, row->picture);
            ASSERT_EQ(data->hint->child.has_value(), row->child.has_value());
            if (row->child) expectPicture(*data->hint->child, *row->child);
        }
    }
    // A row counts only when the sweep reaches its address, so a row outside the swept range, or
    // two rows for one address, would leave the total below nine.
    EXPECT_EQ(hints, 9);
}

TEST(LevelCatalogue, AddressesOutsideTheChaptersHoldNothing) {
    // The level needs its own bound: looked up as chapter * 20 + level, {0, 20} would give 20, the
    // same slot as {1, 0}. The first element names std::pair because the bare braces after it give
    // no type to deduce.
    for (auto [chapter, level] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 20}, {3, 20}, {100, 100}})
        EXPECT_EQ(levels::FindLevel(chapter, level), nullptr) << chapter << "-" << level;
}

}  // namespace
