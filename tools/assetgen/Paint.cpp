/*
 * Provides the shared drawing pieces for the pictures: shapes, shaded bodies, text and random
 * skies. The path functions only add to the current path, while the painting ones set their own
 * source and fill, so they expect an empty path and replace the caller's source. Shaded bodies are
 * layered from back to front, typically shadow, rim, body and gloss. Random skies take their
 * numbers from an Rng seeded by the caller, so adding or reordering a draw changes what follows
 * it.
 */
#include "tools/assetgen/Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
// If this font is not installed cairo quietly uses another, which changes text widths and the
// pictures.
const char* kFontFamily = "DejaVu Sans";

void SelectFont(cairo_t* cr, double size, Weight weight) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           weight == Weight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Font size at which `text` fits `maxWidth`, and the extents at that size.
double FitFont(cairo_t* cr, const std::string& text, double size, double maxWidth, Weight weight,
               cairo_text_extents_t& ext) {
    // The text is measured at the wished size and, if too wide, scaled by the ratio: an advance of
    // 250 at size 20 with a limit of 200 gives size 16. It is then measured again, since callers
    // place the text by these extents.
    SelectFont(cr, size, weight);
    cairo_text_extents(cr, text.c_str(), &ext);
    // A limit of zero or less means the text may be as wide as it likes.
    if (maxWidth > 0 && ext.x_advance > maxWidth) {
        size *= maxWidth / ext.x_advance;
        SelectFont(cr, size, weight);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    return size;
}
}  // namespace

// Blends each channel in a straight line: t = 0 gives a and t = 1 gives b. Nothing is clamped, so
// t should stay within 0 to 1.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// Moves each channel towards 1 by the share t: 0.2 with t = 0.25 becomes 0.4.
Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }
void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

std::uint32_t Rng::Next() {
    // PCG-style step: fixed arithmetic, so pictures never depend on the standard library.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The output is mixed from the already advanced state. Its top five bits choose a rotation of
    // 0 to 31, applied to the 32 bits in x.
    const auto x = static_cast<std::uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
    const auto rot = static_cast<std::uint32_t>(state_ >> 59u);
    // Masking with 31 turns a shift of 32 into 0 when rot is 0, because shifting a 32-bit value by
    // 32 is undefined. The result is then simply x.
    return (x >> rot) | (x << ((32u - rot) & 31u));
}

// Dividing by 2 to the power 32 gives a fraction from 0 to just below 1. Each call uses up exactly
// one Next.
double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side, or the corner arcs would run into each other.
    // A 40 x 20 box asked for 18 gets 10 and so has half-round ends.
    radius = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the one before with a straight line, so the four corners, taken
    // clockwise from the top right, draw the sides as well.
    cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // The first corner points straight up, as y grows downwards, and turn is added in radians.
        // Five points make ten corners 36 degrees apart, with even ones on the outer radius and
        // odd ones on the inner.
        const double a = -kPi / 2 + turn + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Opacity falls quickly and then tails off: alpha 0.8 becomes 0.36 at 35 percent of the radius and
// 0 at the edge. Since the rim is fully transparent, the circle being filled shows no border.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Sphere(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    // The light spot lies up and to the left, about 0.53 r from the centre. Its small circle stays
    // inside the outer one, which the gradient needs to cover the whole disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
    const Rgb hi = Lighter(base, 0.45), mid = base, lo = Darker(base, 0.75);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void CircleShadow(cairo_t* cr, double cx, double cy, double r) {
    // The shadow sits 0.08 r lower than the shape that casts it. It keeps full strength out to 0.8
    // r and fades to nothing at r.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy + r * 0.08, r * 0.8, cx, cy + r * 0.08, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy + r * 0.08, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The coloured parts are smaller than r, leaving room for the shadow: for r = 50 the rim reaches
// 45 and the body 39.6. The rim goes from light to dark downwards, which makes the edge look
// raised.
void GlossyDisc(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    CircleShadow(cr, cx, cy, r);
    const double face = r * 0.9;
    // Rim.
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, cy - face, 0, cy + face);
    const Rgb rimTop = Lighter(base, 0.7), rimBottom = Darker(base, 0.6);
    cairo_pattern_add_color_stop_rgb(rim, 0, rimTop.r, rimTop.g, rimTop.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, rimBottom.r, rimBottom.g, rimBottom.b);
    cairo_set_source(cr, rim);
    cairo_arc(cr, cx, cy, face, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    // Body.
    const double body = face * 0.88;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - body * 0.3, body * 0.1, cx, cy, body * 1.05);
    const Rgb hi = Lighter(base, 0.25), lo = Darker(base, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, body, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Gloss over the upper half.
    cairo_save(cr);
    // The gloss is a unit circle squeezed into an ellipse. It covers the body from 0.9 above the
    // centre to 0.06 below it, in units of the body's radius.
    cairo_translate(cr, cx, cy - body * 0.42);
    cairo_scale(cr, body * 0.78, body * 0.48);
    // The gradient is set while the scale is active, so its range of -1 to 1 matches the ellipse's
    // height.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -1, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.03);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void GlossyPlate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base) {
    // Shadow.
    for (int i = 3; i >= 1; --i) {
        // Three faint plates, 5, 4 and 3 pixels lower than the face, build a soft edge. Where all
        // three overlap the darkness is about 0.32, and the lowest one ends 3 pixels below y + h.
        RoundedRectPath(cr, x + 1, y + 2 + i, w - 2, h - 2, radius);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
        cairo_fill(cr);
    }
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + h);
    const Rgb rimTop = Lighter(base, 0.6), rimBottom = Darker(base, 0.6);
    cairo_pattern_add_color_stop_rgb(rim, 0, rimTop.r, rimTop.g, rimTop.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, rimBottom.r, rimBottom.g, rimBottom.b);
    // The visible plate is 3 pixels shorter than h, which lets the shadow show under it.
    RoundedRectPath(cr, x, y, w, h - 3, radius);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    // The rim's width is 5 percent of the shorter side but at least 2 pixels: a 100 x 60 plate
    // gets 3.
    const double inset = std::max(2.0, std::min(w, h) * 0.05);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + inset, 0, y + h - inset);
    const Rgb hi = Lighter(base, 0.2), lo = Darker(base, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    // Taking the inset off the radius too keeps the inner corners parallel to the outer ones.
    RoundedRectPath(cr, x + inset, y + inset, w - 2 * inset, h - 3 - 2 * inset, radius - inset);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + inset, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.04);
    // The shine lies a little further in than the body and covers only the upper part, fading
    // downwards.
    RoundedRectPath(cr, x + inset * 1.6, y + inset * 1.4, w - 3.2 * inset, h * 0.42, radius - inset);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void ShinyStar(cairo_t* cr, double cx, double cy, double r, bool lit) {
    // Outline plate.
    StarPath(cr, cx, cy + r * 0.05, r, r * 0.48, 5);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.12, lit ? 0.85 : 0.7);
    cairo_fill(cr);
    // The coloured star is smaller than the dark plate behind it, and the difference shows as its
    // outline.
    const double inner = r * 0.84;
    cairo_pattern_t* p = cairo_pattern_create_linear(cx, cy - inner, cx, cy + inner);
    if (lit) {
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.6);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.8, 0.15);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.45, 0.05);
    } else {
        // An unlit star keeps the same shape in dull blue-grey, so lit and unlit ones can stand in
        // one row.
        cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.45, 0.6);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.22, 0.33);
    }
    StarPath(cr, cx, cy, inner, inner * 0.48, 5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Gloss on the upper arms.
    StarPath(cr, cx, cy - inner * 0.12, inner * 0.6, inner * 0.3, 5);
    cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.35 : 0.12);
    cairo_fill(cr);
}

void Coin(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    // The coin is drawn as a unit circle, so the numbers below are fractions of rx and ry, the
    // ring's line width included. Neither radius may be zero: cairo would put the context into an
    // error state that stops later drawing.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.55, 0.33, 0.02);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -1, 0, 1);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.78, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.5, 0.02);
    cairo_arc(cr, 0, 0, 0.86, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, 0, 0, 0.58, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.7, 0.42, 0.02, 0.7);
    cairo_set_line_width(cr, 0.09);
    cairo_stroke(cr);
    StarPath(cr, 0, 0.02, 0.4, 0.18, 5);
    cairo_set_source_rgba(cr, 1, 1, 0.85, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth, Rgb top,
           Rgb bottom, Weight weight, double outline) {
    cairo_text_extents_t ext;
    size = FitFont(cr, text, size, maxWidth, weight, ext);
    // An outline of zero or less asks for the automatic one, 12 percent of the size after fitting
    // and at least one pixel.
    if (outline <= 0) outline = std::max(1.0, size * 0.12);
    // The ink is centred, not the advance box. y_bearing is the top of the ink relative to the
    // baseline, normally negative: with -15 and a height of 20 the baseline is cy + 5 and the ink
    // spans cy - 10 to cy + 10.
    const double baseline = cy - ext.y_bearing - ext.height / 2;
    const double left = cx - ext.width / 2 - ext.x_bearing;
    // Shadow.
    cairo_move_to(cr, left + size * 0.04, baseline + size * 0.07);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking and filling the same letters makes the shadow as wide as the outlined text above
    // it.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Outline and gradient fill.
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgba(cr, 0.06, 0.04, 0.16, 0.95);
    // The line is doubled because the fill covers its inner half, which leaves `outline` pixels
    // visible outside the letters.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    // The gradient runs from the top of the ink to the baseline, and parts hanging below it keep
    // the bottom colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseline + ext.y_bearing, 0, baseline);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Centres the ink as Label does, but has no width limit and no outline, so the caller must choose
// a size that fits.
void PlainText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb c, Weight weight,
               double alpha) {
    cairo_text_extents_t ext;
    SelectFont(cr, size, weight);
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.y_bearing - ext.height / 2);
    SetColor(cr, c, alpha);
    cairo_show_text(cr, text.c_str());
}

// Measuring also leaves this font and size selected on the context.
cairo_text_extents_t MeasureText(cairo_t* cr, const std::string& text, double size, Weight weight) {
    cairo_text_extents_t ext;
    SelectFont(cr, size, weight);
    cairo_text_extents(cr, text.c_str(), &ext);
    return ext;
}

// x is the text's starting point and y its baseline, not its middle. The returned advance tells
// the caller where further text on the line can begin.
double TextAt(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb c, Weight weight) {
    cairo_text_extents_t ext;
    SelectFont(cr, size, weight);
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, x, y);
    SetColor(cr, c);
    cairo_show_text(cr, text.c_str());
    return ext.x_advance;
}

void StarField(cairo_t* cr, double w, double h, int count, std::uint64_t seed, double maxRadius) {
    // Each star takes five numbers in a fixed order, so raising count keeps the earlier stars and
    // adds new ones after them.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Uniform(0, w), y = rng.Uniform(0, h);
        const double r = rng.Uniform(0.3, maxRadius);
        const double a = rng.Uniform(0.35, 1.0);
        const Rgb tint = Mix({0.75, 0.85, 1.0}, {1.0, 0.9, 0.75}, rng.Uniform(0, 1));
        // Only the largest stars get a halo. With maxRadius 1.1 the threshold is 0.88, which about
        // 27 stars in 100 exceed.
        if (r > maxRadius * 0.8) Glow(cr, x, y, r * 4, tint, a * 0.35);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColor(cr, tint, a);
        cairo_fill(cr);
    }
}

void Nebula(cairo_t* cr, double w, double h, Rgb a, Rgb b, int puffs, std::uint64_t seed, double alpha) {
    Rng rng(seed);
    for (int i = 0; i < puffs; ++i) {
        // Centres may lie up to a tenth outside the picture, so clouds run over its edges instead
        // of stopping short of them.
        const double x = rng.Uniform(-0.1, 1.1) * w, y = rng.Uniform(-0.1, 1.1) * h;
        // Sizes follow the longer side: a 1000 x 600 picture gets puffs with radii from 80 to 300.
        const double r = rng.Uniform(0.08, 0.3) * std::max(w, h);
        Glow(cr, x, y, r, Mix(a, b, rng.Uniform(0, 1)), alpha * rng.Uniform(0.4, 1.0));
    }
}

}  // namespace assetgen
