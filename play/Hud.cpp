/*
 * Builds the level's display and turns numbers into what it shows. Build must run before the coin,
 * prop and level-number setters, which use its nodes unchecked. BuildSpeedButtons is a separate
 * step, and ShowSpeed then picks the visible button. Score and stars change together through
 * SetScore, while coins and props are read from the save at Build and Reset and otherwise passed
 * in.
 */
#include "play/Hud.h"

#include <cstdio>

#include "art/ArtRegions.h"
#include "core/SceneNodes.h"
#include "core/TextBlock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SpriteBatch.h"
#include "play/PlaySave.h"
#include "progress/ScoreRules.h"

namespace play {

void Hud::Build(engine::Layer* layer, engine::SpriteBatch* ui, const Handlers& handlers) {
    engine::Texture* texture = ui->getTexture();
    core::AddButton(texture, art::kHudRestartButton.rect, layer, layout::kZHudButtons, layout::kRestartButtonPos,
                    restart, handlers.restart);
    core::AddButton(texture, art::kHudPauseButton.rect, layer, layout::kZHudButtons, layout::kPauseButtonPos, pause,
                    handlers.pause);
    core::AddButton(texture, art::kHudPropButton.rect, layer, layout::kZHudButtons, layout::kPropButtonPos, prop,
                    handlers.prop);
    propCount = engine::Sprite::createWithTexture(texture, art::FrameRect(art::kHudPropDigits, SaveProps()));
    propCount->setColor({0, 0, 0});
    propCount->setPosition(layout::kPropCountPos);
    // The digit hangs on the button's sprite, so the prop button has to exist by now and the
    // digit's position is in that sprite's coordinates.
    prop.sprite->addChild(propCount, 1);

    coinIcon = core::CutSprite(texture, art::kHudCoinIcon.rect, layout::kCoinIconPos);
    ui->addChild(coinIcon, layout::kZHudPictures);
    coinLabel = core::DigitLabel(core::CoinCount(SaveCoins()), art::kCoinDigits);
    coinLabel->setPosition(layout::kCoinLabelPos);
    layer->addChild(coinLabel, layout::kZHudLabels);
    scoreCaption = core::CutSprite(texture, art::kHudScoreCaption.rect, layout::kScoreCaptionPos);
    ui->addChild(scoreCaption, layout::kZHudPictures);
    scoreLabel = core::DigitLabel("0", art::kScoreDigits);
    scoreLabel->setPosition(layout::kScoreLabelPos);
    layer->addChild(scoreLabel, layout::kZHudLabels);
    levelNumber = core::TextLabel("");
    levelNumber->setScale(layout::kLevelNumberScale);
    levelNumber->setPosition(layout::kLevelNumberPos);
    layer->addChild(levelNumber, layout::kZHudLabels);
    starWidget.Build(ui, layout::kZHudPictures, art::kHudStarUnlit.rect, art::kHudStarLit.rect, layout::kStarWidgetCentre);
}

// The buttons share one position and one handler; index i stands for speed i + 1.
void Hud::BuildSpeedButtons(engine::Layer* layer, engine::SpriteBatch* ui, const Handlers& handlers) {
    const engine::Rect* rects[layout::kMaxSpeed] = {&art::kHudSpeedX1.rect, &art::kHudSpeedX2.rect, &art::kHudSpeedX3.rect};
    for (int i = 0; i < layout::kMaxSpeed; ++i)
        core::AddButton(ui->getTexture(), *rects[i], layer, layout::kZHudButtons, layout::kSpeedButtonPos, speeds[i],
                        handlers.nextSpeed);
}

void Hud::SetScore(int newScore) {
    score = newScore;
    // The label is null until Build, yet the score, the star widget and the star count are still
    // brought up to date.
    if (scoreLabel) {
        // Room for any 32-bit value: -2147483648 takes 11 characters and the terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%d", score);
        scoreLabel->setString(text);
    }
    starWidget.ShowScore(score);
    stars = progress::StarsForScore(score);
}

void Hud::ShowCoins(int coins) { coinLabel->setString(core::CoinCount(coins)); }

void Hud::ShowProps(int props) { propCount->setTextureRect(art::FrameRect(art::kHudPropDigits, props)); }

void Hud::ShowLevelNumber(const std::string& text) { levelNumber->setString(text); }

// Speed 2 shows index 1 and hides the others; a speed outside the range hides them all. Buttons
// not yet built are skipped.
void Hud::ShowSpeed(int speed) {
    for (int i = 0; i < layout::kMaxSpeed; ++i)
        if (speeds[i].item) speeds[i].item->setVisible(i == speed - 1);
}

void Hud::Reset() {
    SetScore(0);
    ShowCoins(SaveCoins());
    ShowProps(SaveProps());
}

// Counts the visible buttons as well as noting the last one, so an ambiguous state is not reported
// as a speed: with the first and third visible, shown is 3 but count is 2, and the answer is 0.
int Hud::ShownSpeedButton() const {
    int shown = 0, count = 0;
    for (int i = 0; i < layout::kMaxSpeed; ++i)
        if (speeds[i].item && speeds[i].item->isVisible()) {
            shown = i + 1;
            ++count;
        }
    return count == 1 ? shown : 0;
}

engine::Vec2 Hud::SpeedButtonPosition() const { return layout::kSpeedButtonPos; }

}  // namespace play
