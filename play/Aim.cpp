#include "play/Aim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>

#include "art/ArtRegions.h"
#include "art/DigitAtlases.h"
#include "core/GameState.h"
#include "core/FrameAnimation.h"
#include "core/TextBlock.h"
#include "core/VectorMath.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteBatch.h"

namespace play {

namespace {
// The cannon aims ahead of itself: a shot fired backwards would leave the field at once.
constexpr double kAimLimitDegrees = 89.9;
// How far ahead of the muzzle the key-aimed line reaches.
constexpr float kKeyAimLineLength = 300;

// The cannon holds its angle as a float: an angle within this many tenths of a whole tenth is
// read as that tenth.
constexpr double kOnATenth = 1e-3;

// An angle near a whole tenth of a degree is put exactly on it, so that any angle the keys reach
// is reached again press by press; an angle a finger left between tenths stays where it is.
double OnItsTenth(double degrees) {
    const double tenths = std::round(degrees * 10);
    return std::abs(degrees * 10 - tenths) < kOnATenth ? tenths / 10 : degrees;
}
}  // namespace

std::string AimAngleText(double degrees) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", degrees);
    std::string shown = text;
    if (shown == "-0.0") shown = "0.0";  // a hair below straight ahead reads as straight ahead
    return shown + art::kDegreeSign;
}

engine::Vec2 AimDirection(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {float(std::cos(radians)), float(std::sin(radians))};
}

void Aim::BuildWheel(engine::SpriteBatch* ui) {
    wheel.Build(ui, layout::kZSteeringWheel, ui->getTexture(), layout::kSteeringWheelCentre);
}

void Aim::Build(engine::Node* playField, int cannonTag) {
    aimLine = AimLine::create();
    aimLine->ScalePenWidth(core::Game().displayScale);
    aimLine->setVisible(false);
    playField->addChild(aimLine, layout::kZAimLine);

    angleReadout = core::TextLabel(AimAngleText(0));
    angleReadout->setScale(layout::kAimAngleReadoutScale);
    angleReadout->setPosition(layout::kAimAngleReadoutPos);
    angleReadout->setVisible(false);
    playField->addChild(angleReadout, layout::kZAimLine);
    lastFiredMarker = AimLine::create();
    lastFiredMarker->ScalePenWidth(core::Game().displayScale);
    lastFiredMarker->SetLook(layout::kLastFiredMarkerColour, layout::kLastFiredMarkerLength);
    lastFiredMarker->setVisible(false);
    playField->addChild(lastFiredMarker, layout::kZAimLine);

    engine::Texture* cannonTexture = nullptr;
    if (art::IsCannonTag(cannonTag))
        cannonTexture = engine::TextureCache::instance().addImage(art::kCannons[cannonTag].file);
    cannon = cannonTexture ? engine::Sprite::createWithTexture(cannonTexture, art::kCannonRest.rect)
                           : engine::Sprite::create();
    cannon->setPosition(layout::kCannonStartPos);
    playField->addChild(cannon, layout::kZCannon);
    if (cannonTexture)
        cannonFiring = core::FrameAnimation(cannonTexture, art::kCannonFiring.rect, art::kCannonFiring.frames,
                                            layout::kCannonFireFrameSeconds, 1, art::kCannonFiring.firstRowFrames,
                                            art::kCannonFiring.secondRowShifted);
}

void Aim::ReleaseCannonPicture() {
    if (cannon && cannon->getTexture()) engine::TextureCache::instance().removeTexture(cannon->getTexture());
}

void Aim::CountDownFireDelay(float dt) {
    if (fireDelay >= 0 && dt < layout::kLongestFrameSeconds) fireDelay -= dt;
}

void Aim::TakeFinger() {
    isKeyAiming = false;
    keysStartFromMarker = false;
}

void Aim::TurnToward(const engine::Vec2& p) {
    const engine::Vec2 d = p - cannon->getPosition();
    cannon->setRotation(-core::SignedAngleDegrees(layout::kCannonFacing, d));
}

void Aim::Cock() { cannon->setTextureRect(art::kCannonCocked.rect); }

void Aim::Rest() { cannon->setTextureRect(art::kCannonRest.rect); }

double Aim::ShownDegrees() const { return -double(cannon->getRotation()); }

void Aim::DrawLineTo(const engine::Vec2& p) {
    aimLine->setVisible(true);
    aimLine->SetRay(layout::kCannonPos, aimLine->convertToNodeSpace(p));
    angleReadout->setString(AimAngleText(ShownDegrees()));
    angleReadout->setVisible(true);
}

void Aim::HideLine() {
    aimLine->setVisible(false);
    angleReadout->setVisible(false);
}

void Aim::TurnByKeys(double degrees) {
    // The keys turn the cannon on from the angle it shows, wherever a finger, a restart or the
    // last key left it; the first press after a restart turns on from the marked angle last fired.
    const double from = keysStartFromMarker ? *markerDegrees : ShownDegrees();
    keysStartFromMarker = false;
    keyAimDegrees = std::clamp(OnItsTenth(from + degrees), -kAimLimitDegrees, kAimLimitDegrees);
    isKeyAiming = true;
    isAiming = false;
    cannon->setRotation(float(-keyAimDegrees));
    Cock();
    DrawLineTo(layout::kCannonPos + AimDirection(keyAimDegrees) * kKeyAimLineLength);
}

void Aim::ShowMarker(std::optional<double> degrees) {
    markerDegrees = degrees;
    keysStartFromMarker = degrees.has_value();
    lastFiredMarker->setVisible(keysStartFromMarker);
    if (!degrees) return;
    lastFiredMarker->SetRay(layout::kCannonPos, layout::kCannonPos + AimDirection(*degrees));
}

void Aim::HideMarker() {
    lastFiredMarker->setVisible(false);
    keysStartFromMarker = false;
}

void Aim::AfterFiring() {
    isKeyAiming = false;
    if (cannonFiring) cannon->stopAction(cannonFiring);
    Rest();
    if (cannonFiring) cannon->runAction(cannonFiring);
    HideLine();
    HideMarker();
}

void Aim::FaceStraightAhead() { cannon->setRotation(0); }

void Aim::SlideIn() {
    cannon->stopAllActions();
    cannon->setRotation(0);
    cannon->setPosition(layout::kCannonStartPos);
    cannon->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(layout::kCannonSlideSeconds, layout::kCannonPos), layout::kCannonSlidePeriod));
}

void Aim::Reset() {
    fireDelay = layout::kFireDelaySeconds;
    isAiming = false;
    isKeyAiming = false;
    keyAimDegrees = 0;
    HideLine();
    HideMarker();
    markerDegrees.reset();
    wheel.SetVisible(false);
    SlideIn();
}

}  // namespace play
