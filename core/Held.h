/*
 * Makes engine::Held usable inside core under the shorter name Held.
 */
#pragma once

#include "engine/base/Held.h"

namespace core {
template <class T> using Held = engine::Held<T>;
}  // namespace core
