#pragma once

// A play file may include physics: this one is fine.
#include "physics/ReachesUp.h"
