#pragma once

// A physics file that reaches up into the play scene: the layer check must refuse it.
#include "play/Scene.h"
