#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

#include "core/PlayLayout.h"
#include "core/Units.h"
#include "levels/LevelRecord.h"
#include "levels/proof/FiringRules.h"
#include "play/PlayedLevel.h"

class PlayScene;

// One shot as the player fires it: how many world steps to wait first (so that orbits turn to the
// wanted phase) and where the finger lifts, as an angle from the cannon.
struct PlannedShot {
    int waitTicks = 0;
    double angle = 0;  // degrees, counter-clockwise from straight ahead (+x)
};

struct ShotResult {
    int teleports = 0;  // times the shot, or a weapon it knocked on, went through a teleporter
    int targetsHit = 0;
    int protectedHit = 0;
    int points = 0;  // what the shot added to the level's score
    int ticks = 0;   // steps from firing until the shot (and a weapon it knocked) was spent or the level decided
};

// The real play scene in a headless engine (null renderer, recorded sound and message boxes, the
// generated pictures) with no logic thread: the world is stepped and its messages handled here,
// one 1/60-s step at a time, so every run of the same shots gives the same result.
class HeadlessPlay {
public:
    // The game's firing rules (levels/proof/FiringRules.h), by their names in the checker.
    static constexpr int kEarliestFireTick = levels::kEarliestFireTick;
    static constexpr int kSteadyAimTick = levels::kSteadyAimTick;
    static constexpr int kShotTickLimit = levels::kShotTickLimit;
    static engine::Vec2 CannonAt(int tick) { return levels::CannonAt(tick); }
    static engine::Vec2 FingerFor(double degrees) { return levels::FingerFor(degrees); }

    // Sets the engine up once per process. False, with the reason, when the pictures are missing.
    static bool StartEngine(const std::string& assetsDir, std::string* error);
    static void StopEngine();

    HeadlessPlay();
    ~HeadlessPlay();
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    // A fresh start of a catalogue level, built by the play scene itself.
    void BuildCatalogueLevel(int chapter, int level);
    // A fresh start of any level record, built the way the play scene builds a catalogue level.
    void BuildLevel(const LevelData& level);

    // Waits, fires from the muzzle through the shot factory and follows the shot, and a weapon it
    // knocks on, to their end. Fired before the cannon rests, the shot leaves towards the aim's
    // finger as seen from where the cannon is then, as in the game. With `path`, where the body that scores (the shot, then a weapon it
    // knocked on) was after each step of the flight, in play-field pixels.
    ShotResult Fire(const PlannedShot& shot, std::vector<engine::Vec2>* path = nullptr);

    bool IsDecided() const;
    bool IsWon() const;
    int Score() const;
    int Stars() const;
    int TargetsLeft() const;
    int ProtectedLeft() const;

private:
    void EnterScene(const play::PlayedLevel& level);
    // A fresh start of `level` in the one play scene.
    void Play(play::PlayedLevel level);
    void ClearLevel();
    void Step();

    PlayScene* game_ = nullptr;
    int builds_ = 0;
};
