#pragma once

#include <string>

#include "art/Region.h"
#include "tools/assetgen/Icons.h"

// Pieces that several atlases share: buttons, badges, plates, ribbons.
namespace assetgen {

// A round icon button filling its region.
void ButtonIn(cairo_t* cr, const art::Region& region, Rgb base, Icon icon);
// A round button with a short word instead of an icon.
void WordButtonIn(cairo_t* cr, const art::Region& region, Rgb base, const std::string& word);
// A medal on ribbons carrying `stars` (1..3) gold stars, its metal bronze, silver or gold by the
// count, upright in (0, 0, w, h).
void StarBadge(cairo_t* cr, double w, double h, int stars);
// A ribbon banner with a title across it, filling (0, 0, w, h).
void Ribbon(cairo_t* cr, double w, double h, Rgb base, const std::string& text, double textSize);
// A dark translucent plate with up to two lines of white text, filling (0, 0, w, h).
void TipPlate(cairo_t* cr, double w, double h, const std::string& line1 = "", const std::string& line2 = "");
// The first level's hint: `firstLine` ("Touch and drag"), "to aim,", "release to fire!" on a tip
// plate over a dashed shot curving round a little planet, filling (0, 0, w, h).
void AimHint(cairo_t* cr, double w, double h, const std::string& firstLine);
// A yellow arrow pointing right with a word on it, filling (0, 0, w, h).
void PointerArrow(cairo_t* cr, double w, double h, const std::string& word);
// A padlock, upright in (0, 0, w, h).
void Padlock(cairo_t* cr, double w, double h);
// A dark glass panel with a glowing rim.
void GlassPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb rim);
// A corner button: the game centres it on a screen corner, so only the quarter of the disc that
// faces the screen shows; the icon and word are placed in that quarter.
enum class Corner { BottomLeft, BottomRight };
void CornerButton(cairo_t* cr, double w, double h, Corner corner, Rgb base, Icon icon, const std::string& word);

// A chapter card (chapter 0..3): title on top, the chapter's planet, a plaque below where the
// game shows the star count, lock or medal.
void ChapterCard(cairo_t* cr, double w, double h, int chapter);

}  // namespace assetgen
