// The guide atlas "7U.png": the aim hint for a mouse, the guard mark of a friendly ship, the
// teleporter twins' ring and marks (drawn white: the game tints them per pair) and the message
// box's buttons.
#include <string>

#include "art/ArtRegions.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Widgets.h"

namespace assetgen {
namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kPale{0.82, 0.9, 1.0};
constexpr Rgb kInk{0.06, 0.04, 0.16};

// A green shield with a white cross: this ship is a friend, and the level ends with the last one.
void ShipGuardMark(cairo_t* cr, double w, double h) {
    auto shield = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, h - 1 - inset);
        cairo_curve_to(cr, w * 0.1 + inset, h * 0.7, 1 + inset, h * 0.45, 1 + inset, 2 + inset);
        cairo_line_to(cr, w - 1 - inset, 2 + inset);
        cairo_curve_to(cr, w - 1 - inset, h * 0.45, w * 0.9 - inset, h * 0.7, w / 2, h - 1 - inset);
        cairo_close_path(cr);
    };
    shield(0);
    SetColor(cr, kInk, 0.95);
    cairo_fill(cr);
    shield(2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 1.0, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.6, 0.2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, kWhite);
    cairo_rectangle(cr, w / 2 - 2, h * 0.2, 4, h * 0.45);
    cairo_rectangle(cr, w * 0.28, h * 0.36, w * 0.44, 4);
    cairo_fill(cr);
}

void TwinRing(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2 - 3;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Triangle, square, diamond: shapes that read apart even where two colours look alike.
void TwinMark(cairo_t* cr, double w, double h, int shape) {
    const double cx = w / 2, cy = h / 2, r = w / 2 - 2.5;
    cairo_new_path(cr);
    if (shape == 0) {
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r, cy + r * 0.8);
        cairo_line_to(cr, cx - r, cy + r * 0.8);
    } else if (shape == 1) {
        cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6);
    } else {
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r, cy);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r, cy);
    }
    cairo_close_path(cr);
    SetColor(cr, kWhite);
    cairo_fill_preserve(cr);
    SetColor(cr, kInk, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void BoxButton(cairo_t* cr, const art::Region& region, Rgb base, const std::string& word) {
    InRect(cr, region.rect, [&](double w, double h) {
        GlossyPlate(cr, 2, 2, w - 4, h - 4, 16, base);
        Label(cr, word, w / 2, h / 2, h * 0.46, w - 24, kWhite, kPale);
    });
}

void DrawGuideAtlas(const Output& out) {
    Canvas canvas(out, art::kSheetGuideAtlas);
    cairo_t* cr = canvas.cr();
    InRect(cr, art::kHintAimAndFireNoTouch.rect, [&](double w, double h) { AimHint(cr, w, h, "Click and drag"); });
    InRect(cr, art::kShipGuardMark.rect, [&](double w, double h) { ShipGuardMark(cr, w, h); });
    InRect(cr, art::kTwinRing.rect, [&](double w, double h) { TwinRing(cr, w, h); });
    for (int i = 0; i < art::kTwinMark.frames; ++i)
        InRect(cr, art::FrameRect(art::kTwinMark, i), [&](double w, double h) { TwinMark(cr, w, h, i); });
    BoxButton(cr, art::kBoxOkButton, {0.15, 0.55, 0.75}, "OK");
    BoxButton(cr, art::kBoxYesButton, {0.75, 0.3, 0.2}, "YES");
    BoxButton(cr, art::kBoxNoButton, {0.15, 0.55, 0.75}, "NO");
    canvas.WriteScrambled(art::kFileGuideAtlas);
}

}  // namespace

void AddGuidePictures(JobList& jobs) { jobs.push_back({art::kFileGuideAtlas, DrawGuideAtlas}); }

}  // namespace assetgen
