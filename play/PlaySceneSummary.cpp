#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "art/ArtRegions.h"
#include "art/Sounds.h"
#include "core/PlayLayout.h"
#include "core/SaveNoticeLine.h"
#include "core/SceneNodes.h"
#include "core/Sound.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "play/PlaySave.h"
#include "play/PlayScene.h"
#include "progress/ScoreRules.h"

// What the summaries of a won and a lost level say, and the one step of a win into the save.

using play::PanelButton;
using play::Summary;

void PlayScene::ShowSummary() {
    if (summary.IsLevelWon())
        ShowSuccessSummary();
    else
        ShowFailureSummary();
}

std::optional<LevelWinResult> PlayScene::RecordWin(int coins) {
    if (!played.address) return std::nullopt;
    return play::RecordWin(*played.address, hud.Score(), hud.Stars(), coins);
}

void PlayScene::ShowSuccessSummary() {
    engine::Node* veil = summary.Veil();
    veil->runAction(engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.3f, 1.0f)}));

    const auto [batch, title] = summary.BuildFrame(art::kHudSuccessTitle.rect, layout::kZPanelPieces, hud.Stars(), played.address);
    title->setScale(1.5f);
    title->setOpacity(0);
    title->runAction(engine::Spawn::create({engine::FadeIn::create(0.4f), engine::ScaleTo::create(0.4f, 1.0f)}));

    // The coins are drawn first so that the save takes the whole win in one go. A level from
    // elsewhere earns none: it has no place in the save.
    const int coinsBefore = play::SaveCoins();
    const std::optional<LevelWinResult> win =
        played.address ? RecordWin(progress::LevelCoins(hud.Stars(), lrand48(), play::SaveCannonTag())) : std::nullopt;
    core::AddSaveNoticeLine(veil, layout::kSaveNoticePos, layout::kSaveNoticeWidth, layout::kZPanelNotice);
    // The summary shows what reached the purse: near the save's limit that is less than the reward.
    const int coinsNow = win ? win->coins : coinsBefore;
    const int coinsAdded = int(std::int64_t(coinsNow) - coinsBefore);
    if (win && win->isNewRecord) Summary::AddPiece(batch, art::kHudNewRecord.rect, layout::kNewRecordPos, layout::kZPanelRecord);
    const int stars = hud.Stars();
    if (stars == 3) {
        engine::Sprite* bigStars = engine::Sprite::createWithTexture(batch->getTexture(), art::kHudBigThreeStars.rect);
        bigStars->setPosition(layout::kBigStarsPos);
        bigStars->setRotation(90);
        bigStars->setScale(2);
        bigStars->setOpacity(0);
        bigStars->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.85f),
             engine::Spawn::create({engine::FadeIn::create(0.6f), engine::ScaleTo::create(0.6f, 1.0f)}),
             engine::DelayTime::create(2.0f),
             engine::Spawn::create(
                 {engine::ScaleTo::create(0.35f, 0.305f), engine::MoveTo::create(0.35f, layout::kStarBadgePos)})}));
        veil->addChild(bigStars, layout::kZPanelBigStars);
        veil->addChild(play::Effects::NewCelebration(), layout::kZPanelCelebration);
        summary.KeepFanfare(sound::PlayEffect(art::kSoundFanfare));
    } else {
        sound::PlayEffect(art::kSoundLevelWon);
        summary.KeepFanfare(0);
        if (stars == 2)
            Summary::AddPiece(batch, art::kHudTwoStarBadge.rect, layout::kStarBadgePos, layout::kZPanelPieces);
        else if (stars == 1)
            Summary::AddPiece(batch, art::kHudOneStarBadge.rect, layout::kStarBadgePos, layout::kZPanelPieces);
    }

    summary.ShowButton(PanelButton::Shop);
    summary.ShowButton(PanelButton::NextLevel);
    summary.PopNextLevelButton(stars == 3 ? 4.6f : 2.2f);

    Summary::AddPiece(batch, art::kHudScoreBlockCaption.rect, layout::kScoreBlockCaptionPos, layout::kZPanelPieces);
    summary.AddDigits(std::to_string(hud.Score()), art::kCoinDigits, layout::kScoreBlockLabelPos, layout::kZPanelLabels);
    Summary::AddPiece(batch, art::kHudBestBlockCaption.rect, layout::kBestBlockCaptionPos, layout::kZPanelPieces);
    // Without a record of its own, a level from elsewhere shows this score as its best.
    const int best = played.address ? play::SaveBestScore(*played.address) : hud.Score();
    summary.AddDigits(std::to_string(best), art::kScoreDigits, layout::kBestBlockLabelPos, layout::kZPanelBestLabel);

    Summary::AddPiece(batch, art::kHudCoinBlockIcon.rect, layout::kCoinBlockIconPos, layout::kZPanelPieces);
    summary.AddDigits(core::CoinCount(coinsAdded), art::kCoinDigits, layout::kCoinBlockLabelPos, layout::kZPanelLabels);
    hud.ShowCoins(coinsNow);
}

void PlayScene::ShowFailureSummary() {
    sound::PlayEffect(art::kSoundLevelLost);
    const auto [batch, title] = summary.BuildFrame(art::kHudFailureTitle.rect, layout::kZPanelPieces, hud.Stars(), played.address);
    title->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.3f, 1.0f)}));
    // The one way a level is lost: the last of its friendly ships was hit (in levels that say so).
    Summary::AddPiece(batch, art::kHudFailureReason.rect, layout::kFailureReasonPos, layout::kZPanelPieces);
    // A lost level writes nothing into the save; a save that is not being kept is still said.
    core::AddSaveNoticeLine(summary.Veil(), layout::kSaveNoticePos, layout::kSaveNoticeWidth, layout::kZPanelNotice);
    summary.ShowButton(PanelButton::Shop);
    summary.ShowButton(PanelButton::Retry);
}
