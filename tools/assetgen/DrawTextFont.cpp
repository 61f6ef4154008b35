// The text font: one cell per character on a common baseline, in a fixed-width face so that the
// cells of a label sit as evenly as the letters of a word.
#include <string>

#include "art/DigitAtlases.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Paint.h"

namespace assetgen {
namespace {

constexpr const char* kFace = "DejaVu Sans Mono";
constexpr double kFontSize = 25;
constexpr double kBaseline = 22;  // from the cell's top
constexpr double kOutline = 1.6;
constexpr Rgb kTop{1.0, 1.0, 1.0};
constexpr Rgb kBottom{0.74, 0.86, 1.0};

std::string GlyphText(char c) { return c == art::kDegreeSign ? "\u00b0" : std::string(1, c); }

void DrawGlyph(cairo_t* cr, const std::string& glyph, double w) {
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kFontSize);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, glyph.c_str(), &ext);
    const double left = (w - ext.x_advance) / 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow, then the dark outline and the game's pale gradient.
    cairo_move_to(cr, left + 1, kBaseline + 1.5);
    cairo_text_path(cr, glyph.c_str());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_set_line_width(cr, kOutline * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, left, kBaseline);
    cairo_text_path(cr, glyph.c_str());
    cairo_set_source_rgba(cr, 0.06, 0.04, 0.16, 0.95);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, kBaseline - kFontSize * 0.75, 0, kBaseline);
    cairo_pattern_add_color_stop_rgb(p, 0, kTop.r, kTop.g, kTop.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kBottom.r, kBottom.g, kBottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawTextFont(const Output& out) {
    const art::DigitAtlas& a = art::kTextFont;
    Canvas canvas(out, a.cellWidth * a.cellCount, a.cellHeight);
    for (int i = 0; i < a.cellCount; ++i) {
        const char c = art::CellChar(a, i);
        if (c == ' ') continue;
        const engine::Rect cell(static_cast<float>(i * a.cellWidth), 0, static_cast<float>(a.cellWidth),
                                static_cast<float>(a.cellHeight));
        InRect(canvas.cr(), cell, [&](double w, double) { DrawGlyph(canvas.cr(), GlyphText(c), w); });
    }
    canvas.WriteScrambled(a.file);
}

}  // namespace

void AddTextFontPicture(JobList& jobs) { jobs.push_back({art::kTextFont.file, DrawTextFont}); }

}  // namespace assetgen
