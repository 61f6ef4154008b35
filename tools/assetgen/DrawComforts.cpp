// The pictures of the help, records, settings and licences scenes: "6U.png" (titles, captions,
// the panel, the controls and the save notices), "bangzhu.png" (the text of the help pages) and "xuke.png" (the
// licences).
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "art/ArtRegions.h"
#include "progress/ScoreRules.h"
#include "progress/save/SaveFile.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/LicenceTexts.h"
#include "tools/assetgen/Widgets.h"

namespace assetgen {
namespace {

// Paints words and controls into an atlas, and longer texts into two sheets of pages. Positions
// come from the art regions, and the drawing helpers work through InRect in the local width and
// height of their rectangle. The help and licence pages share DrawTextPages, which leaves the line
// breaking to WrapText. AddComfortPictures only queues the three jobs; each one opens its own
// canvas and writes its own file when it is run.
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kGoldText{1.0, 0.85, 0.3};
constexpr Rgb kBodyText{0.9, 0.94, 1.0};
constexpr Rgb kHeadingText{1.0, 0.88, 0.45};
constexpr Rgb kWarningText{1.0, 0.55, 0.4};

// Words laid out in lines no wider than `width` from (x, y) down; "## " starts a heading line and
// an empty line a new paragraph. Returns the y below the last line.
double WrapText(cairo_t* cr, const std::string& text, double x, double y, double width, double size,
                double lineGap) {
    // Splitting at newlines means that "\n\n" in a text ends one paragraph and then yields one
    // empty line, which becomes the gap.
    std::istringstream lines(text);
    std::string paragraph;
    while (std::getline(lines, paragraph)) {
        if (paragraph.empty()) {
            // Half a type size, without the line spacing: at size 19 the gap is 9.5.
            y += size * 0.5;
            continue;
        }
        // Searching backwards from position 0 can match only at the very start, so "## " further
        // along a line stays ordinary text.
        const bool heading = paragraph.rfind("## ", 0) == 0;
        if (heading) paragraph = paragraph.substr(3);
        const double fontSize = heading ? size * 1.15 : size;
        const Weight weight = heading ? Weight::Bold : Weight::Normal;
        std::istringstream words(paragraph);
        std::string word, line;
        // Moves y down before drawing, so the first line lands one step below the y passed in. An
        // empty line is skipped without moving y, so a paragraph of nothing but spaces takes no
        // room.
        auto flush = [&] {
            if (line.empty()) return;
            y += fontSize * lineGap;
            TextAt(cr, line, x, y, fontSize, heading ? kHeadingText : kBodyText, weight);
            line.clear();
        };
        // Reading word by word folds runs of spaces and any indentation into single spaces.
        while (words >> word) {
            const std::string longer = line.empty() ? word : line + " " + word;
            // Measured at the size and weight it will be drawn with, as bold headings run wider. A
            // word is never split: one wider than the width gets a line of its own and runs past
            // the edge.
            if (!line.empty() && MeasureText(cr, longer, fontSize, weight).x_advance > width) {
                flush();
                line = word;
            } else {
                line = longer;
            }
        }
        // The loop flushes only when a word does not fit, so the paragraph's last line is still
        // waiting here.
        flush();
    }
    return y;
}

// The type follows the region's height: a region 40 high asks for size 24.8, with 8 of the width
// held back for the edges.
void Caption(cairo_t* cr, const art::Region& r, const std::string& text) {
    InRect(cr, r.rect, [&](double w, double h) {
        Label(cr, text, w / 2, h / 2, h * 0.62, w - 8, kWhite, kGoldText, Weight::Bold, 1.0);
    });
}

// A warning line, in the captions' type with a warmer edge.
void Notice(cairo_t* cr, const art::Region& r, const std::string& text) {
    InRect(cr, r.rect, [&](double w, double h) {
        Label(cr, text, w / 2, h / 2, h * 0.6, w - 8, kWhite, kWarningText, Weight::Bold, 1.0);
    });
}

// The knob sits at the right for on and at the left for off, and the word moves off centre to the
// other side. The knob shares its centre with the plate's rounded end: at a height of 40 the end's
// radius is 18 and the knob's 15, which leaves an even rim of 3.
void Switch(cairo_t* cr, const art::Region& r, bool on) {
    InRect(cr, r.rect, [&](double w, double h) {
        GlossyPlate(cr, 2, 2, w - 4, h - 4, (h - 4) / 2, on ? kGreen : Rgb{0.35, 0.38, 0.45});
        const double knob = h / 2 - 5;
        Sphere(cr, on ? w - h / 2 : h / 2, h / 2, knob, {0.95, 0.95, 1.0});
        PlainText(cr, on ? "ON" : "OFF", on ? w * 0.38 : w * 0.62, h / 2, h * 0.42, kWhite, Weight::Bold);
    });
}

void VolumeStep(cairo_t* cr, const art::Region& r, bool lit) {
    InRect(cr, r.rect, [&](double w, double h) {
        // The path is set first and outlasts the change of colour, so one fill serves both states.
        // An unlit step is half transparent and lets what lies behind it show through.
        RoundedRectPath(cr, 3, 2, w - 6, h - 4, 3);
        if (lit)
            SetColor(cr, {0.45, 0.85, 1.0});
        else
            cairo_set_source_rgba(cr, 0.3, 0.4, 0.6, 0.5);
        cairo_fill(cr);
    });
}

// The path is set in by 1 because the border, 1.5 wide, reaches 0.75 beyond it and would otherwise
// be cut at the region's edge. Filling with preserve keeps the path for that border.
void RecordCell(cairo_t* cr) {
    InRect(cr, art::kRecordCell.rect, [&](double w, double h) {
        RoundedRectPath(cr, 1, 1, w - 2, h - 2, 10);
        cairo_set_source_rgba(cr, 0.05, 0.08, 0.25, 0.75);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.45, 0.8, 1.0, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
    // The star goes into a region of its own, so the cell's picture stays plain.
    InRect(cr, art::kRecordCellStar.rect, [&](double w, double h) { ShinyStar(cr, w / 2, h / 2, w / 2 - 0.5, true); });
}

// The art table says where each piece lies and this function what is in it, so a region added to
// the table also needs a drawing call here.
void DrawComfortAtlas(const Output& out) {
    Canvas canvas(out, art::kSheetComfortAtlas);
    cairo_t* cr = canvas.cr();
    InRect(cr, art::kHelpTitle.rect, [&](double w, double h) { Ribbon(cr, w, h, kBlue, "HOW TO PLAY", h * 0.4); });
    InRect(cr, art::kRecordsTitle.rect, [&](double w, double h) { Ribbon(cr, w, h, kGold, "RECORDS", h * 0.42); });
    InRect(cr, art::kSettingsTitle.rect, [&](double w, double h) { Ribbon(cr, w, h, kPurple, "SETTINGS", h * 0.42); });
    InRect(cr, art::kLicencesTitle.rect, [&](double w, double h) { Ribbon(cr, w, h, kTeal, "LICENCES", h * 0.42); });
    InRect(cr, art::kComfortPanel.rect, [&](double w, double h) {
        GlassPanel(cr, 4, 4, w - 8, h - 8, 24, {0.45, 0.8, 1.0});
        // Drawn after the glass, so the stars lie on top of it.
        StarField(cr, w, h, 50, 0x5e771, 1.1);
    });
    Caption(cr, art::kCaptionEffects, "SOUND EFFECTS");
    Caption(cr, art::kCaptionMusic, "MUSIC");
    Caption(cr, art::kCaptionSound, "SOUND");
    Caption(cr, art::kCaptionFullscreen, "FULLSCREEN");
    Caption(cr, art::kCaptionStars, "STARS");
    Caption(cr, art::kCaptionWon, "LEVELS WON");
    Caption(cr, art::kCaptionThreeStars, "THREE STARS");
    Caption(cr, art::kCaptionBestScores, "BEST SCORES");
    // Chapters count from 0 in the tables and from 1 on the screen: index 0 reads "CHAPTER 1".
    for (int chapter = 0; chapter < 4; ++chapter)
        Caption(cr, art::kCaptionChapter[chapter], "CHAPTER " + std::to_string(chapter + 1));
    WordButtonIn(cr, art::kVolumeDown, kBlue, "-");
    WordButtonIn(cr, art::kVolumeUp, kBlue, "+");
    VolumeStep(cr, art::kVolumeStepLit, true);
    VolumeStep(cr, art::kVolumeStepUnlit, false);
    Switch(cr, art::kSwitchOn, true);
    Switch(cr, art::kSwitchOff, false);
    InRect(cr, art::kLicencesButton.rect, [&](double w, double h) {
        GlossyPlate(cr, 2, 2, w - 4, h - 4, 16, kTeal);
        Label(cr, "LICENCES", w / 2, h / 2, h * 0.42, w - 24, kWhite, {0.82, 0.9, 1.0});
    });
    ButtonIn(cr, art::kPagePrevious, kBlue, Icon::Back);
    ButtonIn(cr, art::kPageNext, kBlue, Icon::Forward);
    RecordCell(cr);
    Notice(cr, art::kNoticeNotSaved, "PROGRESS IS NOT BEING SAVED");
    // The name comes from the save code's own constant, so the notice cannot name a different
    // file, but the picture must be drawn again whenever that constant changes.
    Notice(cr, art::kNoticeSavedBeside, std::string("THIS GAME IS SAVED TO ") + kSaveRecoveredFileName);
    canvas.WriteScrambled(art::kFileComfortAtlas);
}

// Each help page: a heading and a few short paragraphs; the scene lays the game's own pictures
// beside them.
std::string Points(int points) { return std::to_string(points); }

// The scoring page's figures come from the rules the game plays by.
const std::string kHelpPages[art::kHelpPageCount] = {
    "## Aim and fire\n"
    "Press anywhere and drag to aim: the red line shows where the shot leaves the cannon. Let go to fire.\n\n"
    "The first shot of a level waits one second. A dashed trail shows where your shot flew, and "
    "a fainter one the shot before. The angle shows beside the cannon.\n\n"
    "On a keyboard the arrow keys turn the aim a tenth of a degree (a whole degree with Shift) and "
    "Space or Enter fires.",
    "## Planets\n"
    "A planet pulls your shot while it is inside the planet's blue ring, and pulls harder the closer it comes.\n\n"
    "A hot planet pushes the shot away instead: curve around it.\n\n"
    "A shot that hits a planet is spent, and the planet cracks.",
    "## Black holes and teleporters\n"
    "A black hole swallows a shot that comes too close.\n\n"
    "A teleporter ring moves the shot to its twin, and it flies on from there in the same direction. "
    "Twins wear the same colour and mark.",
    "## The rock\n"
    "A shot that strikes a rock is used up, but the rock flies on in its place: whatever it hits "
    "scores as if the shot had hit it.",
    "## Targets, ships and stars\n"
    "Destroy all three targets to win. The more targets one shot takes, the more each scores: " +
        Points(progress::kFirstHitPoints) + ", then " + Points(progress::kSecondHitPoints) + ", then " +
        Points(progress::kLaterHitPoints) +
        ".\n\n"
        "Hitting a small friendly ship costs " +
        Points(-progress::kProtectedHitPoints) +
        " points. Where a green shield marks the ships, and the level says so as it opens, the level is "
        "lost when the last one is hit.\n\n" +
        Points(progress::kOneStarScore) + " points earn one star, " + Points(progress::kTwoStarScore) + " two, " +
        Points(progress::kThreeStarScore) + " three. Stars pay coins to spend in the shop.",
    "## The steered shot\n"
    "The wheel button fires a shot you steer yourself: the wheel appears, and pushing its knob turns "
    "the shot while it flies.\n\n"
    "The shop sells more of them, and better cannons that pay more coins.",
    "## Keys\n"
    "Space or P: pause and continue. Esc: back, or continue from the pause menu.\n\n"
    "R: restart the level. Enter or N: the next level from the summary.\n\n"
    "Arrows: turn the aim (Shift: faster). Space or Enter: fire it.\n\n"
    "M: sound off and on. F11: fullscreen and back. Esc on the main menu asks before quitting. "
    "In these pages: the arrows turn the page.",
};

// How a sheet of text pages is set: the margins inside each page's plate, the type size and the
// line spacing.
struct PageText {
    // The left margin is also taken off the right side. Top is where the wrapping starts, one line
    // step above the first line, and lineGap is a multiple of the type size. The callers fill
    // these in by position, so the order matters.
    double left, top, size, lineGap;
};

// One sheet of text pages: each page's words on a tip plate in its rectangle.
void DrawTextPages(const art::Sheet& sheet, const art::Region* rects, const char* const* pages, int count,
                   const PageText& style, const Output& out, const char* file) {
    // One canvas holds all the pages, so every rectangle must lie on this sheet, and rects and
    // pages must both have at least count elements in the same order.
    Canvas canvas(out, sheet);
    cairo_t* cr = canvas.cr();
    for (int page = 0; page < count; ++page)
        InRect(cr, rects[page].rect, [&](double w, double h) {
            TipPlate(cr, w, h);
            // With a left margin of 18, a page 400 wide wraps at 364. The returned y is not used
            // and nothing here limits the height, so a text has to fit its rectangle at the given
            // size.
            WrapText(cr, pages[page], style.left, style.top, w - 2 * style.left, style.size, style.lineGap);
        });
    canvas.WriteScrambled(file);
}

void DrawHelpPages(const Output& out) {
    // DrawTextPages takes plain character pointers. These borrow from kHelpPages, whose strings
    // last as long as the program, so nothing needs copying or freeing.
    const char* pages[art::kHelpPageCount];
    for (int page = 0; page < art::kHelpPageCount; ++page) pages[page] = kHelpPages[page].c_str();
    // Body lines step by 19 * 1.3 = 24.7, and headings, 1.15 times as large, by about 28.4.
    DrawTextPages(art::kSheetHelpPages, art::kHelpText, pages, art::kHelpPageCount, {18, 10, 19, 1.3}, out,
                  art::kFileHelpPages);
}

void DrawLicences(const Output& out) {
    // The licences are set much tighter than the help: a body line steps by 11.5 * 1.22, about 14.
    DrawTextPages(art::kSheetLicences, art::kLicenceText, kLicencePages, art::kLicencePageCount,
                  {14, 2, 11.5, 1.22}, out, art::kFileLicences);
}

}  // namespace

// The file named in each job is also the one its function writes by itself, so the two must be
// changed together.
void AddComfortPictures(JobList& jobs) {
    jobs.push_back({art::kFileComfortAtlas, DrawComfortAtlas});
    jobs.push_back({art::kFileHelpPages, DrawHelpPages});
    jobs.push_back({art::kFileLicences, DrawLicences});
}

}  // namespace assetgen
