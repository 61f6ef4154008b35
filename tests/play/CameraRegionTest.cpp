#include <gtest/gtest.h>

#include "play/CameraFollow.h"

namespace {

TEST(CameraRegion, ShotPositionsPickTheirRegion) {
    struct Case {
        engine::Vec2 shot;
        signed char state;
    };
    const Case cases[] = {
        {{480, 270}, play::kCameraNormal},
        {{100, 100}, play::kCameraNormal},     // the middle's corners are inside it
        {{760, 440}, play::kCameraNormal},
        {{120, 270}, play::kCameraNormal},     // middle height: the middle begins at x = 100
        {{99, 270}, play::kCameraNoRegion},    // the cannon's side has no region
        {{-20, 300}, play::kCameraNoRegion},
        {{480, 441}, 2},                   // top middle
        {{150, 500}, 2},
        {{760, 500}, 2},
        {{761, 500}, 3},                   // top right
        {{149, 500}, 4},                   // top left: the corners begin below x = 150
        {{120, 441}, 4},
        {{761, 270}, 5},                   // right
        {{761, 100}, 5},
        {{761, 440}, 5},
        {{900, 99}, 6},                    // bottom right
        {{120, 99}, 7},                    // bottom left
        {{-50, -50}, 7},
        {{480, 99}, 8},                    // bottom middle
        {{150, 0}, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::CameraRegionFor(c.shot), c.state) << c.shot.x << ", " << c.shot.y;
}

TEST(CameraRegion, EachStateMovesThePlayFieldTowardItsEdge) {
    struct Case {
        signed char state;
        engine::Vec2 target;
    };
    const Case cases[] = {
        {0, {480, 270}}, {1, {480, 270}}, {2, {480, 40}},  {3, {160, 40}},  {4, {800, 40}},
        {5, {160, 270}}, {6, {160, 500}}, {7, {800, 500}}, {8, {480, 500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::CameraFieldTarget(c.state, 320, 230), c.target) << int(c.state);
}

}  // namespace
