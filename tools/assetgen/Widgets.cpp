/*
 * Draws the composite pieces of the picture atlases with cairo, on top of shared primitives such
 * as GlossyDisc, Sphere and Label. The two region-based buttons go through InRect; the other
 * pieces draw at the context's current origin, so the caller sets the transform first. Larger
 * pieces build on smaller ones: AimHint starts from TipPlate and ChapterCard from GlassPanel.
 * Painting order matters throughout, as later shapes cover the joints of earlier ones. Most sizes
 * scale with the width and height given, but AimHint and ChapterCard also use fixed pixel
 * positions.
 */
#include "tools/assetgen/Widgets.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kPale{0.82, 0.9, 1.0};

// What each chapter's card shows: its planet colour and name, and the plaque under the star count,
// lock and medal. The chapter selects put those pieces low on the card and turned (chapter 1's by
// 16 degrees clockwise, chapter 2's by 20 degrees anticlockwise), so the plaque is drawn where
// they land: centre in the card's pixels from its top-left corner, turn in degrees clockwise.
struct ChapterLook {
    Rgb planet;
    // Colours more than the panel's edge: the nebula, the glow, the ring and the plaque's outline
    // take it too.
    Rgb rim;
    const char* name;
    double plaqueX, plaqueY, plaqueTurn;
};
// Indexed by the chapter counted from 0. The plaque positions are absolute pixels and do not
// follow a change of the card's size.
constexpr ChapterLook kChapterLooks[4] = {{{0.2, 0.5, 0.95}, {0.45, 0.8, 1.0}, "Blue Harbor", 114, 221, 16},
                                          {{0.9, 0.55, 0.2}, {1.0, 0.75, 0.35}, "Desert Rim", 190, 209, -20},
                                          {{0.6, 0.75, 1.0}, {0.75, 0.6, 1.0}, "Frost Belt", 133, 214, 0},
                                          {{0.3, 0.75, 0.35}, {0.55, 0.95, 0.5}, "Green Deep", 153, 210, 0}};
constexpr double kPlaqueWidth = 128;
constexpr double kPlaqueHeight = 74;
}  // namespace

// The radius is half the shorter side, so a region of 100 by 80 gets a centred disc of radius 40
// with 10 pixels free at the left and right.
void ButtonIn(cairo_t* cr, const art::Region& region, Rgb base, Icon icon) {
    InRect(cr, region.rect, [&](double w, double h) { RoundIconButton(cr, w / 2, h / 2, std::min(w, h) / 2, base, icon); });
}

void WordButtonIn(cairo_t* cr, const art::Region& region, Rgb base, const std::string& word) {
    InRect(cr, region.rect, [&](double w, double h) {
        const double r = std::min(w, h) / 2;
        GlossyDisc(cr, w / 2, h / 2, r, base);
        // The text sits slightly below the centre and is given 1.4 radii of width, less than the
        // disc's 2, because the disc narrows above and below its middle.
        Label(cr, word, w / 2, h / 2 + r * 0.04, r * 0.75, r * 1.4, kWhite, kPale);
    });
}

// The medal's metal tells the star count at a glance: bronze for one star, silver for two, gold
// for three.
namespace {
struct Metal {
    Rgb rim, face, line, glow;
};
// Ordered by star count, starting at one star, so StarBadge looks it up with the count minus one.
constexpr Metal kBadgeMetals[3] = {
    {{0.55, 0.28, 0.1}, {0.85, 0.5, 0.25}, {0.4, 0.18, 0.04}, {1.0, 0.6, 0.3}},
    {{0.5, 0.55, 0.65}, {0.82, 0.86, 0.94}, {0.3, 0.34, 0.45}, {0.85, 0.92, 1.0}},
    {{0.85, 0.55, 0.08}, {0.98, 0.72, 0.15}, {0.55, 0.3, 0.02}, {1.0, 0.85, 0.3}},
};
}  // namespace

void StarBadge(cairo_t* cr, double w, double h, int stars) {
    // Counts outside 1 to 3 are pulled into range: 0 gives bronze and 5 gives gold. The choice of
    // places and the loop at the end treat such counts the same way, so metal and stars agree.
    const Metal& metal = kBadgeMetals[std::clamp(stars, 1, 3) - 1];
    // Whichever of width and height is tighter sets the radius. At 100 by 140 that is min(47,
    // 47.6) = 47, and the centre at 49.8 leaves the lower part of the badge to the ribbon tails.
    const double cx = w / 2, r = std::min(w * 0.47, h * 0.34);
    const double cy = r + h * 0.02;
    // Ribbon tails.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * r * 0.15, cy);
        cairo_line_to(cr, cx + side * r * 0.85, cy + r * 0.4);
        cairo_line_to(cr, cx + side * r * 0.7, h * 0.98);
        cairo_line_to(cr, cx + side * r * 0.45, h * 0.9);
        cairo_line_to(cr, cx + side * r * 0.2, h * 0.98);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, side < 0 ? 0.8 : 0.7, 0.12, 0.2);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.3, 0.02, 0.05, 0.8);
        cairo_set_line_width(cr, std::max(1.0, w * 0.015));
        cairo_stroke(cr);
    }
    // Medal with a scalloped rim.
    Glow(cr, cx, cy, r * 1.2, metal.glow, 0.45);
    // With the inner radius at 0.9 of the outer, the 16 points are so shallow that they read as
    // scallops rather than a star.
    StarPath(cr, cx, cy, r, r * 0.9, 16);
    SetColor(cr, metal.rim);
    cairo_fill(cr);
    Sphere(cr, cx, cy, r * 0.82, metal.face);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
    SetColor(cr, metal.line, 0.8);
    cairo_set_line_width(cr, std::max(1.0, r * 0.04));
    cairo_stroke(cr);
    // Stars as large as the face allows, so the count reads on a small badge; the middle one of
    // three stands higher.
    struct Place {
        // Offsets and size are in medal radii, with dy growing downwards.
        double dx, dy, size;
    };
    constexpr Place kOne[] = {{0, 0.02, 0.6}};
    constexpr Place kTwo[] = {{-0.36, 0.04, 0.4}, {0.36, 0.04, 0.4}};
    // The raised middle star comes last, so it is painted over its neighbours where they meet.
    constexpr Place kThree[] = {{-0.48, 0.12, 0.32}, {0.48, 0.12, 0.32}, {0, -0.16, 0.38}};
    const Place* places = stars <= 1 ? kOne : stars == 2 ? kTwo : kThree;
    for (int i = 0; i < std::clamp(stars, 1, 3); ++i)
        ShinyStar(cr, cx + places[i].dx * r, cy + places[i].dy * r, places[i].size * r, true);
}

void Ribbon(cairo_t* cr, double w, double h, Rgb base, const std::string& text, double textSize) {
    const double top = h * 0.18, bottom = h * 0.82, fold = w * 0.08;
    // Folded ends.
    for (int side = 0; side < 2; ++side) {
        // The same outline serves both ends, with dir pointing inwards. For a width of 300 the
        // fold is 24: the left tail runs from 1 to 44.2, its notch reaches 17.8, and the band
        // drawn later starts at 24. The notch therefore stays visible while the tail's inner edge
        // is hidden.
        const double x0 = side == 0 ? 1 : w - 1, dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, x0, top + h * 0.12);
        cairo_line_to(cr, x0 + dir * fold * 1.8, top + h * 0.12);
        cairo_line_to(cr, x0 + dir * fold * 1.8, bottom + h * 0.12);
        cairo_line_to(cr, x0, bottom + h * 0.12);
        cairo_line_to(cr, x0 + dir * fold * 0.7, (top + bottom) / 2 + h * 0.12);
        cairo_close_path(cr);
        SetColor(cr, Darker(base, 0.4));
        cairo_fill(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb hi = Lighter(base, 0.35), lo = Darker(base, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    RoundedRectPath(cr, fold, top, w - 2 * fold, bottom - top, h * 0.08);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern once it is set as source, so ours can be
    // dropped here.
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, std::max(1.0, h * 0.03));
    cairo_stroke(cr);
    // The width allowed for the text is the band without its folds, less a margin of 0.15 h on
    // each side.
    Label(cr, text, w / 2, (top + bottom) / 2, textSize, w - 2 * fold - h * 0.3, kWhite, {1.0, 0.9, 0.55});
}

void TipPlate(cairo_t* cr, double w, double h, const std::string& line1, const std::string& line2) {
    // The half-pixel inset puts the 1-pixel outline on whole pixels, which keeps it sharp. The
    // corner radius is 8, or half the height on plates lower than 16, so that the corners cannot
    // overlap.
    RoundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, std::min(h / 2, 8.0));
    cairo_set_source_rgba(cr, 0.04, 0.06, 0.2, 0.72);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.5, 0.85, 1.0, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Without a first line the plate stays bare, even if a second line was given. AimHint uses
    // this to get an empty plate for its own layout.
    if (line1.empty()) return;
    if (line2.empty()) {
        Label(cr, line1, w / 2, h / 2, h * 0.7, w - 8, kWhite, {1.0, 0.92, 0.6}, Weight::Bold, 1.0);
    } else {
        Label(cr, line1, w / 2, h * 0.31, h * 0.3, w - 8, kWhite, {1.0, 0.92, 0.6}, Weight::Bold, 1.0);
        Label(cr, line2, w / 2, h * 0.7, h * 0.3, w - 8, kWhite, {1.0, 0.92, 0.6}, Weight::Bold, 1.0);
    }
}

// Text and picture sit at fixed pixels, and the red ball reaches x = 163 and y = 109, so the plate
// must be larger than that.
void AimHint(cairo_t* cr, double w, double h, const std::string& firstLine) {
    TipPlate(cr, w, h);
    Label(cr, firstLine, w / 2, 22, 17, w - 14, kWhite, {1.0, 0.92, 0.6}, Weight::Bold, 1.0);
    Label(cr, "to aim,", w / 2, 44, 17, w - 14, kWhite, {1.0, 0.92, 0.6}, Weight::Bold, 1.0);
    Label(cr, "release to fire!", w / 2, 66, 17, w - 14, kWhite, {1.0, 0.92, 0.6}, Weight::Bold, 1.0);
    // A dashed shot path curving round a little planet.
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 22, 108);
    // Halfway along, the curve is at about (85, 81.5), clear of the planet whose top is at y = 93.
    // It ends at the edge of the red ball.
    cairo_curve_to(cr, 60, 70, 110, 78, 150, 100);
    cairo_set_source_rgba(cr, 0.6, 0.95, 1.0, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The dash pattern stays in the context, so it is cleared here or later strokes would be
    // dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    Sphere(cr, 88, 102, 9, {0.2, 0.5, 0.9});
    Sphere(cr, 156, 102, 7, {0.95, 0.15, 0.15});
}

void PointerArrow(cairo_t* cr, double w, double h, const std::string& word) {
    // The head's length follows the height, so the width must exceed 0.95 h for a shaft to remain.
    // At 120 by 40 the head takes 38, the shaft ends at x = 82 and the word is centred at 42.
    const double head = h * 0.95;
    cairo_move_to(cr, 1, h * 0.22);
    cairo_line_to(cr, w - head, h * 0.22);
    cairo_line_to(cr, w - head, 1);
    cairo_line_to(cr, w - 1, h / 2);
    cairo_line_to(cr, w - head, h - 1);
    cairo_line_to(cr, w - head, h * 0.78);
    cairo_line_to(cr, 1, h * 0.78);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.6, 0.05);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 0.4, 0.15, 0, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    PlainText(cr, word, (w - head) / 2 + 1, h / 2, h * 0.42, {0.3, 0.1, 0.0}, Weight::Bold);
}

void Padlock(cairo_t* cr, double w, double h) {
    const double bodyTop = h * 0.45;
    // Starts a fresh subpath so that no line is drawn from a leftover point to the arc. With y
    // growing downwards, the angles from pi to 2 pi give the upper half of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2, bodyTop, w * 0.3, kPi, 2 * kPi);
    cairo_set_source_rgb(cr, 0.75, 0.78, 0.85);
    cairo_set_line_width(cr, w * 0.13);
    cairo_stroke(cr);
    // The body starts a little above the shackle's ends and is painted after it, which hides the
    // open ends.
    GlossyPlate(cr, w * 0.08, bodyTop - h * 0.02, w * 0.84, h * 0.56, w * 0.12, {0.95, 0.65, 0.12});
    cairo_arc(cr, w / 2, bodyTop + h * 0.2, w * 0.09, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.25, 0.12, 0.02);
    cairo_fill(cr);
    cairo_rectangle(cr, w / 2 - w * 0.04, bodyTop + h * 0.2, w * 0.08, h * 0.14);
    cairo_fill(cr);
}

void GlassPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb rim) {
    // A soft shadow from six faint layers, offset 3 pixels down. All six overlap near the panel
    // and add up to about 26% black, while only the widest reaches the rim. It extends 6 pixels
    // sideways, 3 above and 9 below the panel.
    for (int i = 6; i >= 1; --i) {
        RoundedRectPath(cr, x - i, y - i + 3, w + 2 * i, h + 2 * i, radius + i);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
        cairo_fill(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.12, 0.16, 0.42, 0.96);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.05, 0.18, 0.96);
    RoundedRectPath(cr, x, y, w, h, radius);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, rim, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The inner highlight line has a radius 4 smaller than the panel's, so the radius passed in
    // should be above 4.
    RoundedRectPath(cr, x + 5, y + 5, w - 10, h - 10, radius - 4);
    SetColor(cr, Lighter(rim, 0.5), 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void CornerButton(cairo_t* cr, double w, double h, Corner corner, Rgb base, Icon icon, const std::string& word) {
    const double r = std::min(w, h) / 2;
    GlossyDisc(cr, w / 2, h / 2, r, base);
    // The visible quarter: towards the upper right for a bottom-left corner, upper left for bottom-right.
    const double qx = corner == Corner::BottomLeft ? w * 0.68 : w * 0.32;
    DrawIcon(cr, icon, qx, h * 0.27, r * 0.42);
    Label(cr, word, qx, h * 0.44, r * 0.17, r * 0.6, kWhite, kPale);
}

void ChapterCard(cairo_t* cr, double w, double h, int chapter) {
    // The chapter is not checked and must be 0 to 3.
    const ChapterLook& look = kChapterLooks[chapter];
    GlassPanel(cr, 6, 6, w - 12, h - 12, 28, look.rim);
    // The clip keeps stars, nebula, glow and planet inside the rounded panel; the matching restore
    // after the ring removes it before the title is drawn.
    cairo_save(cr);
    RoundedRectPath(cr, 6, 6, w - 12, h - 12, 28);
    cairo_clip(cr);
    // Adding the chapter to the seed gives each card its own sky, the same one on each run.
    StarField(cr, w, h, 60, 0xc4a0 + chapter, 1.3);
    Nebula(cr, w, h, look.rim, {0.5, 0.2, 0.8}, 6, 0xc4b0 + chapter, 0.18);
    const double pr = std::min(w, h) * 0.24;
    const double px = w / 2, py = h * 0.47;
    Glow(cr, px, py, pr * 1.5, look.rim, 0.4);
    Sphere(cr, px, py, pr, look.planet);
    // A tilted ring around the planet.
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -0.3);
    // The ring is a unit circle stretched into an ellipse. The transform is restored before the
    // stroke, otherwise the line would be stretched too; the path survives the restore because
    // cairo does not save it with the state.
    cairo_scale(cr, pr * 1.7, pr * 0.42);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, Lighter(look.rim, 0.3), 0.75);
    cairo_set_line_width(cr, pr * 0.12);
    cairo_stroke(cr);
    cairo_restore(cr);
    Label(cr, "CHAPTER " + std::to_string(chapter + 1), w / 2, 34, 28, w - 60, kWhite, {1.0, 0.88, 0.45});
    PlainText(cr, look.name, w / 2, 62, 17, kPale, Weight::Bold);
    cairo_save(cr);
    cairo_translate(cr, look.plaqueX, look.plaqueY);
    // Positive angles turn clockwise here because y grows downwards. The plaque is drawn around
    // the origin, so it turns about its own centre.
    cairo_rotate(cr, look.plaqueTurn * kPi / 180);
    RoundedRectPath(cr, -kPlaqueWidth / 2, -kPlaqueHeight / 2, kPlaqueWidth, kPlaqueHeight, 16);
    cairo_set_source_rgba(cr, 0, 0, 0.08, 0.6);
    cairo_fill_preserve(cr);
    SetColor(cr, look.rim, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
