#pragma once

#include "physics/OrbitingBody.h"

// Targets (species 5, which score when hit) and protected ships (species 6, which cost points).
class ScoredBody : public OrbitingBody {
public:
    using OrbitingBody::OrbitingBody;
};
