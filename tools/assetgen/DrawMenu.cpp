// The menu atlas "1U.png": main menu buttons, chapter and level select buttons and their marks.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/ArtRegions.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Widgets.h"

namespace assetgen {
namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kPale{0.82, 0.9, 1.0};

void StartButton(cairo_t* cr) {
    InRect(cr, art::kMenuStartButton.rect, [&](double w, double h) {
        Glow(cr, w / 2, h / 2, w / 2, {0.4, 1.0, 0.5}, 0.5);
        GlossyDisc(cr, w / 2, h / 2, w / 2 - 6, kGreen);
        DrawIcon(cr, Icon::Play, w / 2 + 4, h * 0.42, w * 0.36);
        Label(cr, "PLAY", w / 2, h * 0.72, 30, w * 0.5, kWhite, kPale);
    });
}

void SoundOffMark(cairo_t* cr) {
    InRect(cr, art::kMenuSoundOffMark.rect, [&](double w, double h) {
        const double cx = w / 2, cy = h / 2, r = w / 2 - 3;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
            cairo_move_to(cr, cx - r * 0.7, cy - r * 0.7);
            cairo_line_to(cr, cx + r * 0.7, cy + r * 0.7);
            if (pass == 0)
                cairo_set_source_rgba(cr, 0.2, 0, 0, 0.8);
            else
                cairo_set_source_rgb(cr, 0.95, 0.15, 0.15);
            cairo_set_line_width(cr, pass == 0 ? 6.5 : 4);
            cairo_stroke(cr);
        }
    });
}

// A pointed leaf from (0, 0) along +x, `length` long.
void LeafPath(cairo_t* cr, double length) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.32, length * 0.75, -length * 0.28, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.28, length * 0.3, length * 0.32, 0, 0);
    cairo_close_path(cr);
}

// The medal of a chapter with all its stars: the gold three-star badge in a golden laurel.
void Medal(cairo_t* cr) {
    InRect(cr, art::kChapterMedal.rect, [&](double w, double h) {
        const double cx = w / 2, cy = h * 0.42, r = 52;
        for (int side = -1; side <= 1; side += 2) {
            // The branch rises from below the badge round its side.
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r, kPi / 2 - 0.25, kPi / 2 + 2.3);
            if (side > 0) {
                cairo_new_path(cr);
                cairo_arc_negative(cr, cx, cy, r, kPi / 2 + 0.25, kPi / 2 - 2.3);
            }
            cairo_set_source_rgb(cr, 0.6, 0.38, 0.05);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            for (int i = 0; i < 7; ++i) {
                const double a = kPi / 2 - side * (0.35 + i * 0.3);
                for (int outward = 0; outward < 2; ++outward) {
                    cairo_save(cr);
                    cairo_translate(cr, cx + r * std::cos(a), cy + r * std::sin(a));
                    // Leaves point along the branch, upwards, one to each side of the stem.
                    cairo_rotate(cr, a - side * kPi / 2 + (outward ? 0.55 : -0.55) * side);
                    LeafPath(cr, 17 - i * 0.8);
                    cairo_restore(cr);
                    cairo_set_source_rgb(cr, outward ? 0.98 : 0.88, outward ? 0.8 : 0.66, 0.2);
                    cairo_fill_preserve(cr);
                    cairo_set_source_rgba(cr, 0.45, 0.26, 0.02, 0.9);
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                }
            }
        }
        cairo_save(cr);
        cairo_translate(cr, cx - 45, 2);
        StarBadge(cr, 90, 112, 3);
        cairo_restore(cr);
    });
}

// The level select centres a button's star marks and its numbers about 38 pixels from the left
// edge, so the plate is centred there too.
constexpr double kLevelPlateLeft = 4.5;
constexpr double kLevelPlateRight = 71.5;

void LevelButton(cairo_t* cr) {
    InRect(cr, art::kLevelButton.rect, [&](double, double h) {
        const double w = kLevelPlateRight - kLevelPlateLeft;
        GlossyPlate(cr, kLevelPlateLeft, 3, w, h - 4, 14, {0.3, 0.35, 0.85});
        RoundedRectPath(cr, kLevelPlateLeft + 6, h - 26, w - 12, 18, 8);  // tray for the three star marks
        cairo_set_source_rgba(cr, 0, 0, 0.1, 0.35);
        cairo_fill(cr);
    });
}

// Where a level digit's ink may lie in its 23 x 30 cell. A closed level's lock (34 x 45) sits over
// its number, but a two-digit number is wider than the lock: the tens cell starts 5 pixels left
// of it and the units cell ends 1.7 pixels right of it, and the cells rise 0.75 pixels above it.
// Glyphs kept inside this box, a pixel clear of those edges, are hidden completely; the glyphs
// are narrowed to fit rather than shrunk, so the number stays tall on the button.
constexpr double kDigitInkLeft = 6.5;
constexpr double kDigitInkRight = 20;
constexpr double kDigitInkTop = 2.5;
constexpr double kDigitInkBottom = 29;

void LevelDigit(cairo_t* cr, int digit) {
    const std::string text = std::to_string(digit);
    constexpr double kOutline = 1.2;
    const double size = (kDigitInkBottom - kDigitInkTop) * 1.05;
    // Every digit is narrowed as much as the widest, so the numbers look even.
    const cairo_text_extents_t ext = MeasureText(cr, "0", size, Weight::Bold);
    // The label's outline and drop shadow reach beyond the glyph; they are narrowed with it.
    const double inkW = ext.width + 2 * kOutline + size * 0.04, inkH = ext.height + 2 * kOutline + size * 0.07;
    const double squeeze = std::min(1.0, (kDigitInkRight - kDigitInkLeft) / inkW);
    const double fit = std::min(1.0, (kDigitInkBottom - kDigitInkTop) / inkH);
    cairo_save(cr);
    cairo_translate(cr, (kDigitInkLeft + kDigitInkRight - size * 0.04 * squeeze) / 2,
                    (kDigitInkTop + kDigitInkBottom - size * 0.07) / 2);
    cairo_scale(cr, squeeze * fit, fit);
    Label(cr, text, 0, 0, size, 1000, kWhite, kPale, Weight::Bold, kOutline / fit);
    cairo_restore(cr);
}

// A closed level: an opaque plate, slightly sunk into the button, covering the number it sits on.
void LevelLock(cairo_t* cr) {
    InRect(cr, art::kLevelLock.rect, [&](double w, double h) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.13, 0.42);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.23, 0.6);
        RoundedRectPath(cr, 0, 0, w, h, 3);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // A dark upper and a light lower edge make the plate look set into the button.
        cairo_rectangle(cr, 2, 0, w - 4, 2);
        cairo_set_source_rgba(cr, 0.03, 0.03, 0.15, 0.8);
        cairo_fill(cr);
        cairo_rectangle(cr, 2, h - 2, w - 4, 2);
        cairo_set_source_rgba(cr, 0.6, 0.68, 1.0, 0.7);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, w * 0.1, h * 0.1);
        Padlock(cr, w * 0.8, h * 0.8);
        cairo_restore(cr);
    });
}

void DrawMenuAtlas(const Output& out) {
    Canvas canvas(out, art::kSheetMenuAtlas);
    cairo_t* cr = canvas.cr();
    ButtonIn(cr, art::kMenuHelpButton, kPurple, Icon::Help);
    ButtonIn(cr, art::kMenuRankButton, kGold, Icon::Trophy);
    StartButton(cr);
    ButtonIn(cr, art::kMenuSoundButton, kBlue, Icon::Speaker);
    SoundOffMark(cr);
    ButtonIn(cr, art::kMenuMoreButton, kTeal, Icon::More);
    InRect(cr, art::kMenuBackButton.rect,
           [&](double w, double h) { CornerButton(cr, w, h, Corner::BottomLeft, kOrange, Icon::Back, "BACK"); });
    InRect(cr, art::kChapterMoveButton.rect,
           [&](double w, double h) { CornerButton(cr, w, h, Corner::BottomRight, kBlue, Icon::Forward, "NEXT"); });
    InRect(cr, art::kChapterPageDot.rect, [&](double w, double h) {
        Sphere(cr, w / 2, h / 2, w / 2 - 1.5, {0.35, 0.4, 0.6});
    });
    InRect(cr, art::kChapterCurrentDot.rect, [&](double w, double h) {
        Glow(cr, w / 2, h / 2, w / 2, {1.0, 0.9, 0.4}, 0.8);
        Sphere(cr, w / 2, h / 2, w / 2 - 2.5, {1.0, 0.85, 0.3});
    });
    for (int c = 0; c < 3; ++c)
        InRect(cr, art::kChapterButton[c].rect, [&](double w, double h) { ChapterCard(cr, w, h, c); });
    Medal(cr);
    InRect(cr, art::kChapterLock.rect, [&](double w, double h) { Padlock(cr, w, h); });
    LevelLock(cr);
    InRect(cr, art::kChapterStarIcon.rect, [&](double w, double h) { ShinyStar(cr, w / 2, h / 2, w / 2 - 0.5, true); });
    LevelButton(cr);
    for (int d = 0; d < art::kLevelNumberDigits.frames; ++d)
        InRect(cr, art::FrameRect(art::kLevelNumberDigits, d), [&](double, double) { LevelDigit(cr, d); });
    InRect(cr, art::kLevelStarEmpty.rect, [&](double w, double h) { ShinyStar(cr, w / 2, h / 2, w / 2, false); });
    InRect(cr, art::kLevelStarFull.rect, [&](double w, double h) { ShinyStar(cr, w / 2, h / 2, w / 2, true); });
    for (int s = 0; s < 3; ++s)
        InRect(cr, art::kLevelBadge[s].rect, [&](double w, double h) { StarBadge(cr, w, h, s + 1); });
    canvas.WriteScrambled(art::kFileMenuAtlas);
}

}  // namespace

void AddMenuPictures(JobList& jobs) { jobs.push_back({art::kFileMenuAtlas, DrawMenuAtlas}); }

}  // namespace assetgen
