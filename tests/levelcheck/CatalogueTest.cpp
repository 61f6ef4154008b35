/*
 * Checks the built-in levels against fixed rules and figures, without firing a shot. Several tests
 * go through one helper that looks up each chapter and level, tags failures with the level's
 * address and hands the data to a callback; others pick out single levels or collect which levels
 * of a chapter hold a kind of object. The level data is only read, so the tests share no changing
 * state and can run in any order. Indexes are zero-based in the code while addresses count from 1,
 * so chapter 0, level 9 is 1-10.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>

#include "levels/LevelCatalogue.h"
#include "editor/rules/LevelFairness.h"
#include "editor/rules/LevelReadability.h"

namespace {

std::string Address(int chapter, int level) { return std::to_string(chapter + 1) + "-" + std::to_string(level + 1); }

int Count(const LevelData& level, ObjectKind kind, std::optional<physics::Species> species = std::nullopt) {
    return static_cast<int>(std::count_if(level.objects.begin(), level.objects.end(), [&](const LevelObject& o) {
        return o.kind == kind && (!species || o.species == *species);
    }));
}

// Every level of the catalogue, with its address.
template <class F>
void ForEachLevel(F&& check) {
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter)
        for (int level = 0; level < core::kLevelsPerChapter; ++level) {
            SCOPED_TRACE(Address(chapter, level));
            const LevelData* data = levels::FindLevel(chapter, level);
            // A failed ASSERT returns from the function it stands in: here that ends the walk over
            // the remaining levels, while one inside a callback ends only that level's check.
            ASSERT_NE(data, nullptr);
            check(chapter, level, *data);
        }
}

TEST(LevelCatalogue, EveryLevelHasThreeTargetsAndItsProtectedObjects) {
    ForEachLevel([](int chapter, int level, const LevelData& data) {
        EXPECT_EQ(Count(data, ObjectKind::Scored, physics::Species::Target), 3);
        const int kept = Count(data, ObjectKind::Scored, physics::Species::Protected);
        // Level 1-10 is the one level with no protected object; the others hold one to three.
        if (chapter == 0 && level == 9) {
            EXPECT_EQ(kept, 0);
        } else {
            EXPECT_GE(kept, 1);
            EXPECT_LE(kept, 3);
        }
        // Two levels are not lost for want of protected objects: 1-10, which has none, and 1-13,
        // which has some by the count above.
        const bool losesWithoutProtected = !(chapter == 0 && (level == 9 || level == 12));
        EXPECT_EQ(data.losesWithoutProtected, losesWithoutProtected);
    });
}

TEST(LevelCatalogue, ValuesStayWithinWhatTheGameUses) {
    // Looked up by exact float value, so a range such as 4.05 fails even though it lies between
    // two allowed ones.
    const std::set<float> ranges{3.5f, 4.0f, 4.1f, 4.5f, 5.0f};
    int blackHolesAt330 = 0;
    ForEachLevel([&](int, int, const LevelData& data) {
        for (std::size_t i = 0; i < data.objects.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "object #" << i + 1);
            const LevelObject& o = data.objects[i];
            EXPECT_FLOAT_EQ(o.damping, 0.0001f);
            if (o.kind == ObjectKind::Teleporter) {
                EXPECT_FLOAT_EQ(o.range, 4.5f);
                EXPECT_FLOAT_EQ(o.mass, 50);
            }
            if (o.kind == ObjectKind::Planet) {
                EXPECT_TRUE(ranges.count(o.range)) << o.range;
                if (o.species == physics::Species::Planet) {
                    EXPECT_GE(o.mass, 60);
                    EXPECT_LE(o.mass, 180);
                    EXPECT_LE(o.size, 2);
                } else if (o.species == physics::Species::RepellingPlanet) {
                    EXPECT_FLOAT_EQ(o.mass, 60);
                } else {
                    ASSERT_EQ(o.species, physics::Species::BlackHole);
                    EXPECT_TRUE(o.mass == 350 || o.mass == 330) << o.mass;
                    // The comparison adds 1 or 0. The walk must end at exactly one black hole of
                    // mass 330 in the whole game, the others having 350.
                    blackHolesAt330 += o.mass == 330;
                }
            }
            if (o.orbit) {
                EXPECT_GE(o.orbit->speed, 0.001f);
                EXPECT_LE(o.orbit->speed, 0.02f);
                // An orbit circles a point or an earlier gravity source, never a target or a rock.
                if (o.orbit->centre != OrbitData::kNoCentre) {
                    // Object 5 may circle objects 0 to 4. The strict comparison rules out an
                    // object circling itself and rings of objects circling each other, and stops
                    // before a lookup past the end.
                    ASSERT_LT(o.orbit->centre, static_cast<int>(i));
                    const LevelObject& centre = data.objects[static_cast<std::size_t>(o.orbit->centre)];
                    EXPECT_TRUE(centre.kind == ObjectKind::Planet || centre.kind == ObjectKind::Teleporter);
                }
            }
        }
    });
    EXPECT_EQ(blackHolesAt330, 1);
}

// Which levels of a chapter hold a kind of object.
std::set<int> LevelsWith(int chapter, ObjectKind kind, std::optional<physics::Species> species = std::nullopt) {
    std::set<int> levels;
    for (int level = 0; level < core::kLevelsPerChapter; ++level)
        if (Count(*levels::FindLevel(chapter, level), kind, species) > 0) levels.insert(level);
    return levels;
}

int MostInALevel(int chapter, ObjectKind kind, std::optional<physics::Species> species = std::nullopt) {
    int most = 0;
    for (int level = 0; level < core::kLevelsPerChapter; ++level)
        most = std::max(most, Count(*levels::FindLevel(chapter, level), kind, species));
    return most;
}

// Planets and targets that move (protected objects circling their planets do not count here).
int MovingPlanetsAndTargets(const LevelData& data) {
    return static_cast<int>(std::count_if(data.objects.begin(), data.objects.end(), [](const LevelObject& o) {
        // Whatever has an orbit counts, a teleporter or black hole too; only scored protected
        // objects are left out.
        return o.orbit && !(o.kind == ObjectKind::Scored && o.species == physics::Species::Protected);
    }));
}

TEST(LevelCatalogue, ChaptersIntroduceTheirObjectsWhereTheGuideSays) {
    using K = ObjectKind;
    // Chapter 1: repelling planets, then black holes; nothing else new.
    EXPECT_EQ(LevelsWith(0, K::Planet, physics::Species::RepellingPlanet), (std::set<int>{9, 10, 11}));
    // The sets hold zero-based levels and must match exactly: 13, 14 and 15 are levels 1-14 to
    // 1-16, and a black hole added to any other level of the chapter fails here.
    EXPECT_EQ(LevelsWith(0, K::Planet, physics::Species::BlackHole), (std::set<int>{13, 14, 15}));
    EXPECT_TRUE(LevelsWith(0, K::Teleporter).empty());
    EXPECT_TRUE(LevelsWith(0, K::Weapon).empty());
    for (int level = 0; level < core::kLevelsPerChapter; ++level)
        EXPECT_EQ(MovingPlanetsAndTargets(*levels::FindLevel(0, level)) > 0, level == 19) << Address(0, level);
    EXPECT_LE(MostInALevel(0, K::Planet, physics::Species::Planet), 6);

    // Chapter 2.
    EXPECT_EQ(LevelsWith(1, K::Teleporter), (std::set<int>{0, 1, 11, 16}));
    EXPECT_EQ(LevelsWith(1, K::Weapon), (std::set<int>{4, 5, 9, 11, 15}));
    EXPECT_EQ(LevelsWith(1, K::Planet, physics::Species::BlackHole), (std::set<int>{7, 17}));
    EXPECT_EQ(LevelsWith(1, K::Planet, physics::Species::RepellingPlanet), (std::set<int>{8}));
    for (int level = 0; level < 8; ++level) EXPECT_EQ(MovingPlanetsAndTargets(*levels::FindLevel(1, level)), 0);
    for (int level = 0; level < core::kLevelsPerChapter; ++level) {
        const int planets = Count(*levels::FindLevel(1, level), K::Planet, physics::Species::Planet);
        EXPECT_GE(planets, 1) << Address(1, level);
        EXPECT_LE(planets, 4) << Address(1, level);
    }

    // Chapter 3.
    EXPECT_EQ(LevelsWith(2, K::Planet, physics::Species::RepellingPlanet), (std::set<int>{6, 19}));
    EXPECT_EQ(MostInALevel(2, K::Planet, physics::Species::BlackHole), 4);
    EXPECT_EQ(Count(*levels::FindLevel(2, 10), K::Planet, physics::Species::BlackHole), 4);
    EXPECT_EQ(MostInALevel(2, K::Teleporter), 3);
    EXPECT_EQ(Count(*levels::FindLevel(2, 12), K::Teleporter), 3);
    EXPECT_LE(MostInALevel(2, K::Weapon), 1);
    EXPECT_LE(MostInALevel(2, K::Planet, physics::Species::Planet), 7);

    // Chapter 4.
    EXPECT_EQ(Count(*levels::FindLevel(3, 6), K::Planet, physics::Species::RepellingPlanet), 4);
    EXPECT_EQ(MostInALevel(3, K::Planet, physics::Species::RepellingPlanet), 4);
    EXPECT_EQ(Count(*levels::FindLevel(3, 10), K::Planet, physics::Species::BlackHole), 7);
    EXPECT_EQ(MostInALevel(3, K::Planet, physics::Species::BlackHole), 7);
    EXPECT_EQ(Count(*levels::FindLevel(3, 16), K::Teleporter), 10);
    EXPECT_LE(MostInALevel(3, K::Weapon), 1);
    EXPECT_LE(MostInALevel(3, K::Planet, physics::Species::Planet), 4);
}

TEST(LevelCatalogue, MovingPlanetsAndTargetsPerLevelStayWithinTheChapterGuide) {
    // Indexed by the zero-based chapter, so it needs one entry for each of core::kChapterCount.
    const int most[] = {3, 9, 8, 9};
    ForEachLevel([&](int chapter, int, const LevelData& data) { EXPECT_LE(MovingPlanetsAndTargets(data), most[chapter]); });
}

TEST(LevelCatalogue, TheWholeGameHoldsAboutTheFiguresOfTheDesign) {
    int weaponLevels = 0, inverseDistance = 0, orbiting = 0;
    ForEachLevel([&](int, int, const LevelData& data) {
        // Counts levels, not weapons: two weapons in one level add 1. The two sums below count
        // single objects.
        weaponLevels += Count(data, ObjectKind::Weapon) > 0;
        for (const LevelObject& o : data.objects) {
            inverseDistance += o.kind == ObjectKind::Planet && o.law == GravityLaw::InverseDistance;
            orbiting += o.orbit.has_value();
        }
    });
    // The margins are inclusive: 15 to 17 weapon levels pass, then 124 to 144 inverse-distance
    // planets and 166 to 190 orbits. Unlike MovingPlanetsAndTargets, the last sum includes
    // protected objects.
    EXPECT_NEAR(weaponLevels, 16, 1);
    EXPECT_NEAR(inverseDistance, 134, 10);
    EXPECT_NEAR(orbiting, 178, 12);
}

TEST(LevelCatalogue, EveryLevelIsFairBeforeTheFirstShot) {
    ForEachLevel([](int, int, const LevelData& data) {
        // ADD_FAILURE does not stop the loop, so one run lists the faults of all levels together.
        for (const FairnessFault& fault : levelcheck::CheckFairness(data)) ADD_FAILURE() << fault.text;
    });
}

TEST(LevelCatalogue, EveryLevelReadsClearly) {
    ForEachLevel([](int, int, const LevelData& data) {
        for (const FairnessFault& fault : levelcheck::CheckReadability(data)) ADD_FAILURE() << fault.text;
    });
}

TEST(LevelCatalogue, NoTwoLevelsShareTheirLayout) {
    // Two levels are near-copies when their gravity sources stand, or circle, in the same places
    // (to within 20 pixels).
    std::set<std::vector<std::array<int, 4>>> layouts;
    ForEachLevel([&](int, int, const LevelData& data) {
        std::vector<std::array<int, 4>> sources;
        for (const LevelObject& o : data.objects) {
            if (o.kind != ObjectKind::Planet && o.kind != ObjectKind::Teleporter) continue;
            engine::Vec2 at = o.position;
            int centre = -1, radius = 0;
            if (o.orbit) {
                // A circling source is described by its circle, not by its own position, so two
                // levels that differ only in orbit phase or speed give the same entry.
                at = o.orbit->centrePoint;
                centre = o.orbit->centre;
                radius = static_cast<int>(o.orbit->radius) / 20;
            }
            // Whole-number division makes 20-pixel cells: a fixed source at (530, 270) gives {26,
            // 13, -1, 0}, and x from 520 to 539 falls into cell 26.
            sources.push_back({static_cast<int>(at.x) / 20, static_cast<int>(at.y) / 20, centre, radius});
        }
        // Sorted so that listing the same fixed sources in another order does not hide a copy;
        // centre stays an index into the level's own object list.
        std::sort(sources.begin(), sources.end());
        // The second member is false when the same list is already in the set. Two levels without
        // any source would both give an empty list and so clash too.
        EXPECT_TRUE(layouts.insert(sources).second);
    });
}

// The moving-centre case: three planets turn round one point and each carries its own protected
// object and target.
TEST(LevelCatalogue, ThreePlanetsCircleAPointWithTheirShipsAndTargets) {
    const LevelData& data = *levels::FindLevel(2, 6);
    int carriers = 0;
    for (std::size_t i = 0; i < data.objects.size(); ++i) {
        const LevelObject& planet = data.objects[i];
        if (planet.kind != ObjectKind::Planet || planet.species != physics::Species::Planet) continue;
        // Every plain planet of level 3-7 must be one of the carriers, so a planet at rest ends
        // the test.
        ASSERT_TRUE(planet.orbit);
        EXPECT_EQ(planet.orbit->centre, OrbitData::kNoCentre);
        EXPECT_EQ(planet.orbit->centrePoint, engine::Vec2(530, 270));
        EXPECT_FLOAT_EQ(planet.orbit->radius, 100);
        int ships = 0, targets = 0;
        for (const LevelObject& o : data.objects) {
            if (!o.orbit || o.orbit->centre != static_cast<int>(i)) continue;
            // Radii are matched exactly: a ship circling at 35 is not counted, and the expected
            // total of 1 below fails.
            if (o.species == physics::Species::Protected && o.orbit->radius == 34) ++ships;
            if (o.species == physics::Species::Target && o.orbit->radius == 100) ++targets;
        }
        EXPECT_EQ(ships, 1);
        EXPECT_EQ(targets, 1);
        ++carriers;
    }
    // Without this a level with no plain planet would pass, since none of the checks in the loop
    // would have run.
    EXPECT_EQ(carriers, 3);
}

}  // namespace
