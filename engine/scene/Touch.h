#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// One finger on the screen, in design units (origin bottom-left).
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

}  // namespace engine
