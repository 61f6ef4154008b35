/*
 * Checks small helpers that need no world or engine: angles and lengths of vectors, removal from a
 * registry, combo points and the limit on knock sounds. Cases are mostly tables of input and
 * expected result. The vector helpers are called with both the Box2D and the engine vector type,
 * which must agree.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "physics/ComboCounter.h"
#include "play/KnockSoundLimiter.h"
#include "core/VectorMath.h"
#include "physics/World.h"

namespace {

struct AngleCase {
    b2Vec2 a, b;
    float degrees;
};

// The angle runs from a to b. Opposite vectors give +180 whichever comes first, and a zero vector
// gives 0 instead of NaN.
TEST(SignedAngleDegrees, SignedAnglesCounterClockwisePositive) {
    const AngleCase cases[] = {
        {{1, 0}, {0, 1}, 90},    {{1, 0}, {0, -1}, -90}, {{1, 0}, {-1, 0}, 180},
        {{1, 0}, {2, 0}, 0},     {{0, 0}, {1, 0}, 0},    {{0, 1}, {1, 0}, -90},
        {{1, 1}, {-1, -1}, 180}, {{1, 0}, {1, 1}, 45},   {{-1, 0}, {1, 0}, 180},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(core::SignedAngleDegrees(c.a, c.b), c.degrees, 1e-3f)
            << "(" << c.a.x << "," << c.a.y << ") to (" << c.b.x << "," << c.b.y << ")";
        const engine::Vec2 ea(c.a.x, c.a.y), eb(c.b.x, c.b.y);
        EXPECT_NEAR(core::SignedAngleDegrees(ea, eb), c.degrees, 1e-3f);
    }
}

TEST(SignedAngleDegrees, NearlyParallelVectorsNeverGiveNaN) {
    // The cosine of these rounds to just above 1 in float arithmetic.
    const b2Vec2 cases[][2] = {{{1e-3f, 1}, {1.0000001e-3f, 1}},
                               {{3, 4.0000005f}, {3.0000002f, 4}},
                               {{-7.1f, 2.3f}, {7.1f, -2.3000002f}}};
    for (const auto& c : cases) {
        const float angle = core::SignedAngleDegrees(c[0], c[1]);
        EXPECT_FALSE(std::isnan(angle));
        // The range is open at -180 and closed at 180. The third pair, almost opposite, tests that
        // end, where the cosine is close to -1.
        EXPECT_GT(angle, -180.0f);
        EXPECT_LE(angle, 180.0f);
    }
}

TEST(SetLength, ScalesToTheLengthKeepingDirection) {
    b2Vec2 v(3, 4);
    // The length is 5, so both parts double.
    core::SetLength(&v, 10);
    EXPECT_FLOAT_EQ(v.x, 6);
    EXPECT_FLOAT_EQ(v.y, 8);
    engine::Vec2 e(0, -2);
    core::SetLength(&e, 1000);
    EXPECT_FLOAT_EQ(e.x, 0);
    EXPECT_FLOAT_EQ(e.y, -1000);
}

TEST(RemoveFromRegistry, RemovesOnlyTheFirstMatchingEntry) {
    int a = 0, b = 0, c = 0;
    std::vector<int*> registry{&a, &b, &a};
    physics::RemoveFromRegistry(registry, &c);
    EXPECT_EQ(registry, (std::vector<int*>{&a, &b, &a}));
    // With a duplicate present, one call takes out one entry and the rest keep their order.
    physics::RemoveFromRegistry(registry, &a);
    EXPECT_EQ(registry, (std::vector<int*>{&b, &a}));
}

TEST(ComboCounter, PointsPerHitByCount) {
    // The reward stops growing at the third hit, so 200 hits still give 17000 each.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 5000}, {2, 11000}, {3, 17000}, {200, 17000}};
    for (auto [count, points] : cases) {
        ComboCounter combo;
        combo.SetHits(static_cast<std::uint8_t>(count));
        EXPECT_EQ(combo.PointsForHit(), points) << count;
    }
    ComboCounter combo;
    combo.AddHit();
    combo.AddHit();
    EXPECT_EQ(combo.GetHits(), 2);
    EXPECT_EQ(combo.PointsForHit(), 11000);
}

TEST(KnockSoundLimiter, AtMostOncePerSecond) {
    KnockSoundLimiter limiter;
    EXPECT_TRUE(limiter.ShouldPlay(1000));
    EXPECT_FALSE(limiter.ShouldPlay(1000));
    EXPECT_TRUE(limiter.ShouldPlay(1001));
    EXPECT_FALSE(limiter.ShouldPlay(1001));
    // An earlier time plays too: the limiter refuses only a repeat of the last time it played and
    // does not measure elapsed time.
    EXPECT_TRUE(limiter.ShouldPlay(1000));
}

}  // namespace
