// The level editor's pictures: its way in on the main menu, its buttons, the palette's slot, the
// marks of a broken rule and of the selection, the proof's progress bar, a plate for its words.
#include <cmath>

#include "art/EditorRegions.h"
#include "tools/assetgen/Icons.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Widgets.h"

namespace assetgen {
namespace {

constexpr Rgb kWhite{1, 1, 1};

// The main menu's editor button: a glossy disc with a small planet on its ring and a drawing
// pen's plus beside it, saying "make a level".
void EditorEntryButton(cairo_t* cr) {
    InRect(cr, art::kMenuEditorButton.rect, [&](double w, double h) {
        const double r = std::min(w, h) / 2 - 1;
        GlossyDisc(cr, w / 2, h / 2, r, kTeal);
        cairo_set_line_width(cr, r * 0.06);
        cairo_set_source_rgba(cr, 0.45, 0.8, 1.0, 0.9);
        cairo_arc(cr, w * 0.44, h * 0.56, r * 0.46, 0, 2 * kPi);
        cairo_stroke(cr);
        Sphere(cr, w * 0.44, h * 0.56, r * 0.24, {0.95, 0.5, 0.2});
        // The plus: two white bars with a dark rim.
        const double cx = w * 0.7, cy = h * 0.3, arm = r * 0.2, bar = r * 0.09;
        for (int pass = 0; pass < 2; ++pass) {
            const double grow = pass == 0 ? r * 0.04 : 0;
            cairo_rectangle(cr, cx - arm - grow, cy - bar - grow, 2 * (arm + grow), 2 * (bar + grow));
            cairo_rectangle(cr, cx - bar - grow, cy - arm - grow, 2 * (bar + grow), 2 * (arm + grow));
            SetColor(cr, pass == 0 ? Darker(kTeal, 0.6) : kWhite);
            cairo_fill(cr);
        }
    });
}

// A ring round a square region: the broken rule's red, the selection's gold.
void Ring(cairo_t* cr, const art::Region& region, Rgb colour, bool dashed) {
    InRect(cr, region.rect, [&](double w, double h) {
        const double r = std::min(w, h) / 2 - 4;
        Glow(cr, w / 2, h / 2, r + 3, colour, 0.35);
        cairo_set_line_width(cr, 4);
        if (dashed) {
            const double dash[] = {9, 6};
            cairo_set_dash(cr, dash, 2, 0);
        }
        cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
        SetColor(cr, colour);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    });
}

void DrawEditorAtlas(const Output& out) {
    Canvas canvas(out, art::kSheetEditorAtlas);
    cairo_t* cr = canvas.cr();
    EditorEntryButton(cr);
    WordButtonIn(cr, art::kEditorDeleteButton, kRed, "DEL");
    WordButtonIn(cr, art::kEditorDuplicateButton, kBlue, "COPY");
    WordButtonIn(cr, art::kEditorUndoButton, kPurple, "UNDO");
    WordButtonIn(cr, art::kEditorRedoButton, kPurple, "REDO");
    ButtonIn(cr, art::kEditorCheckButton, kGreen, Icon::Check);
    WordButtonIn(cr, art::kEditorSaveButton, kGold, "SAVE");
    ButtonIn(cr, art::kEditorBackButton, kOrange, Icon::Back);
    WordButtonIn(cr, art::kEditorStepDown, kBlue, "-");
    WordButtonIn(cr, art::kEditorStepUp, kBlue, "+");
    ButtonIn(cr, art::kEditorSwitchButton, kTeal, Icon::Retry);
    InRect(cr, art::kEditorPaletteSlot.rect, [&](double w, double h) {
        GlassPanel(cr, 3, 3, w - 6, h - 6, 12, {0.45, 0.8, 1.0});
    });
    Ring(cr, art::kEditorBrokenMark, kRed, true);
    Ring(cr, art::kEditorSelectedMark, kGold, false);
    InRect(cr, art::kEditorProgressFrame.rect, [&](double w, double h) {
        GlassPanel(cr, 1, 1, w - 2, h - 2, h / 2 - 1, {0.45, 0.8, 1.0});
    });
    InRect(cr, art::kEditorProgressFill.rect, [&](double w, double h) {
        GlossyPlate(cr, 0, 0, w, h, h / 2, kGreen);
    });
    InRect(cr, art::kEditorPanel.rect, [&](double w, double h) {
        GlassPanel(cr, 3, 3, w - 6, h - 6, 16, {0.45, 0.8, 1.0});
    });
    canvas.WriteScrambled(art::kFileEditorAtlas);
}

}  // namespace

void AddEditorPictures(JobList& jobs) { jobs.push_back({art::kFileEditorAtlas, DrawEditorAtlas}); }

}  // namespace assetgen
