/*
 * Shows a hit's value as a label that pops, rests and fades, and keeps hold of the animation so
 * that ReleaseIfDone can tell when to let both go.
 */
#include "play/ScoreText.h"

#include <string>

#include "engine/action/ActionInterval.h"
#include "engine/scene/LabelAtlas.h"
#include "art/ArtRegions.h"
#include "core/SceneNodes.h"

void ScoreText::Show(const engine::Vec2& point, engine::Node* parent, int z, int value) {
    std::string text = std::to_string(value);
    // The digit atlases keep their minus sign in the cell of '/', just before '0'.
    if (text.front() == '-') text.front() = '/';
    // A value of -50 becomes "/50" in the loss digits; zero counts as a gain.
    const art::DigitAtlas& digits = value < 0 ? art::kLossDigits : art::kGainDigits;
    textLabel = core::DigitLabel(text, digits);
    textLabel->setPosition(point);
    textLabel->setAnchorPoint({0.5f, 0.5f});
    parent->addChild(textLabel, z);

    // The last step lasts as long as its longer part, 0.45 s, so the whole text takes 1.25 s.
    textAction = engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.4f), engine::ScaleTo::create(0.2f, 1.0f),
         engine::DelayTime::create(0.4f),
         engine::Spawn::create({engine::FadeOut::create(0.4f), engine::ScaleTo::create(0.45f, 1.5f)})});
    textLabel->runAction(textAction);
}

bool ScoreText::ReleaseIfDone() {
    if (textAction && textAction->isDone()) {
        textLabel.Reset();
        textAction.Reset();
        return true;
    }
    // A text that was never shown also counts as finished.
    return !textAction && !textLabel;
}
