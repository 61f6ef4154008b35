#pragma once

#include <optional>
#include <string>

#include "engine/base/Held.h"
#include "core/PlayLayout.h"
#include "core/draw/AimLine.h"
#include "engine/action/Animation.h"
#include "engine/base/Geometry.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "play/SteeringWheel.h"

namespace engine {
class Node;
class SpriteBatch;
}  // namespace engine

namespace play {

// An aim angle as the readout prints it: "12.3°", to a tenth of a degree.
std::string AimAngleText(double degrees);
// The unit vector `degrees` counter-clockwise from straight ahead.
engine::Vec2 AimDirection(double degrees);

// The cannon and the player's aim: the cannon's turn and pictures, the aim line and its angle
// readout, the aim by keys, the marker of the angle last fired after a restart, the steering
// wheel of the prop shot and the first second's delay before a level's first shot.
class Aim {
public:
    // The steering wheel's pictures in the HUD batch `ui`.
    void BuildWheel(engine::SpriteBatch* ui);
    // The aim line, the readout, the marker and the cannon (the picture of `cannonTag`) in the
    // play field.
    void Build(engine::Node* playField, int cannonTag);
    // The cannon's picture is its own (the chosen cannon's strip): it leaves the texture cache.
    void ReleaseCannonPicture();

    // Neither the steering wheel nor the first second's delay is in the way of an aim.
    bool IsReady() const { return !wheel.IsVisible() && fireDelay < 0; }
    // One frame of the first second's delay (a frame longer than layout::kLongestFrameSeconds
    // does not count).
    void CountDownFireDelay(float dt);
    // A new attempt: the first second's delay starts again.
    void RestartFireDelay() { fireDelay = layout::kFireDelaySeconds; }

    // A finger takes over the aim from the keys.
    void TakeFinger();
    void StartAiming() { isAiming = true; }
    void StopAiming() { isAiming = false; }
    void TurnToward(const engine::Vec2& p);
    // The cannon's pictures: drawn back (aiming) or at rest.
    void Cock();
    void Rest();
    // The cannon's angle as the player reads it: degrees counter-clockwise from straight ahead.
    double ShownDegrees() const;
    void DrawLineTo(const engine::Vec2& p);
    void HideLine();
    // The keys turn the aim `degrees` on (from the marked angle on the first press after a restart).
    void TurnByKeys(double degrees);
    // After a restart: the faint ray of `degrees` (the angle last fired in this level), if any.
    void ShowMarker(std::optional<double> degrees);
    void HideMarker();
    // After every firing: the key aim ends, the cannon plays its firing strip, the line and the
    // marker hide.
    void AfterFiring();
    // The prop shot leaves straight ahead, steered by the wheel, which shows.
    void FaceStraightAhead();
    SteeringWheel& Wheel() { return wheel; }
    // The cannon slides in from the left and settles.
    void SlideIn();
    engine::Sprite* Cannon() { return cannon; }

    // Back to a level's start: no aim by finger or keys, the line and the marker hidden, the wheel
    // hidden, the delay from the start, the cannon sliding in.
    void Reset();

    // Read only.
    const engine::Sprite* Cannon() const { return cannon; }
    const AimLine* Line() const { return aimLine; }
    const AimLine* Marker() const { return lastFiredMarker; }
    const engine::LabelAtlas* AngleReadout() const { return angleReadout; }
    const SteeringWheel& Wheel() const { return wheel; }
    bool IsAiming() const { return isAiming; }
    bool IsKeyAiming() const { return isKeyAiming; }
    double KeyAimDegrees() const { return keyAimDegrees; }
    float FireDelay() const { return fireDelay; }

private:
    engine::Held<engine::Sprite> cannon;
    engine::Held<engine::Animate> cannonFiring;  // null when the cannon's picture is missing
    engine::Held<AimLine> aimLine;
    SteeringWheel wheel;
    bool isAiming = false;
    // Aiming by keys: the arrows turned the cannon to this angle (degrees, counter-clockwise from
    // straight ahead) and a press of Space or Enter fires along it. Each press starts from the
    // angle the cannon shows; any firing or restart ends the key aim.
    bool isKeyAiming = false;
    double keyAimDegrees = 0;
    // The cannon's angle while the player aims, to a tenth of a degree, beside the cannon.
    engine::Held<engine::LabelAtlas> angleReadout;
    // The marker of the angle last fired and that angle, while the first arrow press may turn on
    // from it.
    engine::Held<AimLine> lastFiredMarker;
    std::optional<double> markerDegrees;
    bool keysStartFromMarker = false;
    // Seconds until the first aimed shot of a level may leave; below zero once it may.
    float fireDelay = layout::kFireDelaySeconds;
};

}  // namespace play
