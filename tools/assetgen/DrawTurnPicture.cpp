// The browser page's picture for a phone held upright: the phone turning onto its side, and the
// words asking for it, in the colours of the main menu's sky.
#include <cmath>

#include "art/PagePictures.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Paint.h"

namespace assetgen {
namespace {

constexpr Rgb kSkyTop{0.03, 0.02, 0.12};
constexpr Rgb kSkyBottom{0.1, 0.04, 0.22};
constexpr Rgb kGoldTop{1.0, 0.92, 0.5};
constexpr Rgb kGoldBottom{1.0, 0.66, 0.16};
constexpr Rgb kPhoneBody{0.16, 0.45, 0.9};
constexpr Rgb kScreen{0.02, 0.05, 0.16};

// A phone of the given size centred on (cx, cy), turned by `turn` radians, with a planet and a
// target on its screen, as the game looks on it.
void Phone(cairo_t* cr, double cx, double cy, double w, double h, double turn, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_push_group(cr);
    GlossyPlate(cr, -w / 2, -h / 2, w, h, w * 0.14, kPhoneBody);
    const double inset = w * 0.08;
    RoundedRectPath(cr, -w / 2 + inset, -h / 2 + inset * 1.6, w - 2 * inset, h - inset * 3.4, w * 0.05);
    SetColor(cr, kScreen);
    cairo_fill(cr);
    // The game's field, drawn for a screen on its side: it lies across the phone.
    Sphere(cr, 0, h * 0.1, w * 0.2, {0.95, 0.5, 0.2});
    Sphere(cr, -w * 0.12, -h * 0.22, w * 0.07, {0.85, 0.18, 0.2});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// A quarter-circle arrow around (cx, cy), turning clockwise from the top to the right.
void TurnArrow(cairo_t* cr, double cx, double cy, double r) {
    const double start = -kPi * 0.85, end = -kPi * 0.2, width = r * 0.14;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_arc(cr, cx, cy, r, start, end);
    SetColor(cr, kGoldBottom);
    cairo_stroke(cr);
    const double tipX = cx + r * std::cos(end), tipY = cy + r * std::sin(end);  // the head's base
    const double along = end + kPi / 2;  // the arc's direction at its end
    const double length = width * 2.4, halfWidth = width * 1.3;
    cairo_move_to(cr, tipX + length * std::cos(along), tipY + length * std::sin(along));
    cairo_line_to(cr, tipX + halfWidth * std::cos(end), tipY + halfWidth * std::sin(end));
    cairo_line_to(cr, tipX - halfWidth * std::cos(end), tipY - halfWidth * std::sin(end));
    cairo_close_path(cr);
    SetColor(cr, kGoldTop);
    cairo_fill(cr);
}

void DrawTurnPicture(const Output& out) {
    const art::Sheet& sheet = art::kSheetTurnPhone;
    Canvas canvas(out, sheet);
    cairo_t* cr = canvas.cr();
    const double w = sheet.width, h = sheet.height;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, kSkyTop.r, kSkyTop.g, kSkyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, kSkyBottom.r, kSkyBottom.g, kSkyBottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    Nebula(cr, w, h, {0.45, 0.2, 0.85}, {0.1, 0.4, 0.9}, 18, 0x7a12, 0.25);
    StarField(cr, w, h, 160, 0x7a13, 1.6);

    const double cx = w / 2, cy = h * 0.42, phoneW = w * 0.3, phoneH = phoneW * 1.9;
    Glow(cr, cx, cy, phoneH * 0.75, {0.35, 0.55, 1.0}, 0.35);
    Phone(cr, cx, cy, phoneW, phoneH, 0, 0.35);           // where it is: upright, faded
    Phone(cr, cx, cy, phoneW, phoneH, kPi / 2, 1.0);      // where it goes: on its side
    TurnArrow(cr, cx, cy, phoneH * 0.62);
    Label(cr, "TURN YOUR PHONE", cx, h * 0.76, w * 0.1, w * 0.86, kGoldTop, kGoldBottom);
    PlainText(cr, "to play sideways", cx, h * 0.83, w * 0.05, {0.82, 0.9, 1.0});
    WritePlainPng(canvas.surface(), out.dir / sheet.files[0]);
}

}  // namespace

void AddTurnPicture(JobList& jobs) { jobs.push_back({art::kSheetTurnPhone.files[0], DrawTurnPicture}); }

}  // namespace assetgen
