#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/base/Held.h"
#include "core/Sound.h"
#include "engine/base/Geometry.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "play/EffectKinds.h"
#include "play/ScoreText.h"

namespace engine {
class LabelAtlas;
class Node;
class SpriteBatch;
}  // namespace engine

namespace play {

// What the play scene shows and plays around the bodies: the shot's trail effects, the ambient
// rings, bursts, the marks of the last shot's hits, the floating score texts and the fading of the
// flight sound. It draws into the nodes it is built over; the play scene's field holds them.
class Effects {
public:
    // The ambient rings in `backgroundRoot`, the trail effects (stopped) in `playField`; hit marks go
    // into `objects`, the three-star burst into `screen` (it does not follow the camera).
    void Build(engine::Node* screen, engine::Node* backgroundRoot, engine::Node* playField, engine::SpriteBatch* objects);

    // A shot leaves the cannon at `from`: the muzzle burst at `cannon`'s mouth, the trail effects
    // restarted there, the fire sound and the flight music.
    void StartLaunch(engine::Sprite* cannon, const engine::Vec2& from);
    // The shot moved to `at`, turned `rotation` degrees: the trail effects follow it.
    void MoveTrail(const engine::Vec2& at, float rotation);
    // The shot's smoke and glow trail, reset and stopped (the shot is gone).
    void StopShotTrail();
    void StartHitBurst(const engine::Vec2& point, EffectKind kind);
    void AddHitMark(const engine::Vec2& point, EffectKind kind, float angle);
    // The marks of the last shot go (a new one is fired).
    void ClearHitMarks();
    void ShowScoreText(const engine::Vec2& point, int value);
    void ReleaseFinishedScoreTexts();
    // The shot left the field: its flight sound fades from now.
    void StartFlightFade();
    // One frame of the fade, `dt` seconds, while no shot flies.
    void FadeFlightSound(float dt, bool shotInFlight);
    // The celebration of a three-star win, started and autoreleased, for the caller to place.
    static engine::ParticleSystem* NewCelebration();

    // Back to a level's start: no marks, no texts, the trail stopped, the flight sound at its
    // volume and not fading. The ambient rings go on.
    void Reset();

    // Read only.
    const engine::ParticleSystem* Smoke() const { return smoke; }
    const engine::ParticleSystem* Glow() const { return glow; }
    std::vector<const engine::Sprite*> HitMarks() const;
    std::vector<const engine::LabelAtlas*> ScoreTexts() const;
    bool IsFlightSoundFading() const { return isFlightSoundFading; }
    float FlightVolume() const { return flightVolume; }

private:
    engine::Node* screen = nullptr;
    engine::Node* playField = nullptr;
    engine::SpriteBatch* objects = nullptr;
    engine::Held<engine::ParticleSystem> smoke;  // the shot's trail effects
    engine::Held<engine::ParticleSystem> glow;
    engine::Held<engine::ParticleSystem> ambient;
    std::vector<engine::Held<engine::Sprite>> hitMarks;  // of the last shot, gone at the next firing
    std::list<std::unique_ptr<ScoreText>> scoreTexts;
    bool isFlightSoundFading = false;
    float flightVolume = sound::kFlightVolume;
};

}  // namespace play
