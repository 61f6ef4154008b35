// The play scene's HUD atlas "2U.png": HUD buttons, the panel of the pause menu and the
// summaries, their titles and badges, the steering wheel and the hint pictures.
#include <cmath>
#include <string>

#include "art/ArtRegions.h"
#include "core/PlayLayout.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Widgets.h"

namespace assetgen {
namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kGoldText{1.0, 0.85, 0.3};

// Fits a caption to its region: the font size follows the height, while the width limit of w - 2
// leaves a pixel free at either side.
void Caption(cairo_t* cr, const art::Region& r, const std::string& text) {
    InRect(cr, r.rect, [&](double w, double h) { Label(cr, text, w / 2, h / 2, h * 0.95, w - 2, kWhite, kGoldText, Weight::Bold, 1.0); });
}

// Draws the button and the small pale ball that carries the count. The digits themselves are
// separate pictures, made by PropDigits.
void PropButton(cairo_t* cr) {
    InRect(cr, art::kHudPropButton.rect, [&](double w, double h) {
        // Half the width serves as both centre coordinates and as the radius, so the disc touches
        // the top and both sides, and any extra height stays free below it.
        RoundIconButton(cr, w / 2, w / 2, w / 2, kPurple, Icon::Wheel);
        // The count digit sits this far from the picture's lower-left corner.
        const double bx = layout::kPropCountPos.x, by = h - layout::kPropCountPos.y;
        // The dark disc of radius 10 goes down first and shows as a rim 1.2 pixels wide round the
        // ball of radius 8.8.
        cairo_arc(cr, bx, by, 10, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.2, 0.05, 0.3, 0.9);
        cairo_fill(cr);
        Sphere(cr, bx, by, 8.8, {1.0, 0.92, 0.55});
    });
}

void PropDigits(cairo_t* cr) {
    // The frame number is also the digit drawn, so frame 7 must hold a 7.
    for (int d = 0; d < art::kHudPropDigits.frames; ++d)
        InRect(cr, art::FrameRect(art::kHudPropDigits, d), [&](double w, double h) {
            PlainText(cr, std::to_string(d), w / 2, h / 2, h * 0.85, kWhite, Weight::Bold);  // the game tints it black
        });
}

void NextStarMark(cairo_t* cr) {
    // The ring's radius of 0.38 of the width keeps its stroke well inside the glow, which fills
    // the whole picture.
    InRect(cr, art::kHudNextStarMark.rect, [&](double w, double h) {
        Glow(cr, w / 2, h / 2, w / 2, {1.0, 0.9, 0.4}, 0.45);
        cairo_arc(cr, w / 2, h / 2, w * 0.38, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1.0, 0.95, 0.6, 0.95);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
}

void WheelBase(cairo_t* cr) {
    InRect(cr, art::kHudWheelBase.rect, [&](double w, double h) {
        // The rim's stroke is 3 wide and so reaches 1.5 beyond r; taking 2 off the half width
        // keeps it half a pixel inside the picture.
        const double cx = w / 2, cy = h / 2, r = w / 2 - 2;
        Glow(cr, cx, cy, w / 2, {0.3, 0.7, 1.0}, 0.35);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.05, 0.1, 0.3, 0.6);
        // The path is kept so that the rim's stroke follows the very circle that was filled.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.5, 0.85, 1.0, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 25, 0, 2 * kPi);  // the knob's reach
        cairo_set_source_rgba(cr, 0.5, 0.85, 1.0, 0.4);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Four arrowheads point outwards, each drawn along +x and turned by i quarter turns about
        // the centre. The tip lies at r - 4 and the base at r - 14.
        for (int i = 0; i < 4; ++i) {
            // Without the save and restore round each arrowhead, the translations and turns would
            // add up from one pass to the next.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, i * kPi / 2);
            cairo_move_to(cr, r - 4, 0);
            cairo_line_to(cr, r - 14, -8);
            cairo_line_to(cr, r - 14, 8);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.8, 0.95, 1.0, 0.9);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    });
}

// Draws the movable part of the wheel as a picture of its own, with a pale dot marking its middle.
// WheelBase draws the ring that shows its reach.
void WheelKnob(cairo_t* cr) {
    InRect(cr, art::kHudWheelKnob.rect, [&](double w, double h) {
        GlossyDisc(cr, w / 2, h / 2, w / 2, kBlue);
        cairo_arc(cr, w / 2, h / 2, w * 0.16, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
    });
}

// Positions in the panel picture of what the game lays over it (design offsets from its centre).
void PanelBackground(cairo_t* cr) {
    InRect(cr, art::kHudPanelBackground.rect, [&](double w, double h) {
        // The 6 pixel inset on every side leaves a margin between the glass and the picture's
        // edge.
        GlassPanel(cr, 6, 6, w - 12, h - 12, 26, {0.45, 0.8, 1.0});
        // Header: the level label and the three stars.
        RoundedRectPath(cr, w / 2 - 95, 40, 190, 62, 18);
        // The header's tray is 190 wide and starts 95 left of the middle, so it stays centred
        // whatever the panel's width. It spans y 40 to 102.
        cairo_set_source_rgba(cr, 0.0, 0.0, 0.1, 0.45);
        cairo_fill(cr);
        // Info block: score, best score and coins.
        RoundedRectPath(cr, 40, 262, w - 80, h - 262 - 30, 18);
        // This tray has margins of 40 at the sides and 30 at the bottom. Its top is fixed at y
        // 262, so a taller panel makes the tray taller.
        cairo_set_source_rgba(cr, 0.0, 0.0, 0.1, 0.4);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.45, 0.8, 1.0, 0.35);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The stars come last and so lie over the glass and both dark trays.
        StarField(cr, w, h, 40, 0x9a9e1, 1.1);
    });
}

// A red, gold-edged burst with two lines of words, tilted as one.
void NewRecord(cairo_t* cr) {
    InRect(cr, art::kHudNewRecord.rect, [&](double w, double h) {
        const double cx = w / 2, cy = h / 2;
        Glow(cr, cx, cy, w / 2, {1.0, 0.5, 0.2}, 0.5);
        // The inner radius is close to the outer one, 0.36 against 0.46 of the width, which gives
        // short, blunt spikes and leaves a broad middle for the words.
        StarPath(cr, cx, cy, w * 0.46, w * 0.36, 14);
        cairo_set_source_rgb(cr, 0.9, 0.15, 0.2);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.3);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_save(cr);
        // The origin moves to the centre before the turn, so both words tilt about the middle of
        // the burst. The offsets of -18 and 18 below are measured from there. In cairo's y-down
        // space, -0.2 radians turns about 11 degrees anticlockwise.
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.2);
        Label(cr, "NEW", 0, -18, 34, w * 0.6, kWhite, {1.0, 0.95, 0.6});
        Label(cr, "RECORD!", 0, 18, 30, w * 0.66, kWhite, {1.0, 0.95, 0.6});
        cairo_restore(cr);
    });
}

// Drawn turned a quarter to the left: the game shows it turned a quarter to the right.
void BigThreeStars(cairo_t* cr) {
    InRect(cr, art::kHudBigThreeStars.rect, [&](double w, double h) {
        // Read the three steps from the last to the first: centre an h by w badge on the origin,
        // turn it, then move it to the picture's middle. The badge's top left corner (0, 0) thus
        // lands at (0, h), the lower left, and its top right corner (h, 0) at (0, 0).
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, -kPi / 2);
        cairo_translate(cr, -h / 2, -w / 2);
        // Height and width are swapped on purpose, because the badge is laid out before the turn.
        // Nothing here restores the transform, so the next region relies on InRect to do it.
        StarBadge(cr, h, w, 3);
    });
}

// Each hint has its words drawn into the picture, so changing a text means generating the atlas
// again. TipPlate takes one line or two.
void Hints(cairo_t* cr) {
    InRect(cr, art::kHintAimAndFire.rect, [&](double w, double h) { AimHint(cr, w, h, "Touch and drag"); });
    InRect(cr, art::kHintPointer.rect, [&](double w, double h) { PointerArrow(cr, w, h, "AIM"); });
    InRect(cr, art::kHintRepelPointer.rect, [&](double w, double h) { PointerArrow(cr, w, h, "AROUND"); });
    InRect(cr, art::kHintGravity.rect, [&](double w, double h) { TipPlate(cr, w, h, "Planets pull your shot!"); });
    InRect(cr, art::kHintOneShot.rect, [&](double w, double h) { TipPlate(cr, w, h, "One shot,", "many hits!"); });
    InRect(cr, art::kHintRepel.rect, [&](double w, double h) { TipPlate(cr, w, h, "Hot planets push away!"); });
    InRect(cr, art::kHintBlackHole.rect, [&](double w, double h) { TipPlate(cr, w, h, "Black holes swallow all!"); });
    InRect(cr, art::kHintTeleporter.rect, [&](double w, double h) { TipPlate(cr, w, h, "Rings teleport your shot!"); });
    InRect(cr, art::kHintWeapon.rect, [&](double w, double h) { TipPlate(cr, w, h, "Knock the rock!"); });
}

// Fills the whole sheet on one canvas, each picture inside its own region, and writes it out at
// the end. A picture drawn after the write would not reach the file.
void DrawHudAtlas(const Output& out) {
    Canvas canvas(out, art::kSheetHudAtlas);
    cairo_t* cr = canvas.cr();
    ButtonIn(cr, art::kHudRestartButton, kOrange, Icon::Restart);
    ButtonIn(cr, art::kHudPauseButton, kBlue, Icon::Pause);
    PropButton(cr);
    PropDigits(cr);
    // The two radii are given apart, so the coin fills a region that isn't square as an ellipse.
    // The half pixel off each keeps its edge from being cut.
    InRect(cr, art::kHudCoinIcon.rect, [&](double w, double h) { Coin(cr, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5); });
    InRect(cr, art::kHudCoinBlockIcon.rect, [&](double w, double h) { Coin(cr, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5); });
    Caption(cr, art::kHudScoreCaption, "SCORE");
    Caption(cr, art::kHudScoreBlockCaption, "SCORE");
    Caption(cr, art::kHudBestBlockCaption, "BEST");
    InRect(cr, art::kHudStarUnlit.rect, [&](double w, double h) { ShinyStar(cr, w / 2, h / 2, w / 2 - 1, false); });
    InRect(cr, art::kHudStarLit.rect, [&](double w, double h) { ShinyStar(cr, w / 2, h / 2, w / 2 - 1, true); });
    // The panel's stars keep half a pixel of margin, where the HUD's stars above keep a whole one.
    InRect(cr, art::kHudPanelStarUnlit.rect, [&](double w, double h) { ShinyStar(cr, w / 2, h / 2, w / 2 - 0.5, false); });
    InRect(cr, art::kHudPanelStarLit.rect, [&](double w, double h) { ShinyStar(cr, w / 2, h / 2, w / 2 - 0.5, true); });
    NextStarMark(cr);
    WordButtonIn(cr, art::kHudSpeedX1, kTeal, "x1");
    WordButtonIn(cr, art::kHudSpeedX2, kTeal, "x2");
    WordButtonIn(cr, art::kHudSpeedX3, kTeal, "x3");
    WheelBase(cr);
    WheelKnob(cr);
    ButtonIn(cr, art::kHudShopButton, kGreen, Icon::Shop);
    ButtonIn(cr, art::kHudMainMenuButton, kBlue, Icon::Home);
    ButtonIn(cr, art::kHudContinueButton, kGreen, Icon::Play);
    ButtonIn(cr, art::kHudChooseLevelButton, kPurple, Icon::Levels);
    ButtonIn(cr, art::kHudRetryButton, kOrange, Icon::Retry);
    InRect(cr, art::kHudNextLevelButton.rect,
           [&](double w, double h) { CornerButton(cr, w, h, Corner::BottomRight, kGreen, Icon::Next, "NEXT"); });
    PanelBackground(cr);
    // The short word gets half the ribbon's height as its size; the two longer titles below use
    // 0.36 so that they fit.
    InRect(cr, art::kHudPauseTitle.rect, [&](double w, double h) { Ribbon(cr, w, h, kBlue, "PAUSED", h * 0.5); });
    InRect(cr, art::kHudSuccessTitle.rect, [&](double w, double h) { Ribbon(cr, w, h, kGreen, "LEVEL CLEAR!", h * 0.36); });
    InRect(cr, art::kHudFailureTitle.rect, [&](double w, double h) { Ribbon(cr, w, h, kRed, "LEVEL FAILED", h * 0.36); });
    InRect(cr, art::kHudFailureReason.rect, [&](double w, double h) {
        Label(cr, "Your last friendly ship was hit!", w / 2, h / 2, h * 0.6, w - 8, kWhite, {1.0, 0.6, 0.5},
              Weight::Bold, 1.0);
    });
    NewRecord(cr);
    BigThreeStars(cr);
    InRect(cr, art::kHudOneStarBadge.rect, [&](double w, double h) { StarBadge(cr, w, h, 1); });
    InRect(cr, art::kHudTwoStarBadge.rect, [&](double w, double h) { StarBadge(cr, w, h, 2); });
    Hints(cr);
    canvas.WriteScrambled(art::kFileHudAtlas);
}

}  // namespace

// Only queues the work under the name of the file it makes; the drawing happens when the job is
// called.
void AddHudPictures(JobList& jobs) { jobs.push_back({art::kFileHudAtlas, DrawHudAtlas}); }

}  // namespace assetgen
