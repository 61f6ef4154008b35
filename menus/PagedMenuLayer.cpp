/*
 * Runs a menu of numbered pages inside a fixed frame. InitPages lays down the backdrop, title and
 * buttons, then shows page 0. After that swipes, arrow buttons and arrow keys all end in
 * OnPrevious or OnNext, which check for input and for the first or last page before TurnTo
 * rebuilds the content and the dots. A subclass supplies the content through BuildPage, and onExit
 * gives up the nodes and the atlas texture.
 */
#include "menus/PagedMenuLayer.h"

#include <algorithm>
#include <cmath>

#include "art/ArtRegions.h"
#include "core/SceneNodes.h"
#include "core/SharedArt.h"
#include "core/Sound.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Key.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/Touch.h"
#include "menus/SceneDirectory.h"

namespace {
constexpr engine::Vec2 kTitleAt{480, 495};
constexpr engine::Vec2 kBackAt{28, 10};
constexpr engine::Vec2 kPreviousAt{48, 270};
constexpr engine::Vec2 kNextAt{912, 270};
constexpr float kDotsY = 28;
constexpr float kDotSpacing = 24;
// A drag at least this far across turns the page.
constexpr float kSwipeDistance = 80;

constexpr int kBackdropZ = 0;
constexpr int kPageZ = 2;
constexpr int kTitleZ = 3;
constexpr int kButtonZ = 4;
}  // namespace

bool PagedMenuLayer::InitPages(const art::Region& title) {
    // Tested first because the backdrop and the back button below are cut from these shared
    // atlases.
    if (!core::Art().MenuAtlasesLoaded()) return false;
    comfortAtlas = engine::TextureCache::instance().addImage(art::kFileComfortAtlas);
    if (!comfortAtlas) return false;
    kept.backdrop = core::CutSprite(core::Art().backdropAtlas->getTexture(), art::kMenuBackdrop.rect, engine::kDesignCentre);
    addChild(kept.backdrop.get(), kBackdropZ);
    kept.title = core::CutSprite(comfortAtlas, title.rect, kTitleAt);
    addChild(kept.title.get(), kTitleZ);
    core::AddButton(core::Art().menuAtlas->getTexture(), art::kMenuBackButton.rect, this, kButtonZ, kBackAt,
                    backButton, &PagedMenuLayer::OnBack);
    core::AddButton(comfortAtlas, art::kPagePrevious.rect, this, kButtonZ, kPreviousAt, previousButton,
                    &PagedMenuLayer::OnPrevious);
    core::AddButton(comfortAtlas, art::kPageNext.rect, this, kButtonZ, kNextAt, nextButton, &PagedMenuLayer::OnNext);
    core::AddBorderBands(this);
    // Comes last, since TurnTo sets the visibility of the two arrow menus made above.
    TurnTo(0);
    return true;
}

void PagedMenuLayer::TurnTo(int newPage) {
    // Needs at least one page, as std::clamp is undefined when its upper bound is below its lower
    // one. With 4 pages a request for 7 gives page 3.
    page = std::clamp(newPage, 0, pageCount - 1);
    kept.page = BuildPage(page);
    if (kept.page.get()) addChild(kept.page.get(), kPageZ);
    previousButton.menu->setVisible(page > 0);
    nextButton.menu->setVisible(page < pageCount - 1);
    ShowPageDots();
}

void PagedMenuLayer::ShowPageDots() {
    engine::Texture* ui = core::Art().menuAtlas->getTexture();
    engine::Node* dots = engine::Node::create();
    // Centres the row: 4 dots 24 apart span 72, so the first stands 36 left of the centre and the
    // last 36 right of it.
    const float left = engine::kDesignCentre.x - kDotSpacing * float(pageCount - 1) / 2;
    for (int i = 0; i < pageCount; ++i)
        dots->addChild(core::CutSprite(ui, (i == page ? art::kChapterCurrentDot : art::kChapterPageDot).rect,
                                       {left + kDotSpacing * float(i), kDotsY}));
    kept.dots = dots;
    addChild(dots, kTitleZ);
}

void PagedMenuLayer::OnPrevious(engine::Ref*) {
    // The arrow is hidden on the first page, but swipes and keys still arrive here; without the
    // page test they would click and rebuild the same page.
    if (!TakesInput() || page == 0) return;
    sound::PlayButtonSound();
    TurnTo(page - 1);
}

void PagedMenuLayer::OnNext(engine::Ref*) {
    if (!TakesInput() || page == pageCount - 1) return;
    sound::PlayButtonSound();
    TurnTo(page + 1);
}

void PagedMenuLayer::OnBack(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(backTo);
}

void PagedMenuLayer::onBackKey() { OnBack(nullptr); }

void PagedMenuLayer::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (!touches.empty()) swipeStartX = touches.front().location.x;
}

void PagedMenuLayer::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    if (touches.empty()) return;
    // Only the first touch counts, and only its movement across: from x 600 to x 500 gives -100,
    // which is past the 80 needed and turns to the next page.
    const float across = touches.front().location.x - swipeStartX;
    if (std::fabs(across) < kSwipeDistance) return;
    // A finger drawn to the left brings the next page in from the right.
    if (across < 0)
        OnNext(nullptr);
    else
        OnPrevious(nullptr);
}

void PagedMenuLayer::onKeyPressed(const engine::KeyPress& press) {
    switch (press.key) {
        case engine::Key::Left: OnPrevious(nullptr); break;
        case engine::Key::Right: OnNext(nullptr); break;
        default: break;
    }
}

void PagedMenuLayer::onExit() {
    kept = {};
    engine::TextureCache::instance().removeTextureForKey(art::kFileComfortAtlas);
    engine::Layer::onExit();
}
