/*
 * Waits out the delay after a level is decided, then shows the summary of a win or a loss.
 * CountDownToSummary, driven by update, raises the veil and picks the summary by isLevelWon. Both
 * summaries start from BuildPanelFrame, which the pause menu uses as well, and add their own
 * pieces to the batch it returns. Only a win writes to the save, and it does so before the panel
 * shows coins and best score, so those figures are read back from the save's side. The frame hangs
 * on the veil and goes when HidePanel empties it.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/GameState.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "core/SaveNoticeLine.h"
#include "core/SceneNodes.h"
#include "play/PlayScene.h"
#include "core/Sound.h"
#include "core/PlayLayout.h"
#include "art/ArtRegions.h"
#include "play/PlaySave.h"
#include "art/Sounds.h"
#include "progress/ScoreRules.h"
#include "core/draw/PanelVeil.h"

namespace {
// A win fills the batch most, with at most 10 pieces: background, title, three stars, record mark,
// badge, two captions and the coin icon.
constexpr int kPanelBatchCapacity = 20;

// The piece is cut from the batch's own texture, since a sprite batch draws all its children from
// one; rect must therefore be a region of the HUD picture. The batch holds the piece, and the
// returned pointer is only for further styling.
engine::Sprite* AddPiece(engine::SpriteBatch* batch, const engine::Rect& rect, engine::Vec2 at, int z) {
    engine::Sprite* piece = engine::Sprite::createWithTexture(batch->getTexture(), rect);
    piece->setPosition(at);
    batch->addChild(piece, z);
    return piece;
}

// Callers pass the veil as parent, not the batch, so the label is drawn on its own and is removed
// by HidePanel like the rest.
void AddDigits(engine::Node* parent, const std::string& text, const art::DigitAtlas& digits, engine::Vec2 at,
               int z) {
    engine::LabelAtlas* label = core::DigitLabel(text, digits);
    label->setPosition(at);
    parent->addChild(label, z);
}
}  // namespace

void PlayScene::CountDownToSummary(float dt) {
    if (!panels.isLevelOver) return;
    // A pause does not get here, since update returns first; it merely holds the countdown. A
    // panel that is up without a pause drops the pending summary, so a second one is not stacked
    // on the first.
    if (panels.veil->isVisible()) {
        panels.isLevelOver = false;
        return;
    }
    panels.summaryDelay -= dt;
    // 1.8 s is 108 frames of 1/60 s, but 108 float subtractions leave a rounding rest above zero.
    if (panels.summaryDelay > layout::kTimerRoundingSlack) return;
    // Cleared before the panel is built, so the next frame does not count again; summaryDelay
    // itself is refilled only by ResetForLevel.
    panels.isLevelOver = false;
    ShowPanel();
    ShowSummary();
}

// The pointers returned belong to the veil's tree and are good only until HidePanel. The veil must
// be empty beforehand, or a second frame would lie over the first.
PlayScene::PanelFrame PlayScene::BuildPanelFrame(const engine::Rect& titleRect, int titleZ) {
    engine::SpriteBatch* batch = engine::SpriteBatch::createWithTexture(field.ui->getTexture(), kPanelBatchCapacity);
    panels.veil->addChild(batch, layout::kZPanelBatch);
    AddPiece(batch, art::kHudPanelBackground.rect, layout::kScreenCentre, layout::kZPanelBackground);
    engine::Sprite* title = AddPiece(batch, titleRect, layout::kPanelTitlePos, titleZ);
    const int stars = hud.stars;
    // Lit stars fill up from index 0: with 2 stars, pieces 0 and 1 are lit and piece 2 is not.
    for (int i = 0; i < 3; ++i)
        AddPiece(batch, i < stars ? art::kHudPanelStarLit.rect : art::kHudPanelStarUnlit.rect, layout::kPanelStarPos[i],
                 layout::kZPanelPieces);

    // Chapter and level are stored from 0 and shown from 1: chapter 0, level 9 reads "1/10", and
    // because 10 is above 9 the label takes the two-digit position.
    const int shownLevel = core::Game().level + 1;
    const std::string levelText = std::to_string(core::Game().chapter + 1) + "/" + std::to_string(shownLevel);
    AddDigits(panels.veil, levelText, art::kLevelDigits,
              shownLevel > 9 ? layout::kLevelLabelTwoDigitPos : layout::kLevelLabelPos, layout::kZPanelLevelLabel);
    return {batch, title};
}

void PlayScene::ShowSummary() {
    if (panels.isLevelWon)
        ShowSuccessSummary();
    else
        ShowFailureSummary();
}

void PlayScene::ShowSuccessSummary() {
    const int chapter = core::Game().chapter, level = core::Game().level;
    // The frame's pieces are children of the veil, so the whole panel swells to 1.2 and settles at
    // 1 within 0.6 s.
    panels.veil->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.3f, 1.0f)}));

    const auto [batch, title] = BuildPanelFrame(art::kHudSuccessTitle.rect, layout::kZPanelPieces);
    title->setScale(1.5f);
    title->setOpacity(0);
    title->runAction(engine::Spawn::create({engine::FadeIn::create(0.4f), engine::ScaleTo::create(0.4f, 1.0f)}));

    // The coins are drawn first so that the save takes the whole win in one go.
    const int coinsBefore = play::SaveCoins();
    const int reward = progress::LevelCoins(hud.stars, lrand48(), play::SaveCannonTag());
    // Has to follow the reading of coinsBefore, as it changes the purse. From here on win.coins is
    // the new total, not the gain.
    const LevelWinResult win = play::RecordWin(chapter, level, hud.score, hud.stars, reward);
    core::AddSaveNoticeLine(panels.veil, layout::kSaveNoticePos, layout::kSaveNoticeWidth, layout::kZPanelNotice);
    // The summary shows what reached the purse: near the save's limit that is less than the reward.
    const int coinsAdded = int(std::int64_t(win.coins) - coinsBefore);
    if (win.isNewRecord) AddPiece(batch, art::kHudNewRecord.rect, layout::kNewRecordPos, layout::kZPanelRecord);
    const int stars = hud.stars;
    if (stars == 3) {
        engine::Sprite* bigStars = engine::Sprite::createWithTexture(batch->getTexture(), art::kHudBigThreeStars.rect);
        bigStars->setPosition(layout::kBigStarsPos);
        bigStars->setRotation(90);
        bigStars->setScale(2);
        bigStars->setOpacity(0);
        // The big picture waits 0.85 s, fades in over 0.6 s, stays for 2 s and shrinks into the
        // badge's place in 0.35 s, 3.8 s in all. It takes the place of the badge that one or two
        // stars get directly.
        bigStars->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.85f),
             engine::Spawn::create({engine::FadeIn::create(0.6f), engine::ScaleTo::create(0.6f, 1.0f)}),
             engine::DelayTime::create(2.0f),
             engine::Spawn::create(
                 {engine::ScaleTo::create(0.35f, 0.305f), engine::MoveTo::create(0.35f, layout::kStarBadgePos)})}));
        panels.veil->addChild(bigStars, layout::kZPanelBigStars);
        panels.veil->addChild(NewCelebration(), layout::kZPanelCelebration);
        // The id is kept so that a restart or an exit can cut the fanfare short; 0 stands for no
        // fanfare to stop.
        panels.fanfareSoundId = sound::PlayEffect(art::kSoundFanfare);
    } else {
        sound::PlayEffect(art::kSoundLevelWon);
        panels.fanfareSoundId = 0;
        if (stars == 2)
            AddPiece(batch, art::kHudTwoStarBadge.rect, layout::kStarBadgePos, layout::kZPanelPieces);
        else if (stars == 1)
            AddPiece(batch, art::kHudOneStarBadge.rect, layout::kStarBadgePos, layout::kZPanelPieces);
    }

    panels.shop.menu->setVisible(true);
    panels.nextLevel.menu->setVisible(true);
    // The button is reused from win to win, and a press during its pulse can leave it enlarged, so
    // scale and actions are reset first.
    panels.nextLevel.menu->setScale(1);
    panels.nextLevel.menu->stopAllActions();
    // The pulse waits for the opening show: 4.6 s with three stars, after the 3.8 s of the big
    // picture, and 2.2 s otherwise.
    panels.nextLevel.menu->runAction(engine::Sequence::create({engine::DelayTime::create(stars == 3 ? 4.6f : 2.2f),
                                                           engine::ScaleTo::create(0.25f, 1.35f),
                                                           engine::ScaleTo::create(0.25f, 1.0f)}));

    AddPiece(batch, art::kHudScoreBlockCaption.rect, layout::kScoreBlockCaptionPos, layout::kZPanelPieces);
    AddDigits(panels.veil, std::to_string(hud.score), art::kCoinDigits, layout::kScoreBlockLabelPos, layout::kZPanelLabels);
    AddPiece(batch, art::kHudBestBlockCaption.rect, layout::kBestBlockCaptionPos, layout::kZPanelPieces);
    // Read after RecordWin, so a record set by this very win can already be shown.
    AddDigits(panels.veil, std::to_string(play::SaveBestScore(chapter, level)), art::kScoreDigits,
              layout::kBestBlockLabelPos, layout::kZPanelBestLabel);

    AddPiece(batch, art::kHudCoinBlockIcon.rect, layout::kCoinBlockIconPos, layout::kZPanelPieces);
    AddDigits(panels.veil, core::CoinCount(coinsAdded), art::kCoinDigits, layout::kCoinBlockLabelPos,
              layout::kZPanelLabels);
    // The HUD behind the panel gets the full purse, while the panel's coin block shows only the
    // gain.
    hud.coinLabel->setString(core::CoinCount(win.coins));
}

void PlayScene::ShowFailureSummary() {
    sound::PlayEffect(art::kSoundLevelLost);
    const auto [batch, title] = BuildPanelFrame(art::kHudFailureTitle.rect, layout::kZPanelPieces);
    title->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.3f, 1.0f)}));
    // The one way a level is lost: the last of its friendly ships was hit (in levels that say so).
    AddPiece(batch, art::kHudFailureReason.rect, layout::kFailureReasonPos, layout::kZPanelPieces);
    // A lost level writes nothing into the save; a save that is not being kept is still said.
    core::AddSaveNoticeLine(panels.veil, layout::kSaveNoticePos, layout::kSaveNoticeWidth, layout::kZPanelNotice);
    panels.shop.menu->setVisible(true);
    // Also what makes IsSummaryOpen true for a lost level, so that pause or back leads to the
    // level select.
    panels.retry.menu->setVisible(true);
}
