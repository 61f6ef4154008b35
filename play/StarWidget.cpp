/*
 * Draws the three stars and the pulsing mark from one batch texture. Build makes the sprites once;
 * after that a score change only swaps texture rectangles and moves or hides the mark.
 */
#include "play/StarWidget.h"

#include "engine/action/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "art/ArtRegions.h"
#include "progress/ScoreRules.h"

namespace {
constexpr float kMarkPulseScale = 1.2f;
constexpr float kMarkPulseSeconds = 0.2f;
}  // namespace

void StarWidget::Build(engine::SpriteBatch* batch, int z, const engine::Rect& unlit,
                         const engine::Rect& lit, const engine::Vec2& centre) {
    unlitRect = unlit;
    litRect = lit;
    starCentre = centre;
    for (int i = 0; i < 3; ++i) {
        starSprites[i] = engine::Sprite::createWithTexture(batch->getTexture(), unlitRect);
        // With a spacing of 40, the stars stand at -40, 0 and +40 from the centre.
        starSprites[i]->setPosition({centre.x + (i - 1) * starSpacing, centre.y});
        batch->addChild(starSprites[i], z);
    }
    // The mark starts over the first star, which matches the unlit state the stars are built in.
    nextStarMark = engine::Sprite::createWithTexture(batch->getTexture(), art::kHudNextStarMark.rect);
    nextStarMark->setPosition({centre.x - starSpacing, centre.y});
    nextStarMark->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(kMarkPulseSeconds, kMarkPulseScale),
                                  engine::ScaleTo::create(kMarkPulseSeconds, 1.0f)})));
    batch->addChild(nextStarMark, z + 1);
}

int StarWidget::ShowScore(int score) {
    const int lit = progress::StarsForScore(score);
    ShowStars(lit);
    return lit == 3 ? 1 : 0;
}

void StarWidget::Reset() { ShowStars(0); }

void StarWidget::ShowStars(int lit) {
    // Null sprites are skipped, so Reset and ShowScore may be called before Build.
    for (int i = 0; i < 3; ++i)
        if (starSprites[i]) starSprites[i]->setTextureRect(i < lit ? litRect : unlitRect);
    if (!nextStarMark) return;
    // The mark sits over the next star to earn; with all three earned there is none.
    nextStarMark->setVisible(lit < 3);
    // With no star lit the mark is at -40, with one at the centre, with two at +40.
    if (lit < 3) nextStarMark->setPosition({starCentre.x + (lit - 1) * starSpacing, starCentre.y});
}
