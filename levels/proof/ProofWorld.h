#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "levels/LevelRecord.h"
#include "physics/Messages.h"

namespace engine {
class Node;
class SpriteBatch;
class Texture;
}  // namespace engine
class World;

// One shot into a fresh start of a level, as the player fires it.
struct ProofShot {
    int fireTick = 0;   // world steps from the level's start until the finger lifts
    double angle = 0;   // degrees from straight ahead, counter-clockwise

    bool operator==(const ProofShot&) const = default;
};

// What the shot did, as the play scene would score it.
struct ShotOutcome {
    bool won = false;
    int stars = 0;
    int points = 0;      // as the world posts them, before the play scene's random bonus (which never
                         // carries a shot's score over a star threshold: see LevelProof.cpp)
    int targetsHit = 0;
    int protectedHit = 0;
    int ticks = 0;       // steps from firing until the shot (and a weapon it knocked) was spent or the level decided

    bool ThreeStars() const { return won && stars == 3; }
};

// A level's world without a scene: built through the game's factories into nodes nothing draws,
// stepped as the play scene's logic steps it, its messages taken only for what the score and the
// outcome need (the points posted, the level won or lost) and for the sprites the world gives up.
// The world's sprites are engine nodes, so a ProofWorld is made, used and dropped on one thread,
// and no other thread may use the engine meanwhile.
class ProofWorld {
public:
    ProofWorld();
    ~ProofWorld();
    ProofWorld(const ProofWorld&) = delete;
    ProofWorld& operator=(const ProofWorld&) = delete;

    // Builds `level` afresh, waits, fires `shot` and follows it (and a weapon it knocks on) to its
    // end. With `path`, where the body that scores was after each step of the flight, in pixels.
    ShotOutcome Fire(const LevelData& level, const ProofShot& shot, std::vector<engine::Vec2>* path = nullptr);

private:
    void Build(const LevelData& level);
    void Release();
    void Step();
    void HandleMessages();

    engine::Texture* texture_ = nullptr;
    engine::SpriteBatch* batch_ = nullptr;
    engine::Node* field_ = nullptr;
    MessageQueue messages_;
    std::unique_ptr<World> world_;
    int points_ = 0;
    bool won_ = false;
};
