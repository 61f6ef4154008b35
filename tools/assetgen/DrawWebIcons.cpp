// The browser page's own pictures, which the game never loads: the favicon, the touch and
// manifest icons and the share preview, in the folder `web-icons` of the output. Plain PNGs, as
// browsers read them.
#include <cmath>
#include <string>

#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Paint.h"

namespace assetgen {

namespace {

constexpr Rgb kSpaceDeep{0.02, 0.024, 0.06};
constexpr Rgb kSpace{0.11, 0.14, 0.31};
constexpr Rgb kPlanet{0.36, 0.55, 0.95};
constexpr Rgb kShot{1.0, 0.78, 0.3};
constexpr const char* kIconFolder = "web-icons";

// The game in one picture: a shot bending round a planet, in a square of side `s` at (x, y).
void PlanetAndShot(cairo_t* cr, double x, double y, double s) {
    const double cx = x + s * 0.56, cy = y + s * 0.56, r = s * 0.24;
    Glow(cr, cx, cy, r * 1.9, kPlanet, 0.45);
    Sphere(cr, cx, cy, r, kPlanet);
    // The shot's path: in from the lower left, round the planet's pull, out to the upper right.
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.08, y + s * 0.9);
    cairo_curve_to(cr, x + s * 0.2, y + s * 0.2, x + s * 0.5, y + s * 0.14, x + s * 0.86, y + s * 0.18);
    SetColor(cr, kShot, 0.85);
    cairo_set_line_width(cr, std::max(1.5, s * 0.035));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Glow(cr, x + s * 0.86, y + s * 0.18, s * 0.09, kShot, 0.9);
}

void Space(cairo_t* cr, double w, double h, int stars) {
    cairo_pattern_t* sky = cairo_pattern_create_radial(w * 0.5, h * 0.45, 0, w * 0.5, h * 0.45, std::hypot(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgb(sky, 0, kSpace.r, kSpace.g, kSpace.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, kSpaceDeep.r, kSpaceDeep.g, kSpaceDeep.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    if (stars) StarField(cr, w, h, stars, 0x5eed, std::max(0.8, w / 300));
}

// A rounded square icon of `side` pixels; a maskable one fills its square and keeps the picture
// inside the middle 80 % that every launcher shows.
void WriteIcon(const std::filesystem::path& dir, const std::string& name, int side, bool maskable) {
    Canvas canvas(Output{dir}, side, side);
    cairo_t* cr = canvas.cr();
    if (!maskable) {
        RoundedRectPath(cr, 0, 0, side, side, side * 0.2);
        cairo_clip(cr);
    }
    Space(cr, side, side, side >= 64 ? side / 6 : 0);
    const double inset = maskable ? side * 0.12 : side * 0.04;
    PlanetAndShot(cr, inset, inset, side - 2 * inset);
    WritePlainPng(canvas.surface(), dir / name);
}

void WriteSharePicture(const std::filesystem::path& dir) {
    constexpr int kWidth = 1200, kHeight = 630;
    Canvas canvas(Output{dir}, kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    Space(cr, kWidth, kHeight, 260);
    PlanetAndShot(cr, 700, 90, 450);
    Label(cr, "MORVA", 360, 270, 150, 600, {1, 1, 1}, {0.7, 0.8, 1.0});
    PlainText(cr, "One shot. Every target. Mind the gravity.", 370, 400, 30, {0.85, 0.9, 1.0});
    WritePlainPng(canvas.surface(), dir / "share.png");
}

}  // namespace

void AddWebIcons(JobList& jobs) {
    jobs.push_back({"web icons", [](const Output& out) {
                        const auto dir = out.dir / kIconFolder;
                        std::filesystem::create_directories(dir);
                        WriteIcon(dir, "favicon-32.png", 32, false);
                        WriteIcon(dir, "touch-icon-180.png", 180, true);
                        WriteIcon(dir, "icon-192.png", 192, false);
                        WriteIcon(dir, "icon-512.png", 512, false);
                        WriteIcon(dir, "icon-maskable-512.png", 512, true);
                        WriteSharePicture(dir);
                    }});
}

}  // namespace assetgen
