#pragma once

#include <cairo.h>

// Level objects drawn elsewhere too (menus, the shop, story pictures), so they look the same.
namespace assetgen {

// A cannon 0..3 at rest in a 163 x 100 frame scaled into (0, 0, w, h).
void CannonAtRest(cairo_t* cr, double w, double h, int tag);
// An intact planet of a chapter's colours (kind 0..2 as the three planet sizes' colours).
void PlanetPicture(cairo_t* cr, double cx, double cy, double r, int chapter, int kind);
// The rock of the weapon, centred, `scale` 1 = its 60-pixel picture.
void RockPicture(cairo_t* cr, double cx, double cy, double scale);

}  // namespace assetgen
