// The chapters' object atlases (planets, black holes, teleporters, targets, ships, rocks, the
// shot, marks) and the four cannons.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "art/ArtRegions.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/ObjectArt.h"
#include "tools/assetgen/Paint.h"

namespace assetgen {
namespace {


// Each chapter has its own planet colours: ocean, desert, ice, jungle.
struct PlanetColors {
    // The base colour fills the disc, band tints the latitude stripes, the outer glow and the rim
    // light, and spot colours the storms.
    Rgb base, band, spot;
};
// Indexed by chapter, then by planet size, the same size index that picks the region in the atlas.
constexpr PlanetColors kChapterPlanets[4][3] = {
    {{{0.16, 0.42, 0.85}, {0.3, 0.7, 0.95}, {0.25, 0.7, 0.35}},
     {{0.2, 0.6, 0.7}, {0.55, 0.85, 0.85}, {0.9, 0.95, 1.0}},
     {{0.45, 0.35, 0.85}, {0.7, 0.6, 1.0}, {0.95, 0.85, 1.0}}},
    {{{0.85, 0.5, 0.2}, {0.95, 0.72, 0.4}, {0.6, 0.3, 0.12}},
     {{0.75, 0.35, 0.25}, {0.95, 0.6, 0.45}, {0.5, 0.2, 0.15}},
     {{0.8, 0.68, 0.35}, {0.95, 0.88, 0.6}, {0.55, 0.45, 0.2}}},
    {{{0.55, 0.7, 0.95}, {0.85, 0.92, 1.0}, {0.35, 0.45, 0.8}},
     {{0.6, 0.45, 0.85}, {0.85, 0.75, 1.0}, {0.4, 0.28, 0.65}},
     {{0.4, 0.8, 0.85}, {0.8, 0.98, 1.0}, {0.2, 0.5, 0.6}}},
    {{{0.3, 0.7, 0.3}, {0.6, 0.9, 0.45}, {0.15, 0.4, 0.2}},
     {{0.55, 0.75, 0.2}, {0.8, 0.92, 0.45}, {0.3, 0.45, 0.1}},
     {{0.2, 0.6, 0.5}, {0.45, 0.88, 0.7}, {0.1, 0.35, 0.3}}},
};

// Planets spin a quarter of their four-fold pattern per frame, so frame 4 equals frame 0.
constexpr int kSpinFrames = 4;

// Draws each crack as a random walk that starts in the inner half of the disc. The same seed gives
// the same cracks. Walks may leave the planet: starting at 0.5 r, four steps of 0.22 r can reach
// 1.38 r. Callers therefore clip to the shape first.
void Cracks(cairo_t* cr, double cx, double cy, double r, int count, std::uint64_t seed, double glow) {
    Rng rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < count; ++i) {
        double a = rng.Uniform(0, 2 * kPi);
        double d = rng.Uniform(0.0, 0.5) * r;
        double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
        cairo_move_to(cr, x, y);
        const int steps = 4 + static_cast<int>(rng.Uniform(0, 3));
        for (int s = 0; s < steps; ++s) {
            // Turning by at most 0.7 radians, about 40 degrees, per step keeps the line jagged
            // without letting it fold sharply back on itself.
            a += rng.Uniform(-0.7, 0.7);
            const double len = r * rng.Uniform(0.12, 0.22);
            x += len * std::cos(a);
            y += len * std::sin(a);
            cairo_line_to(cr, x, y);
        }
        // The wide orange stroke goes under the thin dark one, so the crack seems to glow at its
        // edges. The path must survive the first stroke for the second to follow it.
        cairo_set_source_rgba(cr, 1.0, 0.55, 0.1, glow * 0.7);
        // The lower limits keep cracks visible on small planets: at r = 10 the widths would be 0.9
        // and 0.35 but become 1.5 and 0.8.
        cairo_set_line_width(cr, std::max(1.5, r * 0.09));
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 0.08, 0.03, 0.02, 0.95);
        cairo_set_line_width(cr, std::max(0.8, r * 0.035));
        cairo_stroke(cr);
    }
}

// A banded planet with storms that turn with `frame`; damage 0 intact, 1 cracked, 2 broken.
void Planet(cairo_t* cr, double cx, double cy, double r, const PlanetColors& c, int frame, int damage,
            std::uint64_t seed) {
    // The glow reaches beyond the disc, so it has to be drawn before the clip below is set.
    Glow(cr, cx, cy, r * 1.12, Lighter(c.band, 0.3), 0.35);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // From here to the matching restore all drawing is cut to the disc. That lets the bands,
    // shading and cracks overshoot, and lets cairo_paint fill just the planet.
    cairo_clip(cr);
    SetColor(cr, damage == 2 ? Darker(c.base, 0.25) : c.base);
    cairo_paint(cr);
    // Bands of latitude.
    Rng rng(seed);
    // The random values depend on the seed alone, not on frame or damage, so a planet keeps its
    // surface through its spin and as it breaks. Adding or reordering calls to rng changes the
    // look of every planet.
    for (int b = 0; b < 5; ++b) {
        const double lat = rng.Uniform(-0.8, 0.8);
        const double thick = rng.Uniform(0.06, 0.16) * r;
        cairo_save(cr);
        cairo_translate(cr, cx, cy + lat * r);
        // Squashing a circle gives an ellipse seen nearly edge on. The restore comes before the
        // stroke, because a stroke under this scale would be squashed too and vary in thickness.
        cairo_scale(cr, 1.0, 0.22);
        cairo_arc(cr, 0, 0, r * 1.2, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_line_width(cr, thick);
        SetColor(cr, b % 2 ? c.band : Mix(c.base, c.band, 0.5), 0.55);
        cairo_stroke(cr);
    }
    // Storms and continents, repeated every quarter turn.
    const double spin = (kPi / 2) * frame / kSpinFrames;
    // Three spots are each repeated at four longitudes 90 degrees apart. A frame turns them by
    // 22.5 degrees, so after four frames each copy stands where its neighbour began and the loop
    // closes without a jump.
    for (int k = 0; k < 3; ++k) {
        const double lon0 = rng.Uniform(0, kPi / 2);
        const double lat = rng.Uniform(-0.9, 0.9);
        const double size = rng.Uniform(0.14, 0.28) * r;
        for (int m = 0; m < 4; ++m) {
            const double lon = lon0 + m * kPi / 2 + spin;
            // The cosine tells how far a spot faces the viewer: 1 in the middle, 0 at the edge,
            // negative behind. At 60 degrees it is 0.5, so the spot is drawn half as wide, at 0.87
            // of the way to the edge for its latitude, with an opacity of 0.75 * 0.75 = 0.56.
            const double depth = std::cos(lon);
            // Skips spots on the far side and at the very edge. It also keeps the scale below
            // above zero; a zero scale would put the cairo context into an error state.
            if (depth <= 0.05) continue;
            const double x = cx + r * std::cos(lat) * std::sin(lon);
            const double y = cy + r * std::sin(lat) * 0.95;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, size * depth, size * 0.6);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColor(cr, c.spot, 0.75 * std::min(1.0, depth * 1.5));
            cairo_fill(cr);
        }
    }
    // Light and the night side.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.05);
    // The highlight sits up and to the left of the centre and fades out at 0.45; from there the
    // shade deepens towards the rim. It is painted over bands and spots, so they darken with the
    // surface.
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(shade, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 0.8, 0, 0, 0.05, 0.35);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0.05, 0.75);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    // Cracks has its own seed, so it doesn't disturb the surface's random values. Both damage
    // states use that same seed, so the broken planet repeats the three paths of the cracked one
    // and adds four more. The frame plays no part, so cracks stay still while the storms move.
    if (damage > 0) Cracks(cr, cx, cy, r, damage == 1 ? 3 : 7, seed * 31 + 7, damage == 1 ? 0.6 : 1.0);
    cairo_restore(cr);
    // Rim light.
    cairo_arc(cr, cx, cy, r - 0.75, 0, 2 * kPi);
    // A stroke 1.5 wide at r - 0.75 covers exactly the outermost 1.5 pixels of the disc. It is
    // drawn after the clip has ended, which leaves its outer edge smooth.
    SetColor(cr, Lighter(c.band, 0.5), 0.4);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The fully damaged planet: a split sphere with its molten core showing.
void PlanetWreck(cairo_t* cr, double cx, double cy, double r, const PlanetColors& c, std::uint64_t seed) {
    Glow(cr, cx, cy, r * 1.1, {1.0, 0.45, 0.1}, 0.55);
    Rng rng(seed);
    const int pieces = 4;
    // Each piece is a wedge of about a quarter circle. Both its edges shift at random by up to 0.2
    // radians, and 0.18 is taken off the end, so gaps differ in width and some wedges may touch.
    for (int i = 0; i < pieces; ++i) {
        const double a0 = i * 2 * kPi / pieces + rng.Uniform(-0.2, 0.2);
        const double a1 = (i + 1) * 2 * kPi / pieces + rng.Uniform(-0.2, 0.2) - 0.18;
        const double mid = (a0 + a1) / 2;
        // The piece moves out by 0.1 r along its middle direction and has a radius of 0.9 r, so
        // its outermost point still lies at r and the wreck keeps the planet's size.
        const double ox = std::cos(mid) * r * 0.1, oy = std::sin(mid) * r * 0.1;
        cairo_save(cr);
        cairo_move_to(cr, cx + ox, cy + oy);
        cairo_arc(cr, cx + ox, cy + oy, r * 0.9, a0, a1);
        cairo_close_path(cr);
        cairo_clip(cr);
        // A whole sphere is drawn and the wedge clip cuts the piece from it, so the shading stays
        // round across the break.
        Sphere(cr, cx + ox, cy + oy, r * 0.9, Darker(c.base, 0.35));
        // Adding i gives each piece cracks of its own.
        Cracks(cr, cx + ox, cy + oy, r * 0.9, 2, seed + i, 0.8);
        cairo_restore(cr);
    }
    // Drawn last and outside the wedge clips, so the core's light spills over the inner tips of
    // the pieces.
    Glow(cr, cx, cy, r * 0.35, {1.0, 0.85, 0.4}, 0.9);
}

void RepellingPlanet(cairo_t* cr, double cx, double cy, int frame) {
    // Over frames 0 to 3 the pulse is 0.5, 1, 0.5 and 0, which makes the glow's strength 0.675,
    // 0.8, 0.675 and 0.55.
    const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * frame / kSpinFrames);
    Glow(cr, cx, cy, 35, {1.0, 0.45, 0.1}, 0.55 + 0.25 * pulse);
    // The radius is fixed in pixels, unlike that of Planet, so the atlas cell has to be large
    // enough for the glow of 35 and the rings outside.
    const double r = 29;
    Sphere(cr, cx, cy, r, {0.95, 0.3, 0.08});
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    // Lava cells drifting with the spin.
    Rng rng(0x5eed);
    const double spin = (kPi / 2) * frame / kSpinFrames;
    // The same four-fold repeat as in Planet lets the lava cells loop over kSpinFrames. The fixed
    // seed puts them at the same starting places in each frame.
    for (int k = 0; k < 6; ++k) {
        const double lon0 = rng.Uniform(0, kPi / 2), lat = rng.Uniform(-1.0, 1.0);
        for (int m = 0; m < 4; ++m) {
            const double lon = lon0 + m * kPi / 2 + spin;
            const double depth = std::cos(lon);
            if (depth <= 0.05) continue;
            const double x = cx + r * std::cos(lat) * std::sin(lon), y = cy + r * std::sin(lat);
            Glow(cr, x, y, r * 0.28 * (0.5 + depth * 0.5), {1.0, 0.9, 0.35}, 0.8 * depth);
        }
    }
    cairo_restore(cr);
    // Heat rings that push outwards.
    for (int i = 0; i < 2; ++i) {
        // Two rings run half a cycle apart. In frame 1 t is 0.25 and 0.75, giving radii 31.25 and
        // 33.75; in frame 3 the two have changed places. The opacity falls to nothing as t nears
        // 1, which hides the jump back to the start.
        const double t = std::fmod(frame / double(kSpinFrames) + i * 0.5, 1.0);
        cairo_arc(cr, cx, cy, r + 1 + t * 5, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1.0, 0.75, 0.3, 0.6 * (1 - t));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void BlackHole(cairo_t* cr, double cx, double cy, int frame) {
    Glow(cr, cx, cy, 25, {0.55, 0.25, 0.9}, 0.6);
    // One frame is a sixteenth of a turn. With four equal arms a quarter turn apart, the picture
    // repeats after four frames.
    const double turn = 2 * kPi * frame / 16.0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 4; ++arm) {
        // Each arm is a chain of 26 dots winding inwards from radius 23 to 11. On the way they
        // grow from 1.2 to 2.8, turn from violet to orange and become more opaque, as if heating
        // up while they fall.
        for (int s = 0; s < 26; ++s) {
            const double t = s / 25.0;
            const double a = turn + arm * kPi / 2 + t * 2.6;
            const double rr = 23 - t * 12;
            const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
            const Rgb col = Mix({0.5, 0.3, 1.0}, {1.0, 0.7, 0.35}, t);
            cairo_arc(cr, x, y, 1.2 + t * 1.6, 0, 2 * kPi);
            SetColor(cr, col, 0.25 + 0.6 * t);
            cairo_fill(cr);
        }
    }
    // Drawn over the arms, so that their inner ends sink into the dark. It is opaque black out to
    // about 9.4 and fades to nothing at 12.5.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 12.5);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 0.02, 0, 0.05, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.02, 0.2, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, 12.5, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The thin bright ring sits where the solid dark ends and marks the hole's edge.
    cairo_arc(cr, cx, cy, 9.5, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1.0, 0.8, 0.55, 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void TeleporterEnd(cairo_t* cr, double cx, double cy, int frame) {
    Glow(cr, cx, cy, 30, {0.2, 0.9, 1.0}, 0.45);
    // Portal swirl inside the ring.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 21);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.95, 1.0, 1.0, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 0.3, 0.6, 1.0, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.35, 0.1, 0.7, 0.5);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, 21, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A frame is one 64th of a full turn, so eight frames make 45 degrees, the distance from one
    // dash to the next.
    const double turn = (2 * kPi / 8) * frame / 8.0;
    for (int i = 0; i < 3; ++i) {
        // The three swirl arcs turn against the dashes and twice as fast. Their radii are 13, 11
        // and 9.
        const double a = -turn * 2 + i * 2 * kPi / 3;
        cairo_arc(cr, cx, cy, 13 - i * 2, a, a + 1.6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The ring, with dashes turning one dash spacing over the eight frames.
    cairo_arc(cr, cx, cy, 24, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.1, 0.35, 0.6);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = turn + i * 2 * kPi / 8;
        // A dash covers 0.45 of the 0.785 radians between starts. Its stroke of 3.5 on a ring 6
        // wide leaves a dark edge of 1.25 on both sides.
        cairo_arc(cr, cx, cy, 24, a, a + 0.45);
        cairo_set_source_rgb(cr, 0.55, 1.0, 1.0);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    // The ring's outer edge lies at 24 + 3 = 27, so this fine line softens it from just outside.
    cairo_arc(cr, cx, cy, 27.2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.7, 0.95, 1.0, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Target(cairo_t* cr, double cx, double cy, int frame) {
    // Brightest in frame 0, where the glow is 0.8, and dimmest in frame 4 at 0.45; frame 8 would
    // equal frame 0.
    const double pulse = 0.5 + 0.5 * std::cos(2 * kPi * frame / 8.0);
    Glow(cr, cx, cy, 30, {1.0, 0.85, 0.2}, 0.45 + 0.35 * pulse);
    // Bullseye.
    const Rgb rings[] = {{0.95, 0.12, 0.15}, {1, 1, 1}, {0.95, 0.12, 0.15}, {1, 0.95, 0.6}};
    const double radii[] = {19, 14.5, 10, 5};
    // Must run from the largest ring to the smallest, since each sphere covers the middle of the
    // one before.
    for (int i = 0; i < 4; ++i) {
        Sphere(cr, cx, cy, radii[i], rings[i]);
    }
    // Four arrowheads pointing in, turning a quarter of their spacing over the loop.
    const double turn = (kPi / 2) * frame / 8.0;
    // Each frame turns the arrowheads by 11.25 degrees, so eight frames move every one to its
    // neighbour's place 90 degrees on and the loop closes.
    for (int i = 0; i < 4; ++i) {
        const double a = turn + i * kPi / 2;
        const double ca = std::cos(a), sa = std::sin(a);
        const double tip = 21, base = 28.5, half = 4.5;
        // The tip is nearer the centre than the base. At angle 0 it lies at (21, 0) with base
        // corners at (28.5, 4.5) and (28.5, -4.5), before the centre is added.
        cairo_move_to(cr, cx + tip * ca, cy + tip * sa);
        cairo_line_to(cr, cx + base * ca - half * sa, cy + base * sa + half * ca);
        cairo_line_to(cr, cx + base * ca + half * sa, cy + base * sa - half * ca);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.15);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.5, 0.2, 0, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // A small gloss spot towards the upper left, over all the rings.
    cairo_arc(cr, cx - 5, cy - 6, 3, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

// A small friendly ship, nose to the right, its engine flickering over four frames.
void ProtectedShip(cairo_t* cr, double h, int frame) {
    // Only the vertical middle follows the cell; the x positions are fixed pixels, from the
    // flame's tip at the left to the nose at 34.
    const double cy = h / 2;
    // The flame is 5, 7.5, 5 and 2.5 long in frames 0 to 3.
    const double flame = 5 + 2.5 * std::sin(frame * kPi / 2);
    cairo_move_to(cr, 8, cy - 3);
    cairo_line_to(cr, 8 - flame, cy);
    cairo_line_to(cr, 8, cy + 3);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.4, 0.85, 1.0, 0.9);
    cairo_fill(cr);
    // Fins.
    cairo_move_to(cr, 12, cy - 3);
    cairo_line_to(cr, 8, cy - 9);
    cairo_line_to(cr, 18, cy - 3);
    cairo_close_path(cr);
    cairo_move_to(cr, 12, cy + 3);
    cairo_line_to(cr, 8, cy + 9);
    cairo_line_to(cr, 18, cy + 3);
    // Both fins are separate closed shapes in a single path, so one fill colours the two.
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.2, 0.75, 0.35);
    cairo_fill(cr);
    // Hull.
    cairo_save(cr);
    // The hull is a unit circle stretched to 26 by 10 pixels. The restore before the gradient is
    // set matters: cairo ties a source to the transform in force at that moment, and the gradient
    // is given in cell pixels.
    cairo_translate(cr, 21, cy);
    cairo_scale(cr, 13, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 5, 0, cy + 5);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.65, 0.8);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    // The cockpit window sits forward of the hull's middle at x 21 and is drawn over it.
    cairo_translate(cr, 26, cy - 0.5);
    cairo_scale(cr, 4.5, 2.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.2, 0.7, 1.0);
    cairo_fill(cr);
    // Navigation light, on in every other frame.
    cairo_arc(cr, 14, cy, 1.4, 0, 2 * kPi);
    if (frame % 2 == 0)
        cairo_set_source_rgb(cr, 0.3, 1.0, 0.4);
    else
        cairo_set_source_rgb(cr, 0.1, 0.35, 0.15);
    cairo_fill(cr);
}

// The rock follows the weapon's collision polygon (metres x 5 = pixels, y up).
void Weapon(cairo_t* cr, double cx, double cy) {
    constexpr double kShape[8][2] = {{-4.6, 4.6}, {-6, -0.8}, {-3, -5},   {-0.4, -6},
                                     {3.6, -3.6}, {6, -0.6},  {2.8, 5.2}, {-0.8, 5.8}};
    auto outline = [&](double scale) {
        for (int i = 0; i < 8; ++i) {
            // The polygon's y axis points up and cairo's points down, hence the minus. The first
            // point, (-4.6, 4.6), ends up 23 pixels left of the centre and 23 above it.
            const double x = cx + kShape[i][0] * 5 * scale, y = cy - kShape[i][1] * 5 * scale;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
    };
    // The outline is stroked at full size, then the body is filled at 0.97. The fill covers just
    // the inner edge of the stroke and leaves a dark rim.
    outline(1.0);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    outline(0.97);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 9, cy - 10, 3, cx, cy, 32);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.72, 0.64, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.45, 0.38, 0.32);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.16, 0.14);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    constexpr double kCraters[4][3] = {{-8, -6, 5}, {7, 4, 6}, {-4, 11, 3.5}, {10, -10, 3}};
    // Each crater is a dark disc with a smaller pale one shifted down and right. The dark crescent
    // left at the upper left matches the body's light, which comes from that side.
    for (const auto& c : kCraters) {
        cairo_arc(cr, cx + c[0], cy + c[1], c[2], 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.15, 0.12, 0.1, 0.55);
        cairo_fill(cr);
        cairo_arc(cr, cx + c[0] + 0.8, cy + c[1] + 0.8, c[2] * 0.75, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.75, 0.68, 0.6, 0.35);
        cairo_fill(cr);
    }
}

void Shot(cairo_t* cr, double w, double h) {
    // The body is centred right of the middle, leaving more room behind it. With a half width of
    // 0.38 w it spans 0.17 w to 0.93 w.
    const double cx = w * 0.55, cy = h / 2;
    Glow(cr, cx, cy, h * 0.55, {0.4, 0.9, 1.0}, 0.7);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w * 0.38, h * 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The gradient runs along the flight direction, from blue at the tail to white at the nose.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - w * 0.4, 0, cx + w * 0.4, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.6, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.85, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 1, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx + w * 0.18, cy - 1.5, 2.2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

// A cannon's glow around its shot: a comet aura, brightest at the head, trailing left.
void ShotDecoration(cairo_t* cr, double w, double h, Rgb c) {
    for (int i = 0; i < 10; ++i) {
        // From head to tail t runs from 0 to 1. The glow moves from 0.72 w to 0.17 w, shrinks from
        // 0.48 h to 0.23 h and fades from 0.4 to 0.05; that last 0.05 keeps the tail's end faintly
        // visible.
        const double t = i / 9.0;
        Glow(cr, w * (0.72 - 0.55 * t), h / 2, h * (0.48 - 0.25 * t), c, 0.35 * (1 - t) + 0.05);
    }
    // A paler core over the first glow makes the head stand out.
    Glow(cr, w * 0.72, h / 2, h * 0.3, Lighter(c, 0.6), 0.6);
}

void HitMark(cairo_t* cr, double cx, double cy) {
    Glow(cr, cx, cy, 28, {1.0, 0.6, 0.2}, 0.35);
    // The fixed seed makes the burst come out the same on every run.
    Rng rng(77);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 12; ++i) {
        // Twelve sparks stand 30 degrees apart, each off by up to 0.15 radians, about 9 degrees.
        // That is less than half the spacing, so neighbours can't cross.
        const double a = i * 2 * kPi / 12 + rng.Uniform(-0.15, 0.15);
        const double r0 = rng.Uniform(6, 10), r1 = rng.Uniform(18, 27);
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        cairo_set_source_rgba(cr, 1.0, 0.85, 0.45, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, 13, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void SwallowedMark(cairo_t* cr, double cx, double cy) {
    Glow(cr, cx, cy, 28, {0.6, 0.3, 1.0}, 0.35);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 3; ++arm) {
        // Each arm is one line of 30 points that winds through 4 radians while closing in from
        // radius 26 to 4. Stroking it as a single path keeps the half-transparent colour even,
        // where overlapping segments would show darker joints.
        for (int s = 0; s < 30; ++s) {
            const double t = s / 29.0;
            const double a = arm * 2 * kPi / 3 + t * 4.0;
            const double r = 26 - t * 22;
            if (s == 0)
                cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_set_source_rgba(cr, 0.8, 0.65, 1.0, 0.85);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
}

// Runs draw once for each frame of a region, inside that frame's cell, and passes the cell's size
// and the frame number.
template <typename F>
void EachFrame(cairo_t* cr, const art::Region& r, F&& draw) {
    for (int i = 0; i < r.frames; ++i) InRect(cr, art::FrameRect(r, i), [&](double w, double h) { draw(w, h, i); });
}

// Draws one chapter's sheet. The chapter picks the planet colours, the seeds and the output file;
// the other objects are drawn the same for each chapter.
void DrawObjectAtlas(int chapter, const Output& out) {
    Canvas canvas(out, art::kSheetObjectAtlas);
    cairo_t* cr = canvas.cr();
    for (int size = 0; size < 3; ++size) {
        const PlanetColors& colors = kChapterPlanets[chapter][size];
        // Gives every planet of the game its own seed: chapter 2, size 1 has 1021. PlanetPicture
        // uses the same formula, so change both together or its planets will no longer match the
        // atlas.
        const std::uint64_t seed = 1000 + chapter * 10 + size;
        // The order must follow the damage values 0 to 2 that Planet expects.
        const art::Region* rows[3] = {&art::kPlanetIntact[size], &art::kPlanetCracked[size], &art::kPlanetBroken[size]};
        for (int damage = 0; damage < 3; ++damage)
            EachFrame(cr, *rows[damage], [&](double w, double h, int f) {
                // A radius of 0.9 of half the cell leaves room for the glow, which reaches 1.12
                // times the radius, or about the cell's edge.
                Planet(cr, w / 2, h / 2, w / 2 * 0.9, colors, f, damage, seed);
            });
        // The wreck is a single picture without a spin.
        InRect(cr, art::kPlanetWreck[size].rect,
               [&](double w, double h) { PlanetWreck(cr, w / 2, h / 2, w / 2 * 0.9, colors, seed); });
    }
    EachFrame(cr, art::kRepellingPlanet, [&](double w, double h, int f) { RepellingPlanet(cr, w / 2, h / 2, f); });
    EachFrame(cr, art::kBlackHole, [&](double w, double h, int f) { BlackHole(cr, w / 2, h / 2, f); });
    EachFrame(cr, art::kTeleporterEnd, [&](double w, double h, int f) { TeleporterEnd(cr, w / 2, h / 2, f); });
    EachFrame(cr, art::kTarget, [&](double w, double h, int f) { Target(cr, w / 2, h / 2, f); });
    EachFrame(cr, art::kProtectedObject, [&](double, double h, int f) { ProtectedShip(cr, h, f); });
    InRect(cr, art::kWeapon.rect, [&](double w, double h) { Weapon(cr, w / 2, h / 2); });
    InRect(cr, art::kShot.rect, [&](double w, double h) { Shot(cr, w, h); });
    const Rgb decoration[3] = {{1.0, 0.75, 0.2}, {0.3, 1.0, 0.85}, {1.0, 0.35, 0.85}};
    for (int i = 0; i < 3; ++i)
        InRect(cr, art::kShotDecoration[i].rect, [&](double w, double h) { ShotDecoration(cr, w, h, decoration[i]); });
    InRect(cr, art::kMarkHit.rect, [&](double w, double h) { HitMark(cr, w / 2, h / 2); });
    InRect(cr, art::kMarkSwallowed.rect, [&](double w, double h) { SwallowedMark(cr, w / 2, h / 2); });
    canvas.WriteScrambled(art::kSheetObjectAtlas.files[chapter]);
}

// Cannon colours by tag: standard steel, gold, ice, crimson.
constexpr Rgb kCannonColors[] = {{0.45, 0.55, 0.7}, {0.9, 0.68, 0.15}, {0.2, 0.75, 0.85}, {0.8, 0.18, 0.25}};
// Stops the build when a cannon is added without a colour here, as its tag would otherwise read
// past the table.
static_assert(std::size(kCannonColors) == art::kCannonCount);

// One cannon frame: the turret on the pivot (the frame's centre, where the game turns it), the
// barrel pointing right. `recoil` moves the barrel back, `charge` lights the muzzle, `flash` is
// the muzzle fire and `smoke` the smoke rings after it (0..1 each).
void CannonFrame(cairo_t* cr, double w, double h, Rgb c, double recoil, double charge, double flash, double smoke) {
    const double px = w / 2, py = h / 2;
    // All that recoils is placed from bx: barrel, muzzle ring, energy line and muzzle effects.
    // Fins and turret are placed from px and stay put. A recoil of 14 moves the muzzle from px +
    // 62 to px + 48.
    const double bx = px - 6 - recoil;
    // Stabiliser fins behind the turret.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, px - 20, py + side * 14);
        cairo_line_to(cr, px - 52, py + side * 40);
        cairo_line_to(cr, px - 40, py + side * 16);
        cairo_close_path(cr);
        SetColor(cr, Darker(c, 0.35));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.05, 0.05, 0.12, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Exhaust glow at the back, brighter while charging.
    Glow(cr, px - 44, py, 12 + 8 * charge, {0.4, 0.8, 1.0}, 0.35 + 0.4 * charge);
    // Barrel.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, py - 13, 0, py + 13);
    const Rgb top = Lighter(c, 0.55), mid = c, bottom = Darker(c, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    RoundedRectPath(cr, bx, py - 12, 62, 24, 5);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.12, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Muzzle ring.
    RoundedRectPath(cr, bx + 56, py - 15, 12, 30, 3);
    // The barrel's gradient is used again, so the pattern can't be destroyed before this. The ring
    // is 30 high while the gradient covers 26; beyond its ends cairo carries on the end colours.
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.12, 0.8);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    // Energy line along the barrel.
    cairo_rectangle(cr, bx + 10, py - 2, 44, 4);
    // Taking the larger of the two keeps the line lit from charging into the shot.
    cairo_set_source_rgba(cr, 0.5, 0.95, 1.0, 0.35 + 0.6 * std::max(charge, flash));
    cairo_fill(cr);
    // Turret and its base.
    Sphere(cr, px - 14, py, 27, Darker(c, 0.15));
    cairo_arc(cr, px - 14, py, 27, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.12, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, px - 14, py, 11, 0, 2 * kPi);
    SetColor(cr, Lighter(c, 0.3));
    cairo_fill(cr);
    // The turret was drawn after the barrel to hide its rear end. Even at a recoil of 14 that end
    // lies at px - 20, well within the turret, which reaches back to px - 41.
    Glow(cr, px - 14, py, 9, {0.5, 0.95, 1.0}, 0.5 + 0.5 * charge);
    const double muzzleX = bx + 68;
    if (charge > 0) Glow(cr, muzzleX - 3, py, 10 + 6 * charge, {0.5, 0.95, 1.0}, 0.8 * charge);
    // The fire shrinks as it fades: at full flash the star's radii are 26 and 9, at 0.1 they are
    // 6.2 and 2.7. The added constants keep it from collapsing to a point.
    if (flash > 0) {
        Glow(cr, muzzleX + 8, py, 30 * flash + 6, {1.0, 0.85, 0.4}, 0.9 * flash);
        StarPath(cr, muzzleX + 6, py, 22 * flash + 4, 7 * flash + 2, 6, 0.3);
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.95 * flash);
        cairo_fill(cr);
    }
    if (smoke > 0) {
        for (int i = 0; i < 3; ++i) {
            // As smoke falls, the rings drift apart and widen while they fade. At 1 they stand 1.8
            // apart with radii 4, 7 and 10; at 0.15 they stand 9.45 apart and each radius is 5.1
            // larger.
            const double x = muzzleX + 4 + i * 9 * (1.2 - smoke), r = 4 + i * 3 + (1 - smoke) * 6;
            cairo_arc(cr, x, py - i * 2, r, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 0.85, 0.88, 0.95, 0.45 * smoke);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

// Makes one cannon's sheet, the resting pose and the firing strip. The tag picks both the colour
// and the output file.
void DrawCannon(int tag, const Output& out) {
    Canvas canvas(out, art::kSheetCannon);
    cairo_t* cr = canvas.cr();
    const Rgb c = kCannonColors[tag];
    InRect(cr, art::kCannonRest.rect, [&](double w, double h) { CannonFrame(cr, w, h, c, 0, 0, 0, 0); });
    // Frame 0 of the firing strip is the cocked frame: barrel pulled back, muzzle charging.
    constexpr double kRecoil[11] = {10, 14, 12, 10, 8, 6, 4.5, 3, 2, 1, 0};
    // These four tables are read side by side by frame number and hold eleven entries, so the
    // strip may not have more frames than that. Frame 1 is the shot: the charge drops to 0 as
    // flash and recoil peak. Smoke peaks in frame 4. In frame 10 all four are 0, which is the
    // resting pose, so the strip ends without a jump.
    constexpr double kCharge[11] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    constexpr double kFlash[11] = {0, 1, 0.8, 0.55, 0.35, 0.2, 0.1, 0, 0, 0, 0};
    constexpr double kSmoke[11] = {0, 0, 0.3, 0.7, 1, 0.85, 0.65, 0.45, 0.3, 0.15, 0};
    for (int i = 0; i < art::kCannonFiring.frames; ++i)
        InRect(cr, art::FrameRect(art::kCannonFiring, i), [&](double w, double h) {
            CannonFrame(cr, w, h, c, kRecoil[i], kCharge[i], kFlash[i], kSmoke[i]);
        });
    canvas.WriteScrambled(art::kSheetCannon.files[tag]);
}

}  // namespace

// Draws the resting cannon into a box of any size for other pictures. CannonFrame works in fixed
// pixels, so it is given its native frame size and the context is scaled instead; a box of other
// proportions stretches the cannon. The tag must be a valid index into kCannonColors.
void CannonAtRest(cairo_t* cr, double w, double h, int tag) {
    cairo_save(cr);
    cairo_scale(cr, w / art::kCannonRest.rect.size.width, h / art::kCannonRest.rect.size.height);
    CannonFrame(cr, art::kCannonRest.rect.size.width, art::kCannonRest.rect.size.height, kCannonColors[tag], 0, 0, 0, 0);
    cairo_restore(cr);
}

// The intact planet in its first frame. Chapter must be 0 to 3 and kind 0 to 2, as both index the
// colour table directly.
void PlanetPicture(cairo_t* cr, double cx, double cy, double r, int chapter, int kind) {
    Planet(cr, cx, cy, r, kChapterPlanets[chapter][kind], 0, 0, 1000 + chapter * 10 + kind);
}

// Weapon has its sizes fixed in pixels, so it is drawn round the origin and scaled there. A scale
// of 1 gives the atlas size, 60 pixels wide.
void RockPicture(cairo_t* cr, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    Weapon(cr, 0, 0);
    cairo_restore(cr);
}

void AddObjectPictures(JobList& jobs) {
    // The lambdas copy the chapter and the tag, because a job can run after its loop has ended.
    // The four chapters match the rows of kChapterPlanets.
    for (int chapter = 0; chapter < 4; ++chapter)
        jobs.push_back({art::kSheetObjectAtlas.files[chapter], [chapter](const Output& out) { DrawObjectAtlas(chapter, out); }});
    for (int tag = 0; tag < 4; ++tag)
        jobs.push_back({art::kSheetCannon.files[tag], [tag](const Output& out) { DrawCannon(tag, out); }});
}

}  // namespace assetgen
