// The generator's own check of what it wrote: every picture set against the manifest.
#include <cstring>
#include <memory>
#include <string>

#include "art/ArtRegions.h"
#include "engine/render/PictureSet.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"

namespace assetgen {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Whether any pixel of the rectangle (design units) is not fully transparent.
bool ShowsSomething(cairo_surface_t* s, const engine::Rect& r, int scale) {
    // Rows are stepped by cairo's stride, which may be longer than the visible pixels. Nothing
    // here checks bounds, so the rectangle must have passed Inside first.
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Fractions are dropped before scaling: an origin of 10.5 at scale 2 starts at pixel 20, not
    // 21.
    const int x0 = int(r.origin.x) * scale, y0 = int(r.origin.y) * scale;
    const int x1 = x0 + int(r.size.width) * scale, y1 = y0 + int(r.size.height) * scale;
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        for (int x = x0; x < x1; ++x)
            if (row[x] >> 24) return true;  // cairo's ARGB32: alpha in the top byte
    }
    // A rectangle with no area also ends here and counts as blank.
    return false;
}

// Touching the far edge is allowed: x 90 and width 10 at scale 2 reach 200, which fits a picture
// 200 pixels wide.
bool Inside(cairo_surface_t* s, const engine::Rect& r, int scale) {
    return r.origin.x >= 0 && r.origin.y >= 0 &&
           (r.origin.x + r.size.width) * float(scale) <= float(cairo_image_surface_get_width(s)) &&
           (r.origin.y + r.size.height) * float(scale) <= float(cairo_image_surface_get_height(s));
}

// Checks one picture of a set; `rects` are its frames in design units. Adds what is wrong.
template <typename Frames>
void CheckPicture(const std::filesystem::path& file, int width, int height, int scale, Frames&& frames,
                  std::string* problems) {
    // Starts empty and takes over the surface once it is read, so every return below releases it.
    Surface s(nullptr, &cairo_surface_destroy);
    try {
        s.reset(ReadScrambledPng(file));
    } catch (const std::exception& e) {
        *problems += std::string(e.what()) + "\n";
        // An unreadable picture costs one line in the report, and the caller goes on with the
        // next.
        return;
    }
    const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    if (w != width * scale || h != height * scale) {
        *problems += file.string() + " is " + std::to_string(w) + " x " + std::to_string(h) + ", not " +
                     std::to_string(width * scale) + " x " + std::to_string(height * scale) + "\n";
        // With the wrong size the frames would be measured against the wrong picture, so they are
        // not looked at.
        return;
    }
    // The caller's `frames` walks its own rectangles and hands each to this callback, which lets
    // sheets and digit atlases share the checks.
    frames([&](const engine::Rect& r, const std::string& what) {
        if (!Inside(s.get(), r, scale)) *problems += file.string() + ": " + what + " lies outside the picture\n";
        else if (!ShowsSomething(s.get(), r, scale)) *problems += file.string() + ": " + what + " is blank\n";
    });
}

}  // namespace

// Goes through each scale's folder, first the sheets and then the digit atlases, collecting
// problems instead of stopping at the first.
std::string CheckPictureSets(const std::filesystem::path& dir) {
    std::string problems;
    for (int scale : engine::kPictureSetScales) {
        const std::filesystem::path setDir = dir / engine::PictureSetFolder(scale);
        for (const art::Sheet* sheet : art::kAllSheets)
            for (int f = 0; f < sheet->fileCount; ++f)
                CheckPicture(setDir / sheet->files[f], sheet->width, sheet->height, scale, [&](auto&& check) {
                    // Regions are matched by the sheet's address, not its contents, and each file
                    // of a sheet is held to the same regions.
                    for (const art::Region* r : art::kAllRegions)
                        if (r->sheet == sheet)
                            for (int i = 0; i < r->frames; ++i) check(art::FrameRect(*r, i), r->purpose);
                }, &problems);
        for (const art::DigitAtlas* a : art::kAllDigitAtlases)
            CheckPicture(setDir / a->file, a->cellWidth * a->cellCount, a->cellHeight, scale, [&](auto&& check) {
                // Only characters listed in `printed` are checked, so a cell meant to stay empty,
                // like the space DrawTextFont skips, would be reported as blank if listed.
                for (const char* c = a->printed; *c; ++c) {
                    // With a `startChar` of '0', '7' is cell 7 and starts at 7 times the cell
                    // width. A character below `startChar` gives a negative x, which Inside
                    // rejects.
                    const int cell = *c - a->startChar;
                    check(engine::Rect(float(cell * a->cellWidth), 0, float(a->cellWidth), float(a->cellHeight)),
                          std::string("the cell of '") + *c + "'");
                }
            }, &problems);
    }
    return problems;
}

}  // namespace assetgen
