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

    // Starts the logic thread unless one runs already. While the logic is stepped by frames (a
    // build with MORVA_LOGIC_ON_MAIN_THREAD, the browser's, which has one thread; or a scripted
    // run on a virtual clock) no thread starts: the logic is only marked as running, and the host
    // calls LogicTick from its frame loop every GameState::logicTickMs.
    void StartLogicThread();
    // Ticks come from the host's frame loop instead of a thread of their own. Set before the first
    // level starts.
    void SetSteppedByFrames(bool on) { steppedByFrames.store(on); }
    bool IsSteppedByFrames() const;
    // World steps taken since the process started.
    unsigned long long StepsTaken() const { return stepsTaken.load(); }
    // One tick of the logic: a world step under the world lock, unless the game is paused.
    void LogicTick();
    // Stops the logic thread and waits until it has left its loop.
    void StopLogicThread();

    std::mutex worldLock;  // the world, its registries and the posted messages
    MessageQueue messages;
    std::unique_ptr<World> world;  // the level's world, null between levels

    // True while no logic thread runs, or when the running one must stop at its next loop test.
    std::atomic<bool> threadStopped{true};
    std::mutex threadLifeLock;  // held by the logic thread for its whole life

private:
    std::atomic<bool> steppedByFrames{false};
    std::atomic<unsigned long long> stepsTaken{0};
};

// The one simulation of the process.
Simulation& Sim();

}  // namespace physics
