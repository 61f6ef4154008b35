// Full-screen pictures and the backdrop atlases: menu and chapter backgrounds, the rotating
// light, the title, the story pictures, the letterbox bands, "3U.png" and "5U.png".
#include <array>
#include <cmath>
#include <string>

#include "art/ArtRegions.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/ObjectArt.h"
#include "tools/assetgen/Widgets.h"

namespace assetgen {
namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kPale{0.82, 0.9, 1.0};

// Nebula colours of the chapters' skies.
struct Sky {
    Rgb top, bottom, cloudA, cloudB;
};
constexpr Sky kChapterSkies[4] = {
    {{0.01, 0.03, 0.14}, {0.02, 0.09, 0.24}, {0.1, 0.4, 0.95}, {0.2, 0.2, 0.8}},      // deep sea blue
    {{0.1, 0.03, 0.04}, {0.24, 0.1, 0.03}, {0.95, 0.45, 0.1}, {0.7, 0.12, 0.2}},      // dusky amber
    {{0.02, 0.07, 0.12}, {0.08, 0.16, 0.24}, {0.55, 0.85, 1.0}, {0.75, 0.8, 1.0}},    // icy cyan
    {{0.0, 0.07, 0.05}, {0.02, 0.16, 0.1}, {0.15, 0.8, 0.45}, {0.6, 0.85, 0.2}},      // emerald
};
constexpr Sky kMenuSky{{0.03, 0.02, 0.12}, {0.1, 0.04, 0.22}, {0.45, 0.2, 0.85}, {0.1, 0.4, 0.9}};

void SpaceBackground(cairo_t* cr, double w, double h, const Sky& sky, std::uint64_t seed) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, sky.top.r, sky.top.g, sky.top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, sky.bottom.r, sky.bottom.g, sky.bottom.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Nebula(cr, w, h, sky.cloudA, sky.cloudB, 34, seed, 0.3);
    StarField(cr, w, h, static_cast<int>(w * h / 900), seed + 1, 1.6);
}

// What sets each chapter's sky apart, beyond its colours and its distant giant
// (art::kChapterGiants): a band of glowing dust across the sky (a line from (x0, y0) to (x1, y1)).
struct SkyLook {
    double bandX0, bandY0, bandX1, bandY1, bandWidth;
};
constexpr SkyLook kChapterSkyLooks[4] = {
    {-40, 120, 1000, 470, 150},   // Blue Harbor: a calm blue river of stars
    {-40, 520, 1000, 60, 190},    // Desert Rim: warm dust blown across the sky
    {-40, 330, 1000, 210, 90},    // Frost Belt: a thin bright belt of ice
    {200, 580, 760, -40, 220},    // Green Deep: a towering green cloud
};
// The giant shows through the sky as a haze: a play planet stands out far brighter.
constexpr double kGiantOpacity = 0.3;

// Glowing dust along a line, thickest in its middle.
void DustBand(cairo_t* cr, const SkyLook& look, const Sky& sky, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 70; ++i) {
        const double t = rng.Uniform(0, 1);
        const double across = (rng.Uniform(-1, 1) + rng.Uniform(-1, 1)) / 2 * look.bandWidth;
        const double dx = look.bandX1 - look.bandX0, dy = look.bandY1 - look.bandY0;
        const double len = std::hypot(dx, dy);
        const double x = look.bandX0 + dx * t - dy / len * across, y = look.bandY0 + dy * t + dx / len * across;
        const double r = rng.Uniform(0.25, 0.7) * look.bandWidth;
        Glow(cr, x, y, r, Mix(sky.cloudA, sky.cloudB, rng.Uniform(0, 1)), 0.16 * (1 - std::abs(across) / look.bandWidth));
    }
    // Denser stars in the band.
    for (int i = 0; i < 260; ++i) {
        const double t = rng.Uniform(0, 1);
        const double across = (rng.Uniform(-1, 1) + rng.Uniform(-1, 1)) / 2 * look.bandWidth * 0.8;
        const double dx = look.bandX1 - look.bandX0, dy = look.bandY1 - look.bandY0;
        const double len = std::hypot(dx, dy);
        cairo_arc(cr, look.bandX0 + dx * t - dy / len * across, look.bandY0 + dy * t + dx / len * across,
                  rng.Uniform(0.3, 1.1), 0, 2 * kPi);
        SetColor(cr, Lighter(sky.cloudA, 0.7), rng.Uniform(0.3, 0.8));
        cairo_fill(cr);
    }
}

void ChapterBackground(int chapter, const Output& out) {
    Canvas canvas(out, art::kSheetChapterBackground);
    cairo_t* cr = canvas.cr();
    const double w = art::kSheetChapterBackground.width, h = art::kSheetChapterBackground.height;
    const Sky& sky = kChapterSkies[chapter];
    const SkyLook& look = kChapterSkyLooks[chapter];
    SpaceBackground(cr, w, h, sky, 0xb9 + chapter * 17);
    DustBand(cr, look, sky, 0xd0 + chapter);
    // The distant giant, a faint haze so the play stays readable.
    const art::BackdropGiant& giant = art::kChapterGiants[chapter];
    Glow(cr, giant.x, giant.y, giant.radius * 1.35, sky.cloudA, 0.35 * kGiantOpacity);
    cairo_push_group(cr);
    PlanetPicture(cr, giant.x, giant.y, giant.radius, chapter, 1);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, kGiantOpacity);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.05, 0.45);
    cairo_fill(cr);
    StarField(cr, w, h, 60, 0x5a + chapter, 1.9);
    canvas.WriteScrambled(art::kSheetChapterBackground.files[chapter]);
}

// The main menu adds this picture over its planet picture (same depth, added later), so the sky
// is drawn only as stars, nebula glows and a dark vignette at the edges; the middle stays clear.
void MenuBackground(const Output& out) {
    Canvas canvas(out, art::kSheetMenuBackground);
    cairo_t* cr = canvas.cr();
    const double w = art::kSheetMenuBackground.width, h = art::kSheetMenuBackground.height;
    cairo_pattern_t* vignette = cairo_pattern_create_radial(w / 2, h / 2, h * 0.45, w / 2, h / 2, w * 0.62);
    cairo_pattern_add_color_stop_rgba(vignette, 0, kMenuSky.bottom.r, kMenuSky.bottom.g, kMenuSky.bottom.b, 0.0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, kMenuSky.top.r, kMenuSky.top.g, kMenuSky.top.b, 0.9);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    Nebula(cr, w, h, kMenuSky.cloudA, kMenuSky.cloudB, 34, 0x3e, 0.3);
    StarField(cr, w, h, static_cast<int>(w * h / 900), 0x3f, 1.6);
    canvas.WriteScrambled(art::kFileMenuBackground);
}

void Light(const Output& out) {
    Canvas canvas(out, art::kSheetLight);
    cairo_t* cr = canvas.cr();
    const double c = art::kSheetLight.width / 2.0;
    cairo_push_group(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, c, a, a + 2 * kPi / 40);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 0.75, 0.85, 1.0, 0.09);
    cairo_fill(cr);
    Glow(cr, c, c, c * 0.6, {0.8, 0.85, 1.0}, 0.1);
    cairo_pattern_t* rays = cairo_pop_group(cr);
    // Fade the rays out towards the edge.
    cairo_pattern_t* mask = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_set_source(cr, rays);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(rays);
    canvas.WriteScrambled(art::kFileLight);
}

void Title(const Output& out) {
    Canvas canvas(out, art::kSheetMenuTitle);
    cairo_t* cr = canvas.cr();
    const double w = art::kSheetMenuTitle.width, h = art::kSheetMenuTitle.height;
    Glow(cr, w / 2, h * 0.42, w * 0.45, {0.5, 0.4, 1.0}, 0.35);
    // An orbit swooping round the name.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.44);
    cairo_rotate(cr, -0.12);
    cairo_scale(cr, w * 0.46, h * 0.28);
    cairo_arc(cr, 0, 0, 1, 0.2, 2 * kPi - 0.5);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.6, 0.9, 1.0, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Glow(cr, w * 0.93, h * 0.3, 16, {0.7, 0.95, 1.0}, 0.9);
    Label(cr, "MORVA", w / 2, h * 0.42, 120, w * 0.86, {1.0, 0.95, 0.6}, {1.0, 0.5, 0.1}, Weight::Bold, 7);
    InRect(cr, {static_cast<float>(w * 0.18), static_cast<float>(h * 0.7), static_cast<float>(w * 0.64), 56},
           [&](double rw, double rh) { Ribbon(cr, rw, rh, kPurple, "GRAVITY SHOT", rh * 0.42); });
    canvas.WriteScrambled(art::kFileMenuTitle);
}

void StoryText(cairo_t* cr, const std::string& title, const std::array<std::string, 3>& lines,
               const std::string& prompt) {
    GlassPanel(cr, 150, 300, 660, 200, 24, {0.5, 0.85, 1.0});
    Label(cr, title, 480, 335, 34, 600, kWhite, {1.0, 0.85, 0.35});
    for (int i = 0; i < 3; ++i) PlainText(cr, lines[i], 480, 380 + i * 30, 21, kPale, Weight::Bold);
    Label(cr, prompt, 480, 520, 22, 400, kWhite, {0.6, 1.0, 0.7}, Weight::Bold, 2);
}

// The stories end on a prompt the player's device decides: "Tap" where there is touch, "Click"
// where there is a mouse.
void OpeningStory(const Output& out, const char* file, const char* prompt) {
    Canvas canvas(out, art::kSheetOpeningStory);
    cairo_t* cr = canvas.cr();
    SpaceBackground(cr, 960, 540, kChapterSkies[0], 0x0b);
    PlanetPicture(cr, 520, 150, 90, 0, 0);
    // Beacons locked onto the planet, and a friendly ship nearby.
    for (int i = 0; i < 3; ++i) {
        const double a = -2.4 + i * 0.9;
        const double x = 520 + 150 * std::cos(a), y = 150 + 110 * std::sin(a) + 60;
        Glow(cr, x, y, 26, {1.0, 0.3, 0.2}, 0.7);
        Sphere(cr, x, y, 11, {0.95, 0.15, 0.15});
        Sphere(cr, x, y, 5, {1, 1, 0.8});
    }
    cairo_save(cr);
    cairo_translate(cr, 10, 160);
    CannonAtRest(cr, 163, 100, 0);
    cairo_restore(cr);
    StoryText(cr, "THE MORVA SYSTEM",
              {"Strange beacons have locked onto our planets.",
                                     "Fire through gravity, break every beacon",
                                     "and keep the friendly ships safe!"},
              prompt);
    canvas.WriteScrambled(file);
}

void ClosingStory(const Output& out, const char* file, const char* prompt) {
    Canvas canvas(out, art::kSheetClosingStory);
    cairo_t* cr = canvas.cr();
    SpaceBackground(cr, 960, 540, kChapterSkies[2], 0x5e);
    const double orbit[4][3] = {{200, 150, 60}, {420, 110, 45}, {640, 160, 70}, {830, 120, 40}};
    for (int i = 0; i < 4; ++i) {
        Glow(cr, orbit[i][0], orbit[i][1], orbit[i][2] * 1.6, {0.6, 0.8, 1.0}, 0.3);
        PlanetPicture(cr, orbit[i][0], orbit[i][1], orbit[i][2], i, i % 3);
    }
    StoryText(cr, "PEACE AT LAST",
              {"Every beacon is silent, and the planets",
                                     "sleep safely on their orbits.", "Thank you, commander!"},
              prompt);
    canvas.WriteScrambled(file);
}

// Each band's bright rim faces the play area: the top band's lower edge, the bottom band's upper edge.
void Band(cairo_t* cr, double w, double h, bool rimAtBottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, rimAtBottom ? 0 : 1, 0.03, 0.03, 0.08);
    cairo_pattern_add_color_stop_rgb(p, rimAtBottom ? 1 : 0, 0.12, 0.14, 0.28);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    StarField(cr, w, h, 60, rimAtBottom ? 0x70 : 0x71, 1.0);
    const double rimY = rimAtBottom ? h - 4 : 4;
    cairo_rectangle(cr, 0, rimY - 2, w, 4);
    cairo_set_source_rgba(cr, 0.45, 0.85, 1.0, 0.9);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, rimAtBottom ? rimY - 12 : rimY + 2, w, 10);
    cairo_set_source_rgba(cr, 0.45, 0.85, 1.0, 0.15);
    cairo_fill(cr);
}

void Bands(const Output& out) {
    Canvas canvas(out, art::kSheetBorderBands);
    InRect(canvas.cr(), art::kBorderTopBand.rect, [&](double w, double h) { Band(canvas.cr(), w, h, true); });
    InRect(canvas.cr(), art::kBorderBottomBand.rect, [&](double w, double h) { Band(canvas.cr(), w, h, false); });
    canvas.WriteScrambled(art::kFileBorderBands);
}

// A planet rising over the bottom or standing in a picture of the level select. Everything stays
// inside the picture, fading out before its edges, so no straight cut shows on the screen; the
// level select's star count and its buttons' rows are kept clear of small details.
void ChapterPicture(cairo_t* cr, double w, double h, int chapter) {
    switch (chapter) {
        case 0:  // a blue giant's horizon with two moons (the picture's right edge is the screen's)
            Glow(cr, w * 0.6, h * 1.55, w * 0.58, {0.3, 0.6, 1.0}, 0.5);
            PlanetPicture(cr, w * 0.6, h * 1.55, w * 0.51, 0, 0);
            PlanetPicture(cr, w * 0.15, h * 0.3, 18, 0, 1);
            PlanetPicture(cr, w * 0.85, h * 0.22, 12, 0, 2);
            break;
        case 1:  // a desert world with a moon below it, away from the star count above
            Glow(cr, w * 0.55, h * 0.55, w * 0.44, {1.0, 0.6, 0.25}, 0.3);
            PlanetPicture(cr, w * 0.55, h * 0.55, w * 0.36, 1, 0);
            PlanetPicture(cr, w * 0.1, h * 0.72, 20, 1, 2);
            break;
        case 2:  // an ice world in its ring
            PlanetPicture(cr, w / 2, h / 2, h * 0.34, 2, 0);
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            cairo_rotate(cr, 0.25);
            cairo_scale(cr, w * 0.46, h * 0.12);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.8, 0.9, 1.0, 0.7);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        default:  // a green giant's horizon in its own glow
            Glow(cr, w / 2, h, h * 0.95, {0.2, 0.85, 0.5}, 0.4);
            PlanetPicture(cr, w / 2, h * 1.45, w * 0.49, 3, 0);
            RockPicture(cr, w * 0.12, h * 0.3, 0.5);
            break;
    }
}

void BackdropAtlas(const Output& out) {
    Canvas canvas(out, art::kSheetBackdropAtlas);
    cairo_t* cr = canvas.cr();
    InRect(cr, art::kMenuBackdrop.rect, [&](double w, double h) { SpaceBackground(cr, w, h, kMenuSky, 0x2b); });
    // The main menu shows this picture turned a quarter to the left, so it is drawn turned right.
    InRect(cr, art::kMenuPicture.rect, [&](double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, kPi / 2);
        const double uw = h, uh = w;  // the upright picture's size
        cairo_translate(cr, -uw / 2, -uh / 2);
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, uw / 2, uh * 0.62);
            cairo_scale(cr, uw * (0.3 + i * 0.08), uh * (0.1 + i * 0.03));
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.6, 0.85, 1.0, 0.35);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        Glow(cr, uw / 2, uh * 0.62, uw * 0.42, {0.4, 0.5, 1.0}, 0.4);
        PlanetPicture(cr, uw / 2, uh * 0.62, uw * 0.26, 0, 2);
        PlanetPicture(cr, uw * 0.14, uh * 0.55, 24, 1, 0);
        PlanetPicture(cr, uw * 0.86, uh * 0.72, 30, 3, 1);
        PlanetPicture(cr, uw * 0.72, uh * 0.18, 40, 2, 0);
        RockPicture(cr, uw * 0.25, uh * 0.2, 0.6);
    });
    InRect(cr, art::kChapterTitleStrip.rect, [&](double w, double h) { Ribbon(cr, w, h, kBlue, "SELECT CHAPTER", h * 0.55); });
    InRect(cr, art::kLevelTitleStrip.rect, [&](double w, double h) { Ribbon(cr, w, h, kPurple, "SELECT LEVEL", h * 0.55); });
    InRect(cr, art::kBackdropStarIcon.rect, [&](double w, double h) { ShinyStar(cr, w / 2, h / 2, w / 2 - 1, true); });
    for (int c = 0; c < 4; ++c)
        InRect(cr, art::kLevelChapterPicture[c].rect, [&](double w, double h) { ChapterPicture(cr, w, h, c); });
    canvas.WriteScrambled(art::kFileBackdropAtlas);
}

void PageTwoAtlas(const Output& out) {
    Canvas canvas(out, art::kSheetPageTwoAtlas);
    cairo_t* cr = canvas.cr();
    InRect(cr, art::kPageTwoChapterButton.rect, [&](double w, double h) { ChapterCard(cr, w, h, 3); });
    InRect(cr, art::kPageTwoMoveButton.rect,
           [&](double w, double h) { CornerButton(cr, w, h, Corner::BottomLeft, kOrange, Icon::Back, "BACK"); });
    InRect(cr, art::kPageTwoFloating[0].rect, [&](double w, double h) { PlanetPicture(cr, w / 2, h / 2, w * 0.42, 3, 0); });
    InRect(cr, art::kPageTwoFloating[1].rect, [&](double w, double h) { PlanetPicture(cr, w / 2, h / 2, w * 0.42, 2, 1); });
    InRect(cr, art::kPageTwoFloating[2].rect, [&](double w, double h) { RockPicture(cr, w / 2, h / 2, w / 62); });
    canvas.WriteScrambled(art::kFilePageTwoAtlas);
}

}  // namespace

void AddBackdropPictures(JobList& jobs) {
    jobs.push_back({art::kFileBackdropAtlas, BackdropAtlas});
    for (int c = 0; c < 4; ++c)
        jobs.push_back({art::kSheetChapterBackground.files[c], [c](const Output& out) { ChapterBackground(c, out); }});
    jobs.push_back({art::kFileMenuBackground, MenuBackground});
    jobs.push_back({art::kFileOpeningStory,
                    [](const Output& out) { OpeningStory(out, art::kFileOpeningStory, "Tap to begin"); }});
    jobs.push_back({art::kFileOpeningStoryNoTouch,
                    [](const Output& out) { OpeningStory(out, art::kFileOpeningStoryNoTouch, "Click to begin"); }});
    jobs.push_back({art::kFileClosingStory,
                    [](const Output& out) { ClosingStory(out, art::kFileClosingStory, "Tap to continue"); }});
    jobs.push_back({art::kFileClosingStoryNoTouch,
                    [](const Output& out) { ClosingStory(out, art::kFileClosingStoryNoTouch, "Click to continue"); }});
    jobs.push_back({art::kFilePageTwoAtlas, PageTwoAtlas});
    jobs.push_back({art::kFileLight, Light});
    jobs.push_back({art::kFileMenuTitle, Title});
    jobs.push_back({art::kFileBorderBands, Bands});
}

}  // namespace assetgen
