/*
 * Builds the button symbols as cairo paths and paints them. Shapes are given as fractions of the
 * icon's size around its centre, with y growing downwards, so one description serves any size.
 * IconPath only adds to the current path, and DrawIcon calls it once for the shadow and once for
 * the rimmed white symbol. RoundIconButton puts that result on a glossy disc. The paths rely on
 * cairo's default winding rule, where a subpath running the other way can cut a hole.
 */
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Icons.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// A thick arc ending in an arrow head, the shape of restart and retry.
void CircularArrow(cairo_t* cr, double cx, double cy, double s, double start, double end) {
    // The band's middle radius is r and t is half its thickness: for s = 100 it runs from 21 to 43
    // pixels from the centre.
    const double r = s * 0.32, t = s * 0.11;
    // Without a new subpath cairo_arc would first draw a line from the current point to the arc's
    // start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r + t, start, end);
    // Going back along the inner edge turns the two arcs into one closed band that can be both
    // filled and stroked.
    cairo_arc_negative(cr, cx, cy, r - t, end, start);
    cairo_close_path(cr);
    // The arrow head is placed on the middle of the band at its end angle.
    const double hx = cx + r * std::cos(end), hy = cy + r * std::sin(end);
    // This is the derivative of (cos, sin) for a growing angle. Restart ends at 1.35 pi, which
    // gives about (0.89, -0.45), so its head points right and up.
    const double tx = -std::sin(end), ty = std::cos(end);  // direction of travel at the end
    const double nx = std::cos(end), ny = std::sin(end);
    const double h = s * 0.22;
    // The base reaches h to both sides, 0.44 of s in total and twice the band's thickness, and the
    // tip lies 0.242 of s ahead. The corners run the same way round as the outer arc, so the part
    // lying over the band stays filled.
    cairo_move_to(cr, hx + nx * h, hy + ny * h);
    cairo_line_to(cr, hx + tx * h * 1.1, hy + ty * h * 1.1);
    cairo_line_to(cr, hx - nx * h, hy - ny * h);
    cairo_close_path(cr);
}

// The order of the corners sets the winding direction, which matters where the triangle overlaps
// another shape.
void Triangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_close_path(cr);
}
}  // namespace

// The path is left for the caller to fill or stroke. Nothing clears an earlier path first, so the
// caller must start with an empty one unless the shapes are meant to combine.
void IconPath(cairo_t* cr, Icon icon, double cx, double cy, double s) {
    switch (icon) {
        case Icon::Play:
            Triangle(cr, cx - s * 0.28, cy - s * 0.36, cx + s * 0.38, cy, cx - s * 0.28, cy + s * 0.36);
            break;
        case Icon::Pause:
            // The bars span -0.3 to -0.1 and 0.1 to 0.3 of s, leaving a gap as wide as one bar.
            RoundedRectPath(cr, cx - s * 0.3, cy - s * 0.34, s * 0.2, s * 0.68, s * 0.05);
            RoundedRectPath(cr, cx + s * 0.1, cy - s * 0.34, s * 0.2, s * 0.68, s * 0.05);
            break;
        case Icon::Restart:
            // The sweep is 1.7 pi, or 306 degrees. The 54 degrees left open lie between 243 and
            // 297, centred on the top because y grows downwards.
            CircularArrow(cr, cx, cy, s, -kPi * 0.35, kPi * 1.35);
            break;
        case Icon::Retry:
            // The same 306 degree sweep as Restart, turned so that the gap is at the bottom. The
            // end is written as 2.45 pi to keep it above the start.
            CircularArrow(cr, cx, cy, s, kPi * 0.75, kPi * 2.45);
            break;
        case Icon::Home:
            // The roof's base lies 0.04 of s below the top of the walls, so the two overlap and no
            // seam shows between them.
            Triangle(cr, cx - s * 0.42, cy - s * 0.02, cx, cy - s * 0.4, cx + s * 0.42, cy - s * 0.02);
            cairo_rectangle(cr, cx - s * 0.28, cy - s * 0.06, s * 0.56, s * 0.4);
            break;
        case Icon::Next:
            // The first tip reaches 0.04 of s into the second triangle, which joins the two
            // arrows.
            Triangle(cr, cx - s * 0.38, cy - s * 0.32, cx + s * 0.02, cy, cx - s * 0.38, cy + s * 0.32);
            Triangle(cr, cx - s * 0.02, cy - s * 0.32, cx + s * 0.4, cy, cx - s * 0.02, cy + s * 0.32);
            break;
        case Icon::Forward:
            // The shaft ends 0.02 of s inside the head, again to avoid a seam.
            Triangle(cr, cx + s * 0.02, cy - s * 0.38, cx + s * 0.42, cy, cx + s * 0.02, cy + s * 0.38);
            cairo_rectangle(cr, cx - s * 0.38, cy - s * 0.14, s * 0.42, s * 0.28);
            break;
        case Icon::Back:
            Triangle(cr, cx - s * 0.02, cy - s * 0.38, cx - s * 0.42, cy, cx - s * 0.02, cy + s * 0.38);
            cairo_rectangle(cr, cx - s * 0.04, cy - s * 0.14, s * 0.42, s * 0.28);
            break;
        case Icon::Shop:
            // A cart: basket, handle and two wheels.
            cairo_move_to(cr, cx - s * 0.42, cy - s * 0.3);
            cairo_line_to(cr, cx - s * 0.26, cy - s * 0.3);
            cairo_line_to(cr, cx - s * 0.2, cy - s * 0.18);
            cairo_line_to(cr, cx + s * 0.42, cy - s * 0.18);
            cairo_line_to(cr, cx + s * 0.3, cy + s * 0.14);
            cairo_line_to(cr, cx - s * 0.12, cy + s * 0.14);
            cairo_line_to(cr, cx - s * 0.3, cy - s * 0.22);
            cairo_line_to(cr, cx - s * 0.42, cy - s * 0.22);
            cairo_close_path(cr);
            // After closing, the current point is the cart's first corner. Without a new subpath a
            // line would run from there to the wheel.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx - s * 0.06, cy + s * 0.3, s * 0.08, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * 0.24, cy + s * 0.3, s * 0.08, 0, 2 * kPi);
            break;
        case Icon::Speaker:
            cairo_move_to(cr, cx - s * 0.4, cy - s * 0.13);
            cairo_line_to(cr, cx - s * 0.2, cy - s * 0.13);
            cairo_line_to(cr, cx + s * 0.05, cy - s * 0.36);
            cairo_line_to(cr, cx + s * 0.05, cy + s * 0.36);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.13);
            cairo_line_to(cr, cx - s * 0.4, cy + s * 0.13);
            cairo_close_path(cr);
            for (int i = 0; i < 2; ++i) {
                // The two sound waves have middle radii of 0.2 and 0.35 of s: for s = 100 they
                // cover 15.5 to 24.5 and 30.5 to 39.5. Both open about 46 degrees above and below
                // the horizontal.
                const double r = s * (0.2 + 0.15 * i), t = s * 0.045;
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + s * 0.05, cy, r + t, -0.8, 0.8);
                cairo_arc_negative(cr, cx + s * 0.05, cy, r - t, 0.8, -0.8);
                cairo_close_path(cr);
            }
            break;
        case Icon::Levels:
            // Cells of 0.22 at steps of 0.27 leave gaps of 0.05, and the grid spans -0.38 to 0.38
            // of s, so it is centred.
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    RoundedRectPath(cr, cx - s * 0.38 + col * s * 0.27, cy - s * 0.38 + row * s * 0.27, s * 0.22,
                                    s * 0.22, s * 0.04);
            break;
        case Icon::Help: {
            // The hook of the question mark is a band from 0.1 to 0.26 of s, swept 252 degrees
            // from the left over the top to the lower right. A short stem and a dot follow below
            // it.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy - s * 0.14, s * 0.26, kPi * 0.95, kPi * 2.35);
            cairo_arc_negative(cr, cx, cy - s * 0.14, s * 0.1, kPi * 2.35, kPi * 0.95);
            cairo_close_path(cr);
            cairo_rectangle(cr, cx - s * 0.08, cy + s * 0.02, s * 0.16, s * 0.14);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy + s * 0.32, s * 0.09, 0, 2 * kPi);
            break;
        }
        case Icon::Trophy:
            cairo_move_to(cr, cx - s * 0.28, cy - s * 0.36);
            cairo_line_to(cr, cx + s * 0.28, cy - s * 0.36);
            cairo_curve_to(cr, cx + s * 0.28, cy + s * 0.02, cx + s * 0.12, cy + s * 0.1, cx + s * 0.06, cy + s * 0.12);
            cairo_line_to(cr, cx + s * 0.06, cy + s * 0.24);
            cairo_line_to(cr, cx + s * 0.22, cy + s * 0.36);
            cairo_line_to(cr, cx - s * 0.22, cy + s * 0.36);
            cairo_line_to(cr, cx - s * 0.06, cy + s * 0.24);
            cairo_line_to(cr, cx - s * 0.06, cy + s * 0.12);
            cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.1, cx - s * 0.28, cy + s * 0.02, cx - s * 0.28, cy - s * 0.36);
            cairo_close_path(cr);
            // The step of 2 visits only -1 and 1, one handle per side. Each disc reaches into the
            // cup and winds the same way, so the overlap stays filled.
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + side * s * 0.3, cy - s * 0.2, s * 0.13, 0, 2 * kPi);
            }
            break;
        case Icon::More:
            // Dots of radius 0.11 at steps of 0.3 leave 0.08 of s between them.
            for (int i = -1; i <= 1; ++i) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + i * s * 0.3, cy, s * 0.11, 0, 2 * kPi);
            }
            break;
        case Icon::Check:
            // The tick is one closed outline with thickness of its own, so it can be filled like
            // the other icons.
            cairo_move_to(cr, cx - s * 0.4, cy);
            cairo_line_to(cr, cx - s * 0.26, cy - s * 0.14);
            cairo_line_to(cr, cx - s * 0.1, cy + s * 0.04);
            cairo_line_to(cr, cx + s * 0.3, cy - s * 0.36);
            cairo_line_to(cr, cx + s * 0.42, cy - s * 0.22);
            cairo_line_to(cr, cx - s * 0.1, cy + s * 0.32);
            cairo_close_path(cr);
            break;
        case Icon::Wheel: {
            const double r = s * 0.4, t = s * 0.09;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            // This circle runs backwards, so its winding cancels that of the outer one and leaves
            // an open ring between 0.31 and 0.4 of s.
            cairo_arc_negative(cr, cx, cy, r - t, 2 * kPi, 0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, s * 0.11, 0, 2 * kPi);
            for (int i = 0; i < 3; ++i) {
                // The spokes stand at 90, 210 and 330 degrees, the first pointing straight down.
                const double a = kPi / 2 + i * 2 * kPi / 3;
                // Path points are transformed as they are added, so restoring the matrix
                // afterwards leaves the spoke where it was placed.
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, a);
                // The spoke starts under the hub and ends at 0.355 of s, inside the rim, so both
                // ends are hidden.
                cairo_rectangle(cr, 0, -t * 0.5, r - t * 0.5, t);
                cairo_restore(cr);
            }
            break;
        }
    }
}

void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size) {
    // The shadow goes first, slightly right and down. Filling it also clears the path, so the next
    // IconPath call starts empty.
    IconPath(cr, icon, cx + size * 0.03, cy + size * 0.05, size);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    IconPath(cr, icon, cx, cy, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the outline and the fill below covers its inner half: at size 40 it
    // is 2.8 wide and about 1.4 stays visible. Small icons keep at least one pixel.
    cairo_set_line_width(cr, std::max(1.0, size * 0.07));
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.15, 0.65);
    // The path must survive the stroke because the gradient fill uses it again. Filling last also
    // hides strokes that run inside overlapping shapes.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size / 2, 0, cy + size / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.9, 0.97);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The icon's square has a side of 0.95 r, so it stays well inside the disc's coloured body.
void RoundIconButton(cairo_t* cr, double cx, double cy, double r, Rgb base, Icon icon) {
    GlossyDisc(cr, cx, cy, r, base);
    DrawIcon(cr, icon, cx, cy, r * 0.95);
}

}  // namespace assetgen
