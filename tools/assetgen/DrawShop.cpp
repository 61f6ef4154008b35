// The shop atlas "4U.png" (panel with its offers and prices, buy / use / in-use buttons, coin)
// and the chapter select's shop button "shangdian.png". Prices come from the shop's own rules.
#include <iterator>
#include <string>

#include "art/ArtRegions.h"
#include "progress/ScoreRules.h"
#include "progress/ShopRules.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/ObjectArt.h"
#include "tools/assetgen/Widgets.h"

namespace assetgen {
namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kPale{0.82, 0.9, 1.0};
constexpr Rgb kGoldText{1.0, 0.85, 0.3};

// Design point -> position inside the panel picture (its centre sits at the panel centre).
struct PanelPoint {
    double x, y;
};
// Converts a point from the game's layout, where y grows upwards, to the panel picture, where y
// grows downwards from the top edge. The x result is the distance from the panel's left edge, and
// y is the top edge minus the design y. For a 600 by 400 panel centred at (480, 320), the point
// (480, 420) becomes (300, 100).
PanelPoint InPanel(double designX, double designY) {
    const auto& r = art::kShopPanel.rect;
    return {designX - (art::kShopPanelCentre.x - r.size.width / 2), (art::kShopPanelCentre.y + r.size.height / 2) - designY};
}

// The number is placed by its middle, 46 right of the coin's centre, so longer prices spread both
// ways.
void Price(cairo_t* cr, double x, double y, int coins) {
    Coin(cr, x, y, 10, 11);
    Label(cr, std::to_string(coins), x + 16 + 30, y, 20, 80, kWhite, kGoldText, Weight::Bold, 1.5);
}

// Boxes and rows hang off the converted button positions, so they follow when the shop layout
// moves; the fixed x values, such as 72 and 122, do not. Prices, limits and bonuses become pixels
// here, so a rule change shows only after the picture is generated again.
void Panel(cairo_t* cr) {
    InRect(cr, art::kShopPanel.rect, [&](double w, double h) {
        GlassPanel(cr, 4, 4, w - 8, h - 8, 26, {1.0, 0.8, 0.35});
        StarField(cr, w, h, 50, 0x5409, 1.1);
        Label(cr, "SHOP", w / 2, 30, 34, 200, kWhite, kGoldText);
        // Left column: the prop, its button at the shop's prop position.
        const PanelPoint prop = InPanel(art::kShopPropButtonPos.x, art::kShopPropButtonPos.y);
        // The box runs from x = 24 to 40 past the button's centre. The cannon rows start at prop.x
        // + 60, which leaves a gap of 20 between the columns.
        RoundedRectPath(cr, 24, prop.y - 50, prop.x + 40 - 24, 100, 18);
        cairo_set_source_rgba(cr, 0, 0, 0.1, 0.45);
        cairo_fill(cr);
        RoundIconButton(cr, 72, prop.y, 36, kPurple, Icon::Wheel);
        TextAt(cr, "Steering Shot", 122, prop.y - 22, 20, kWhite, Weight::Bold);
        TextAt(cr, "Steer one shot with the wheel", 122, prop.y + 2, 13, kPale);
        Price(cr, 132, prop.y + 28, kShopPropPrice);
        TextAt(cr, "max " + std::to_string(kShopPropLimit), 256, prop.y + 34, 13, kPale);
        // How coins are earned, under the prop.
        RoundedRectPath(cr, 24, prop.y + 70, prop.x + 40 - 24, 200, 18);
        cairo_set_source_rgba(cr, 0, 0, 0.1, 0.3);
        cairo_fill(cr);
        const std::string tips[4] = {"Win levels to earn coins:", std::to_string(progress::kCoinsPerStar) + " coins for every star.",
                                     "Better cannons add a bonus", "to every reward."};
        // Odd indexes turn gold, so the coins-per-star line and the last line stand out.
        for (int i = 0; i < 4; ++i) TextAt(cr, tips[i], 44, prop.y + 108 + i * 38, 17, i % 2 ? kGoldText : kWhite, Weight::Bold);
        // Right column: one row per cannon, its buttons at the shop's cannon column.
        const char* names[] = {"Gold Cannon", "Ice Cannon", "Crimson Cannon"};
        // Checks the count only: the names must also stay in the order of the cannon table,
        // starting at kShopFirstRowCannon.
        static_assert(std::size(names) == kShopRowCount);
        for (int row = 0; row < kShopRowCount; ++row) {
            const art::Cannon& cannon = art::kCannons[kShopFirstRowCannon + row];
            const PanelPoint b = InPanel(art::kShopCannonColumnX, art::kShopCannonRowY[row]);
            RoundedRectPath(cr, prop.x + 60, b.y - 55, b.x + 40 - (prop.x + 60), 110, 18);
            cairo_set_source_rgba(cr, 0, 0, 0.1, 0.45);
            cairo_fill(cr);
            // CannonAtRest is given no position, so the origin moves to the row's corner. Without
            // the restore, the texts and later rows would shift too.
            cairo_save(cr);
            cairo_translate(cr, prop.x + 62, b.y - 40);
            CannonAtRest(cr, 122, 75, kShopFirstRowCannon + row);
            cairo_restore(cr);
            const double tx = prop.x + 190;
            TextAt(cr, names[row], tx, b.y - 20, 19, kWhite, Weight::Bold);
            TextAt(cr, "+" + std::to_string(cannon.coinBonusPercent) + "% coins", tx, b.y + 4, 15, kGoldText, Weight::Bold);
            if (!cannon.ownedFromStart)
                Price(cr, tx + 10, b.y + 28, cannon.price);
            else
                TextAt(cr, "Yours from the start", tx, b.y + 32, 13, kPale);
        }
    });
}

// Icon and word are placed by fractions of the region's size, so one layout serves all three
// buttons.
void WordPlate(cairo_t* cr, const art::Region& r, Rgb base, const std::string& word, Icon icon) {
    InRect(cr, r.rect, [&](double w, double h) {
        GlossyPlate(cr, 2, 2, w - 4, h - 4, 12, base);
        DrawIcon(cr, icon, w / 2, h * 0.36, w * 0.42);
        Label(cr, word, w / 2, h * 0.74, 15, w - 10, kWhite, kPale, Weight::Bold, 1.5);
    });
}

// All regions share one canvas, so the file is written once, after the last of them is drawn.
void ShopAtlas(const Output& out) {
    Canvas canvas(out, art::kSheetShopAtlas);
    cairo_t* cr = canvas.cr();
    Panel(cr);
    WordPlate(cr, art::kShopBuyButton, kGreen, "BUY", Icon::Shop);
    WordPlate(cr, art::kShopUseButton, kBlue, "USE", Icon::Play);
    WordPlate(cr, art::kShopInUseButton, kGold, "IN USE", Icon::Check);
    // Radii half a pixel short of the region keep the coin's smoothed edge inside it.
    InRect(cr, art::kShopCoinIcon.rect, [&](double w, double h) { Coin(cr, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5); });
    canvas.WriteScrambled(art::kFileShopAtlas);
}

void ShopButton(const Output& out) {
    Canvas canvas(out, art::kSheetShopButton);
    cairo_t* cr = canvas.cr();
    InRect(cr, art::kShopEntryButton.rect, [&](double w, double h) {
        GlossyDisc(cr, w / 2, h / 2, w / 2, kGreen);
        DrawIcon(cr, Icon::Shop, w / 2, h * 0.4, w * 0.42);
        Label(cr, "SHOP", w / 2, h * 0.72, 22, w * 0.56, kWhite, kPale);
    });
    canvas.WriteScrambled(art::kFileShopButton);
}

}  // namespace

// Only queues the work: each entry pairs a file name with the function that draws it, and that
// function writes to the same name constant, so change both together.
void AddShopPictures(JobList& jobs) {
    jobs.push_back({art::kFileShopAtlas, ShopAtlas});
    jobs.push_back({art::kFileShopButton, ShopButton});
}

}  // namespace assetgen
