// The number fonts: one row of glyph cells per file, in the order the labels index them.
#include <string>

#include "art/ArtRegions.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Paint.h"

namespace assetgen {
namespace {

// Ties one digit atlas to the two label colours its glyphs are drawn with. The pointer isn't
// owned; the table below fills it with the addresses of atlas constants.
struct FontLook {
    const art::DigitAtlas* atlas;
    Rgb top, bottom;
};

const FontLook kLooks[] = {
    {&art::kCoinDigits, {1.0, 0.96, 0.65}, {1.0, 0.62, 0.08}},
    {&art::kScoreDigits, {1.0, 1.0, 1.0}, {0.65, 0.88, 1.0}},
    {&art::kLossDigits, {1.0, 0.65, 0.62}, {0.92, 0.1, 0.12}},
    {&art::kGainDigits, {0.78, 1.0, 0.62}, {0.12, 0.8, 0.22}},
    {&art::kLevelDigits, {1.0, 1.0, 1.0}, {0.78, 0.84, 1.0}},
    {&art::kStarCountDigits, {1.0, 1.0, 0.8}, {1.0, 0.78, 0.18}},
    {&art::kShopCoinDigits, {1.0, 0.96, 0.65}, {1.0, 0.62, 0.08}},
};

// Returns a string because the minus sign takes more than one byte in UTF-8 and can't travel as a
// char. A slash becomes a minus just in atlases that set slashIsMinus.
std::string GlyphText(const art::DigitAtlas& a, char c) {
    if (c == '-' || (c == '/' && a.slashIsMinus)) return "\u2212";  // the true minus sign
    return std::string(1, c);
}

void DrawFont(const FontLook& look, const Output& out) {
    const art::DigitAtlas& a = *look.atlas;
    Canvas canvas(out, a.cellWidth * a.cellCount, a.cellHeight);
    for (int i = 0; i < a.cellCount; ++i) {
        const engine::Rect cell(static_cast<float>(i * a.cellWidth), 0, static_cast<float>(a.cellWidth),
                                static_cast<float>(a.cellHeight));
        // Glyphs are limited to 0.9 of the cell's width, so wide ones leave a gap to their
        // neighbours.
        InRect(canvas.cr(), cell, [&](double w, double h) {
            Label(canvas.cr(), GlyphText(a, art::CellChar(a, i)), w / 2, h / 2, h * 0.92, w * 0.9, look.top,
                  look.bottom, Weight::Bold, h * 0.06);
        });
    }
    canvas.WriteScrambled(a.file);
}

}  // namespace

void AddDigitPictures(JobList& jobs) {
    // The lambda keeps a reference to the table entry, which works because kLooks is static.
    // Looping by value would leave it dangling.
    for (const FontLook& look : kLooks)
        jobs.push_back({look.atlas->file, [&look](const Output& out) { DrawFont(look, out); }});
}

}  // namespace assetgen
