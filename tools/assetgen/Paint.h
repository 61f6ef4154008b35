#pragma once

#include <cairo.h>

#include <cstdint>
#include <numbers>
#include <string>

#include "engine/base/Geometry.h"

// Drawing helpers shared by every picture of the generator. Coordinates are cairo's: pixels,
// y down, as the art manifest gives rectangles.
namespace assetgen {

// Every drawing and sound of the generator measures its angles with this one constant.
inline constexpr double kPi = std::numbers::pi;

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // towards white
Rgb Darker(Rgb c, double t);   // towards black
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Small deterministic generator: the same seed gives the same picture on every run and machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
    std::uint32_t Next();
    double Uniform(double lo, double hi);  // [lo, hi)
private:
    std::uint64_t state_;
};

// Runs `draw` with the origin at the rectangle's top-left corner and drawing clipped to it, so
// no region ever paints into its neighbours.
template <typename F>
void InRect(cairo_t* cr, const engine::Rect& r, F&& draw) {
    cairo_save(cr);
    cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_clip(cr);
    cairo_translate(cr, r.origin.x, r.origin.y);
    draw(r.size.width, r.size.height);
    cairo_restore(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

// Soft radial light: colour at the centre fading to transparent at radius.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
// Shaded sphere lit from the upper left.
void Sphere(cairo_t* cr, double cx, double cy, double r, Rgb base);
// Soft drop shadow of a circle.
void CircleShadow(cairo_t* cr, double cx, double cy, double r);

// A round glossy button face filling a circle (rim, gradient body, highlight on top).
void GlossyDisc(cairo_t* cr, double cx, double cy, double r, Rgb base);
// A rounded glossy plate.
void GlossyPlate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base);
// A gold or silver star with shading; `lit` false draws it dim and hollow-looking.
void ShinyStar(cairo_t* cr, double cx, double cy, double r, bool lit);
// A gold coin.
void Coin(cairo_t* cr, double cx, double cy, double rx, double ry);

enum class Weight { Normal, Bold };
// Text centred on (cx, cy), shrunk to fit `maxWidth`, filled with a vertical gradient from `top`
// to `bottom`, with a dark outline and a soft shadow. `size` is the font size in pixels.
void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
           Rgb top, Rgb bottom, Weight weight = Weight::Bold, double outline = 0.0);
// Plain filled text centred on (cx, cy), no effects.
void PlainText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb c,
               Weight weight = Weight::Normal, double alpha = 1.0);
// The ink extents of text at a font size, as the functions above would draw it.
cairo_text_extents_t MeasureText(cairo_t* cr, const std::string& text, double size, Weight weight = Weight::Normal);
// Left-aligned text with its baseline at y; returns the advance.
double TextAt(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb c,
              Weight weight = Weight::Normal);

// A field of small stars inside (0, 0, w, h).
void StarField(cairo_t* cr, double w, double h, int count, std::uint64_t seed, double maxRadius = 1.4);
// Nebula clouds: many soft glows of the two colours.
void Nebula(cairo_t* cr, double w, double h, Rgb a, Rgb b, int puffs, std::uint64_t seed, double alpha);

}  // namespace assetgen
