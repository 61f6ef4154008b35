#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "physics/Messages.h"
#include "physics/World.h"

class ShotSprite;

namespace physics {

// Everything of the level in play that the logic thread shares with the main thread: the world,
// the lock that guards it, the message queue to the play scene and the thread itself.
//
// Threads: the logic thread steps the world every tick under worldLock while the game is not
// paused; the main thread builds and releases the world while the thread is stopped, fires shots
// under worldLock and drains the messages. Lock order: worldLock before the queue's handOverLock.
class Simulation {
public:
    Simulation() = default;
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();

    // A fresh world for a new level (any world before it is released first).
    World& NewWorld(bool losesWithoutProtected);
    // Frees the level: its sprites, registries and world, under the world lock. The logic thread
    // must be stopped and the pending messages handled first.
    void ReleaseWorld();
    // The shot in flight, or null (also without a world). Main thread.
    ShotSprite* ShotInFlight() const;

    // Starts the logic thread unless one runs already. A build with MORVA_LOGIC_ON_MAIN_THREAD
    // (the browser's, which has one thread) starts no thread: it only marks the logic as
    // running, and its host calls LogicTick from the frame loop every GameState::logicTickMs.
    void StartLogicThread();
    // One tick of the logic: a world step under the world lock, unless the game is paused.
    void LogicTick();
    // Stops the logic thread and waits until it has left its loop.
    void StopLogicThread();
    bool IsLogicThreadStopped() const { return threadStopped.load(); }

    std::mutex worldLock;  // the world, its registries and the posted messages
    MessageQueue messages;
    std::unique_ptr<World> world;  // the level's world, null between levels

    // True while no logic thread runs, or when the running one must stop at its next loop test.
    std::atomic<bool> threadStopped{true};
    std::mutex threadLifeLock;  // held by the logic thread for its whole life
};

// The one simulation of the process.
Simulation& Sim();

// Milliseconds of a steady clock, wrapping at 32 bits; only differences are meaningful.
int NowMilliseconds();
// later − earlier of two readings, correct across the 32-bit wrap.
int ElapsedMilliseconds(int earlier, int later);

}  // namespace physics
