#pragma once

#include <cstddef>

#include "art/GuideRegions.h"
#include "engine/base/Geometry.h"

// How the two ends of a teleporter pair show they belong together: both wear a ring of the
// pair's colour, and once a level has more pairs than colours, the pairs past them also carry a
// mark (art::kTwinMark's shapes), so no two pairs of a level look alike.
namespace play {

inline constexpr engine::Color3B kTwinColours[] = {
    {255, 150, 40},   // orange
    {255, 240, 60},   // yellow
    {110, 255, 90},   // green
    {255, 80, 230},   // magenta
    {255, 70, 70},    // red
    {255, 255, 255},  // white
};
inline constexpr std::size_t kTwinColourCount = std::size(kTwinColours);

struct TwinLook {
    engine::Color3B colour;
    int mark;  // a frame of art::kTwinMark, or -1 for none

    constexpr bool operator==(const TwinLook&) const = default;
};

// The look of the level's pair `pair` (0 for its first teleporter).
constexpr TwinLook TwinLookOf(std::size_t pair) {
    const int round = static_cast<int>(pair / kTwinColourCount);
    return {kTwinColours[pair % kTwinColourCount], round == 0 ? -1 : (round - 1) % art::kTwinMarkCount};
}

// Pairs a level can have before two would look alike.
inline constexpr std::size_t kDistinctTwinLooks = kTwinColourCount * (1 + art::kTwinMarkCount);

}  // namespace play
