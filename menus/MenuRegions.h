#pragma once

#include "art/MenuRegions.h"

// The back button every select screen shares, under the name the shop scene knows it by.
inline constexpr engine::Rect kSelectBackButtonRect = art::kMenuBackButton.rect;
