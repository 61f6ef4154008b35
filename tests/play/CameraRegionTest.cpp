/*
 * Checks the camera's two plain functions against tables, with no scene or world. One turns a
 * shot's position into a region and a camera state, the other turns a state into the place the
 * play field moves to.
 */
#include <gtest/gtest.h>

#include "play/CameraFollow.h"

namespace {

TEST(CameraRegion, ShotPositionsPickTheirRegion) {
    struct Case {
        engine::Vec2 shot;
        play::CameraAsk ask;
    };
    using enum play::CameraState;
    // Both carry the state Normal and differ only in their region, so the comparison must cover
    // both members.
    constexpr play::CameraAsk kMiddle{play::CameraRegion::Middle, Normal};
    constexpr play::CameraAsk kNone{play::CameraRegion::None, Normal};
    auto edge = [](play::CameraState s) { return play::CameraAsk{play::CameraRegion::Edge, s}; };
    // The middle includes its bounds, x 100 to 760 and y 100 to 440. Above and below it, x < 150
    // is a left corner and x > 760 a right one. Left of the middle there is a region only above or
    // below it: (99, 270) has none, (-50, -50) is bottom left.
    const Case cases[] = {
        {{480, 270}, kMiddle},
        {{100, 100}, kMiddle},     // the middle's corners are inside it
        {{760, 440}, kMiddle},
        {{120, 270}, kMiddle},     // middle height: the middle begins at x = 100
        {{99, 270}, kNone},    // the cannon's side has no region
        {{-20, 300}, kNone},
        {{480, 441}, edge(FollowTop)},                   // top middle
        {{150, 500}, edge(FollowTop)},
        {{760, 500}, edge(FollowTop)},
        {{761, 500}, edge(FollowTopRight)},                   // top right
        {{149, 500}, edge(FollowTopLeft)},                   // top left: the corners begin below x = 150
        {{120, 441}, edge(FollowTopLeft)},
        {{761, 270}, edge(FollowRight)},                   // right
        {{761, 100}, edge(FollowRight)},
        {{761, 440}, edge(FollowRight)},
        {{900, 99}, edge(FollowBottomRight)},                    // bottom right
        {{120, 99}, edge(FollowBottomLeft)},                    // bottom left
        {{-50, -50}, edge(FollowBottomLeft)},
        {{480, 99}, edge(FollowBottom)},                    // bottom middle
        {{150, 0}, edge(FollowBottom)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::CameraRegionFor(c.shot), c.ask) << c.shot.x << ", " << c.shot.y;
}

TEST(CameraRegion, EachStateMovesThePlayFieldTowardItsEdge) {
    struct Case {
        play::CameraState state;
        engine::Vec2 target;
    };
    using enum play::CameraState;
    // The field moves against the shot, by 320 across and 230 up or down from (480, 270): top
    // right gives 480 - 320 = 160 and 270 - 230 = 40. Dismissed shares the resting place of
    // Normal.
    const Case cases[] = {
        {Normal, {480, 270}},         {Dismissed, {480, 270}},      {FollowTop, {480, 40}},
        {FollowTopRight, {160, 40}},  {FollowTopLeft, {800, 40}},   {FollowRight, {160, 270}},
        {FollowBottomRight, {160, 500}}, {FollowBottomLeft, {800, 500}}, {FollowBottom, {480, 500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::CameraFieldTarget(c.state, 320, 230), c.target) << int(c.state);
}

}  // namespace
