/*
 * Turns the cannon's rotation into a printed angle and a remembered one. BuildAimGuides creates
 * the hidden nodes the other methods use, so it must run first. RememberFiredAngle stores the
 * angle together with the level's key, and ShowLastFiredMarker draws it only while that key still
 * matches.
 */
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "art/DigitAtlases.h"
#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "core/TextBlock.h"
#include "core/draw/AimLine.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "play/PlayScene.h"

// What helps the player read the aim: the angle beside the cannon while aiming, and after a
// restart the faint ray of the angle last fired.

std::string play::AimAngleText(double degrees) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", degrees);
    std::string shown = text;
    // Tested on the rounded text, not the number: -0.04 prints as "-0.0" and is corrected, while
    // -0.06 prints as "-0.1" and keeps its sign.
    if (shown == "-0.0") shown = "0.0";  // a hair below straight ahead reads as straight ahead
    return shown + art::kDegreeSign;
}

engine::Vec2 play::AimDirection(double degrees) {
    // The maths functions take radians. 0 degrees gives (1, 0) and 90 gives (0, 1).
    const double radians = degrees * std::numbers::pi / 180;
    return {float(std::cos(radians)), float(std::sin(radians))};
}

void PlayScene::BuildAimGuides() {
    aim.angleReadout = core::TextLabel(play::AimAngleText(0));
    aim.angleReadout->setScale(layout::kAimAngleReadoutScale);
    aim.angleReadout->setPosition(layout::kAimAngleReadoutPos);
    aim.angleReadout->setVisible(false);
    field.playField->addChild(aim.angleReadout, layout::kZAimLine);
    aim.lastFiredMarker = AimLine::create();
    aim.lastFiredMarker->ScalePenWidth(core::Game().displayScale);
    aim.lastFiredMarker->SetLook(layout::kLastFiredMarkerColour, layout::kLastFiredMarkerLength);
    aim.lastFiredMarker->setVisible(false);
    field.playField->addChild(aim.lastFiredMarker, layout::kZAimLine);
}

// The sprite's rotation counts clockwise, the readout counter-clockwise, so a rotation of -30
// reads as 30.
double PlayScene::ShownCannonDegrees() const { return -double(aim.cannon->getRotation()); }

void PlayScene::DrawAimLineTo(const engine::Vec2& p) {
    aim.aimLine->setVisible(true);
    aim.aimLine->SetRay(layout::kCannonPos, aim.aimLine->convertToNodeSpace(p));
    // The text comes from the cannon's rotation, not from p, so the cannon must be turned before
    // this is called.
    aim.angleReadout->setString(play::AimAngleText(ShownCannonDegrees()));
    aim.angleReadout->setVisible(true);
}

void PlayScene::HideAimLine() {
    aim.aimLine->setVisible(false);
    aim.angleReadout->setVisible(false);
}

void PlayScene::RememberFiredAngle() {
    aim.lastFiredDegrees = ShownCannonDegrees();
    aim.lastFiredLevel = LevelKey();
}

void PlayScene::ShowLastFiredMarker() {
    // An angle from another level is dropped first; the marker and the key aim's starting point
    // then both depend on whether one remains.
    if (aim.lastFiredLevel != LevelKey()) aim.lastFiredDegrees.reset();
    aim.keysStartFromMarker = aim.lastFiredDegrees.has_value();
    aim.lastFiredMarker->setVisible(aim.keysStartFromMarker);
    if (!aim.lastFiredDegrees) return;
    // The second point lies one unit from the muzzle and serves to give the direction.
    aim.lastFiredMarker->SetRay(layout::kCannonPos, layout::kCannonPos + play::AimDirection(*aim.lastFiredDegrees));
}

// The stored angle stays, so a later restart of the same level can show it again.
void PlayScene::HideLastFiredMarker() {
    aim.lastFiredMarker->setVisible(false);
    aim.keysStartFromMarker = false;
}
