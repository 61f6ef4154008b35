#include <gtest/gtest.h>

#include "levels/LevelCatalogue.h"
#include "levels/LevelHints.h"

namespace {

// One expected object row, as the level tables give it.
struct ExpectedObject {
    ObjectKind kind;
    int species;
    int size;
    engine::Vec2 position;
    engine::Vec2 secondPosition;
    float range;
    float mass;
    GravityLaw law;
    std::optional<OrbitData> orbit;
};

constexpr auto kSquare = GravityLaw::InverseSquare;

ExpectedObject Planet(int species, int size, engine::Vec2 p, float range, float mass) {
    return {ObjectKind::Planet, species, size, p, {}, range, mass, kSquare, std::nullopt};
}
ExpectedObject Attack(int species, engine::Vec2 p, std::optional<OrbitData> orbit = std::nullopt) {
    return {ObjectKind::Attack, species, 0, p, {}, 0, 0, kSquare, orbit};
}
ExpectedObject Teleporter(engine::Vec2 a, engine::Vec2 b, std::optional<OrbitData> orbit = std::nullopt) {
    return {ObjectKind::Teleporter, physics::SpeciesPlanet, 0, a, b, 4.5f, 50, kSquare, orbit};
}

void ExpectLevel(int chapter, int level, bool isPositive, const std::vector<ExpectedObject>& expected) {
    SCOPED_TRACE(testing::Message() << "level " << chapter << "-" << level);
    const LevelData* data = levels::FindLevel(chapter, level);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->isPositive, isPositive);
    ASSERT_EQ(data->objects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "object #" << i + 1);
        const LevelObject& got = data->objects[i];
        const ExpectedObject& want = expected[i];
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.species, want.species);
        EXPECT_EQ(got.size, want.size);
        EXPECT_EQ(got.position, want.position);
        EXPECT_EQ(got.secondPosition, want.secondPosition);
        EXPECT_FLOAT_EQ(got.range, want.range);
        EXPECT_FLOAT_EQ(got.mass, want.mass);
        EXPECT_FLOAT_EQ(got.damping, 0.0001f);
        EXPECT_EQ(got.law, want.law);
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
    ExpectLevel(1, 0, true,
                {Planet(0, 2, {810, 260}, 4, 120), Attack(6, {950, 240}, Around(0, 34, 0.001f, 0.3f, false)),
                 Attack(6, {950, 240}, Around(0, 34, 0.001f, 3.34f, false)),
                 Teleporter({450, 115}, {475, 410}), Attack(5, {345, 160}), Attack(5, {580, 365}),
                 Attack(5, {710, 310})});
}

TEST(ExampleLevels, Chapter2Level5OrbitsTheTeleportersFirstEndAboutAFixedPoint) {
    const OrbitData teleporterOrbit{OrbitData::kNoCentre, 90, 0.02f, 3, true, false, {540, 350}};
    ExpectLevel(2, 5, true,
                {Planet(0, 2, {540, 350}, 4, 90), Attack(6, {950, 240}, Around(0, 34, 0.0025f, 3, true)),
                 Teleporter({753, 355}, {300, 180}, teleporterOrbit), Attack(5, {647, 219}),
                 Attack(5, {725, 201}), Attack(5, {790, 190})});
}

TEST(ExampleLevels, HintsComeFromTheHintTable) {
    struct Case {
        int chapter, level;
        bool hasHint;
    };
    for (Case c : {Case{0, 0, true}, Case{0, 1, true}, Case{0, 9, true}, Case{1, 0, true}, Case{2, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.chapter << "-" << c.level);
        const LevelData* data = levels::FindLevel(c.chapter, c.level);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->hint.has_value(), c.hasHint);
        if (!c.hasHint) continue;
        const auto tableHint = levels::FindLevelHint(c.chapter, c.level);
        ASSERT_TRUE(tableHint.has_value());
        EXPECT_EQ(data->hint->picture.rect, tableHint->picture.rect);
        EXPECT_EQ(data->hint->child.has_value(), tableHint->child.has_value());
    }
}

TEST(HintTable, RowsWithChildrenAndBlinks) {
    const auto first = levels::FindLevelHint(0, 0);
    ASSERT_TRUE(first && first->child);
    EXPECT_EQ(first->picture.rect, engine::Rect(325, 775, 175, 120));
    EXPECT_EQ(first->picture.position, engine::Vec2(685, 425));
    EXPECT_FALSE(first->picture.blink);
    EXPECT_EQ(first->child->rect, engine::Rect(231, 775, 80, 25));
    EXPECT_EQ(first->child->position, engine::Vec2(-300, -39));
    EXPECT_FLOAT_EQ(first->child->rotation, -1.5f);
    EXPECT_TRUE(first->child->blink);

    const auto tilted = levels::FindLevelHint(0, 5);
    ASSERT_TRUE(tilted);
    EXPECT_FLOAT_EQ(tilted->picture.rotation, 14);
    EXPECT_TRUE(tilted->picture.blink);
    EXPECT_FALSE(tilted->child);

    EXPECT_FALSE(levels::FindLevelHint(0, 3));
    EXPECT_FALSE(levels::FindLevelHint(3, 19));
}

TEST(LevelCatalogue, AddressesOutsideTheChaptersHoldNothing) {
    for (auto [chapter, level] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 20}, {3, 20}, {100, 100}})
        EXPECT_EQ(levels::FindLevel(chapter, level), nullptr) << chapter << "-" << level;
}

}  // namespace
