// contact-sheet.png: every picture file with each region outlined and labelled with its purpose
// and rectangle, for reviewing the art. The game never loads it, so it is a plain PNG.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/ArtRegions.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Paint.h"

namespace assetgen {
namespace {

// Stacks the first picture of each sheet and every digit atlas into one tall picture, with
// outlines and labels drawn over them. Entries turns the art tables into titles and rectangles;
// WriteContactSheet then loads all the pictures to add up the height, since the canvas needs its
// size up front, and draws them in the same order. Both passes scale through ScaleFor, so the
// measured and drawn heights agree. The picture files must already be in the directory.
constexpr double kSheetWidth = 1240;
constexpr double kMargin = 20;
constexpr double kHeader = 34;

struct Entry {
    std::string file;
    std::string title;
    // Rectangles are in the picture's own pixels and are scaled only when drawn. An empty label
    // means a fainter outline with no text.
    std::vector<std::pair<engine::Rect, std::string>> boxes;  // rectangle, label
};

std::string RectText(const engine::Rect& r) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (const art::Sheet* sheet : art::kAllSheets) {
        Entry e{sheet->files[0], std::string(sheet->files[0]) + "  " + std::to_string(sheet->width) + " x " +
                                     std::to_string(sheet->height) + "  " + sheet->purpose,
                {}};
        if (sheet->fileCount > 1) e.title += "  (one of " + std::to_string(sheet->fileCount) + " files)";
        for (const art::Region* r : art::kAllRegions) {
            // Regions are matched by the sheet's address, so one pointing at a copy of a sheet
            // would be left out.
            if (r->sheet != sheet) continue;
            // Only frame 0 carries the label. A region with 3 frames gives three boxes: one
            // labelled with its purpose, rectangle and "x3", and two blank.
            for (int i = 0; i < r->frames; ++i)
                e.boxes.push_back({art::FrameRect(*r, i), i == 0 ? std::string(r->purpose) + " " + RectText(r->rect) +
                                                                    (r->frames > 1 ? " x" + std::to_string(r->frames) : "")
                                                              : std::string()});
        }
        entries.push_back(e);
    }
    for (const art::DigitAtlas* a : art::kAllDigitAtlases) {
        Entry e{a->file, std::string(a->file) + "  cells " + std::to_string(a->cellWidth) + " x " +
                             std::to_string(a->cellHeight) + " from '" + a->startChar + "'  " + a->purpose,
                {}};
        // Cells stand in one row from the left edge: with cells 20 wide, cell 3 starts at x 60.
        for (int i = 0; i < a->cellCount; ++i)
            e.boxes.push_back({{static_cast<float>(i * a->cellWidth), 0, static_cast<float>(a->cellWidth),
                                static_cast<float>(a->cellHeight)},
                               std::string(1, art::CellChar(*a, i))});
        entries.push_back(e);
    }
    return entries;
}

// Enlarges at most twice and shrinks what is wider than the 1200 between the margins: a width of
// 300 gives 2, 960 gives 1.25 and 2400 gives 0.5.
double ScaleFor(cairo_surface_t* s) {
    const double w = cairo_image_surface_get_width(s);
    return std::min(2.0, (kSheetWidth - 2 * kMargin) / w);
}

}  // namespace

void WriteContactSheet(const std::filesystem::path& dir) {
    std::vector<Entry> entries = Entries();
    // Runs parallel to entries. The surfaces are kept from the measuring pass and each is
    // destroyed once it is drawn.
    std::vector<cairo_surface_t*> pictures;
    double height = kMargin;
    for (const Entry& e : entries) {
        pictures.push_back(ReadScrambledPng(dir / e.file));
        height += kHeader + cairo_image_surface_get_height(pictures.back()) * ScaleFor(pictures.back()) + kMargin;
    }
    Canvas canvas(Output{dir}, static_cast<int>(kSheetWidth), static_cast<int>(height));
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.2);
    cairo_paint(cr);
    double y = kMargin;
    for (size_t i = 0; i < entries.size(); ++i) {
        cairo_surface_t* pic = pictures[i];
        const double scale = ScaleFor(pic);
        const double w = cairo_image_surface_get_width(pic) * scale, h = cairo_image_surface_get_height(pic) * scale;
        TextAt(cr, entries[i].title, kMargin, y + 22, 16, {1, 1, 1}, Weight::Bold);
        y += kHeader;
        // A checkerboard shows transparency.
        for (double cy = 0; cy < h; cy += 16)
            for (double cx = 0; cx < w; cx += 16) {
                const bool dark = (static_cast<int>(cx / 16) + static_cast<int>(cy / 16)) % 2;
                cairo_rectangle(cr, kMargin + cx, y + cy, std::min(16.0, w - cx), std::min(16.0, h - cy));
                cairo_set_source_rgb(cr, dark ? 0.3 : 0.36, dark ? 0.3 : 0.36, dark ? 0.34 : 0.4);
                cairo_fill(cr);
            }
        // The scale is undone before the outlines, so lines stay one pixel wide and labels the
        // same size whatever the picture's scale.
        cairo_save(cr);
        cairo_translate(cr, kMargin, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, pic, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        for (const auto& [rect, label] : entries[i].boxes) {
            // The half-pixel shift centres the line on a row of pixels when the scaled edges are
            // whole, and taking 1 off the size keeps it inside the region.
            cairo_rectangle(cr, kMargin + rect.origin.x * scale + 0.5, y + rect.origin.y * scale + 0.5,
                            rect.size.width * scale - 1, rect.size.height * scale - 1);
            cairo_set_source_rgba(cr, 1.0, 0.3, 0.6, label.empty() ? 0.45 : 0.9);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            if (label.empty()) continue;
            const double lx = kMargin + rect.origin.x * scale + 2, ly = y + rect.origin.y * scale + 10;
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 9);
            cairo_move_to(cr, lx, ly);
            // The text becomes a path so that it can be stroked dark and then filled light, which
            // keeps it readable over any art. The stroke must preserve the path for the fill.
            cairo_text_path(cr, label.c_str());
            cairo_set_source_rgba(cr, 0, 0, 0, 0.9);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke_preserve(cr);
            cairo_set_source_rgb(cr, 1, 1, 0.7);
            cairo_fill(cr);
        }
        // Must advance by the same header, height and margin as the measuring loop.
        y += h + kMargin;
        cairo_surface_destroy(pic);
    }
    WritePlainPng(canvas.surface(), dir / "contact-sheet.png");
}

}  // namespace assetgen
