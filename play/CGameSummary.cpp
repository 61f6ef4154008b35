/*
 * Waits out a delay after a level has been decided, then fills the summary panel for a win or a
 * loss. ShowSummaryNode is driven by time steps and uses isLevelOver as a latch, so one decision
 * builds one panel. Both outcomes share BuildPanelFrame for background, title, stars and level
 * number. A win then also draws coins, records the result and adds its figures, and that order
 * matters because the figures shown come from the draw and the save.
 */
#include <cstdlib>
#include <string>

#include "app/Globals.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "menus/SceneNodes.h"
#include "play/CGame.h"
#include "play/PlayAudio.h"
#include "play/PlayLayout.h"
#include "art/ArtRegions.h"
#include "play/PlaySave.h"
#include "art/Sounds.h"
#include "play/ScoreRules.h"
#include "play/draw/CVOKSummary.h"

namespace {
// The fullest panel puts ten pieces here: background, title, three stars, record mark, star badge,
// two captions and the coin icon.
constexpr int kPanelBatchCapacity = 20;

engine::Sprite* AddPiece(engine::SpriteBatch* batch, const engine::Rect& rect, engine::Vec2 at, int z) {
    engine::Sprite* piece = engine::Sprite::createWithTexture(batch->getTexture(), rect);
    piece->setPosition(at);
    batch->addChild(piece, z);
    return piece;
}

// Labels hang on the panel node itself, so their z competes with the batch as a whole, while the z
// given to AddPiece only orders pieces inside the batch.
void AddDigits(engine::Node* panel, const std::string& text, const art::DigitAtlas& digits, engine::Vec2 at,
               int z) {
    engine::LabelAtlas* label = EX_DigitLabel(text, digits);
    label->setPosition(at);
    panel->addChild(label, z);
}
}  // namespace

void CGame::ShowSummaryNode(float dt) {
    if (!isLevelOver) return;
    // A panel already on screen swallows the decision, so its contents are not added a second
    // time.
    if (summaryNode->isVisible()) {
        isLevelOver = false;
        return;
    }
    summaryDelay -= dt;
    // 1.8 s is 108 frames of 1/60 s, but 108 float subtractions leave a rounding rest above zero.
    if (summaryDelay > play::kTimerRoundingSlack) return;
    // Lowering the flag here ends the countdown; left raised, the next call would go through the
    // wait branch again.
    isLevelOver = false;
    summaryNode->setVisible(true);
    Show_SummaryNode();
}

// Returns the batch and title so that the caller can add its own pieces to the same batch and
// animate the title. It adds new nodes on each call and clears none.
CGame::PanelFrame CGame::BuildPanelFrame(const engine::Rect& titleRect, int titleZ) {
    engine::SpriteBatch* batch = engine::SpriteBatch::createWithTexture(uiBatch->getTexture(), kPanelBatchCapacity);
    summaryNode->addChild(batch, play::kZPanelBatch);
    AddPiece(batch, art::kHudPanelBackground.rect, play::kScreenCentre, play::kZPanelBackground);
    engine::Sprite* title = AddPiece(batch, titleRect, play::kPanelTitlePos, titleZ);
    // Stars come from the score alone, so a lost level can show lit ones too. With 2 stars,
    // positions 0 and 1 are lit and position 2 is not.
    const int stars = EX_StarsForScore(score);
    for (int i = 0; i < 3; ++i)
        AddPiece(batch, i < stars ? art::kHudPanelStarLit.rect : art::kHudPanelStarUnlit.rect, play::kPanelStarPos[i],
                 play::kZPanelPieces);

    // Both stored numbers count from zero: chapter 0 with checkpoint 9 reads "1/10", and 10 > 9
    // selects the position for two-digit levels.
    const int shownLevel = EX_in_Checkpoint_num + 1;
    const std::string levelText = std::to_string(EX_in_Chapters_num + 1) + "/" + std::to_string(shownLevel);
    AddDigits(summaryNode, levelText, art::kLevelDigits,
              shownLevel > 9 ? play::kLevelLabelTwoDigitPos : play::kLevelLabelPos, play::kZPanelLevelLabel);
    return {batch, title};
}

void CGame::Show_SummaryNode() {
    if (isLevelWon)
        ShowSuccessSummary();
    else
        ShowFailureSummary();
}

void CGame::ShowSuccessSummary() {
    const int chapter = EX_in_Chapters_num, level = EX_in_Checkpoint_num;
    summaryNode->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.3f, 1.0f)}));

    const auto [batch, title] = BuildPanelFrame(art::kHudSuccessTitle.rect, play::kZPanelPieces);
    // The title starts large and invisible, then shrinks to normal size while it fades in over the
    // same 0.4 s.
    title->setScale(1.5f);
    title->setOpacity(0);
    title->runAction(engine::Spawn::create({engine::FadeIn::create(0.4f), engine::ScaleTo::create(0.4f, 1.0f)}));

    // The coins are drawn first so that the save takes the whole win in one go.
    const int coins = EX_SummaryCoins(starLevel, lrand48(), play::SaveCannonTag());
    // The same coins value goes into the save and onto the panel below; drawing again for the
    // label could show a different amount.
    const SaveLevelWinResult win = play::RecordWin(chapter, level, score, starLevel, coins);
    if (win.isNewRecord) AddPiece(batch, art::kHudNewRecord.rect, play::kNewRecordPos, play::kZPanelRecord);
    // Picks the badge, sound and button delay from the score, while the coin draw and the save use
    // starLevel.
    const int stars = EX_StarsForScore(score);
    if (stars == 3) {
        engine::Sprite* bigStars = engine::Sprite::createWithTexture(batch->getTexture(), art::kHudBigThreeStars.rect);
        bigStars->setPosition(play::kBigStarsPos);
        bigStars->setRotation(90);
        bigStars->setScale(2);
        bigStars->setOpacity(0);
        // Runs 0.85 + 0.6 + 2.0 + 0.35 = 3.8 s: wait, fade in while shrinking from 2 to 1, hold,
        // then shrink to 0.305 while moving to the spot where fewer stars get a badge.
        bigStars->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.85f),
             engine::Spawn::create({engine::FadeIn::create(0.6f), engine::ScaleTo::create(0.6f, 1.0f)}),
             engine::DelayTime::create(2.0f),
             engine::Spawn::create(
                 {engine::ScaleTo::create(0.35f, 0.305f), engine::MoveTo::create(0.35f, play::kStarBadgePos)})}));
        summaryNode->addChild(bigStars, play::kZPanelBigStars);
        summaryNode->addChild(createEF(), play::kZPanelCelebration);
        fanfareSoundId = play::PlayEffect(art::kSoundFanfare);
    } else {
        play::PlayEffect(art::kSoundLevelWon);
        // Zero is no effect's id, so an id from an earlier fanfare is not kept.
        fanfareSoundId = 0;
        if (stars == 2)
            AddPiece(batch, art::kHudTwoStarBadge.rect, play::kStarBadgePos, play::kZPanelPieces);
        else if (stars == 1)
            AddPiece(batch, art::kHudOneStarBadge.rect, play::kStarBadgePos, play::kZPanelPieces);
    }

    btnShop.menu->setVisible(true);
    btnNextLevel.menu->setVisible(true);
    btnNextLevel.menu->setScale(1);
    // Drops a pulse left from an earlier summary, which would otherwise fight the new one over the
    // scale. The new pulse waits 4.6 s at three stars, until the 3.8 s star animation is over, and
    // 2.2 s otherwise.
    btnNextLevel.menu->stopAllActions();
    btnNextLevel.menu->runAction(engine::Sequence::create({engine::DelayTime::create(stars == 3 ? 4.6f : 2.2f),
                                                           engine::ScaleTo::create(0.25f, 1.35f),
                                                           engine::ScaleTo::create(0.25f, 1.0f)}));

    AddPiece(batch, art::kHudScoreBlockCaption.rect, play::kScoreBlockCaptionPos, play::kZPanelPieces);
    AddDigits(summaryNode, std::to_string(score), art::kCoinDigits, play::kScoreBlockLabelPos, play::kZPanelLabels);
    AddPiece(batch, art::kHudBestBlockCaption.rect, play::kBestBlockCaptionPos, play::kZPanelPieces);
    // Asked for after RecordWin has run; a read placed before it could not reflect this win.
    AddDigits(summaryNode, std::to_string(play::SaveBestScore(chapter, level)), art::kScoreDigits,
              play::kBestBlockLabelPos, play::kZPanelBestLabel);

    AddPiece(batch, art::kHudCoinBlockIcon.rect, play::kCoinBlockIconPos, play::kZPanelPieces);
    AddDigits(summaryNode, std::to_string(coins), art::kCoinDigits, play::kCoinBlockLabelPos, play::kZPanelLabels);
    // This label lies outside the new panel pieces and takes the amount returned by RecordWin, not
    // the coins drawn for this win.
    coinLabel->setString(std::to_string(win.coins));
}

// Needs only the title from the frame, since no further pieces join the batch. The shop and retry
// buttons are shown, and the coin label is left alone.
void CGame::ShowFailureSummary() {
    play::PlayEffect(art::kSoundLevelLost);
    engine::Sprite* title = BuildPanelFrame(art::kHudFailureTitle.rect, play::kZPanelPieces).title;
    title->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.3f, 1.0f)}));
    // A lost level writes nothing into the save.
    btnShop.menu->setVisible(true);
    btnRetry.menu->setVisible(true);
}
