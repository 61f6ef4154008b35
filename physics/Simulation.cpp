#include "physics/Simulation.h"

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <semaphore>
#include <thread>

#include "core/GameState.h"
#include "core/Units.h"
#include "physics/MovingBodies.h"

namespace physics {

namespace {

#ifndef MORVA_LOGIC_ON_MAIN_THREAD
// Body of the logic thread: one tick every GameState::logicTickMs until told to stop. Ticks start
// on a schedule rather than a sleep after each, so a fractional tick (the faster speeds) keeps its
// rate exactly instead of losing the sleep's overshoot every tick; a tick that overran its
// interval is followed at once by the next, with no burst to catch up.
void* RunLogicThread(void* startedSignal) {
    using Clock = std::chrono::steady_clock;
    Simulation& sim = Sim();
    std::lock_guard lifeLock(sim.threadLifeLock);
    static_cast<std::binary_semaphore*>(startedSignal)->release();

    Clock::time_point next = Clock::now();
    while (!sim.threadStopped.load()) {
        sim.LogicTick();
        next += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double, std::milli>(core::Game().logicTickMs.load()));
        const Clock::time_point now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
    return nullptr;
}
#endif

}  // namespace

Simulation& Sim() {
    static Simulation simulation;
    return simulation;
}

Simulation::~Simulation() { StopLogicThread(); }

World& Simulation::NewWorld(bool losesWithoutProtected) {
    std::lock_guard lock(worldLock);
    world.reset();
    world = std::make_unique<World>(losesWithoutProtected, messages);
    return *world;
}

void Simulation::ReleaseWorld() {
    std::lock_guard lock(worldLock);
    world.reset();
}

ShotSprite* Simulation::ShotInFlight() const { return world ? world->shot.load() : nullptr; }

void Simulation::LogicTick() {
    if (core::Game().isPaused.load()) return;
    std::lock_guard lock(worldLock);
    if (!world) return;
    world->Step(core::kStepSeconds);
    stepsTaken.fetch_add(1, std::memory_order_relaxed);
}

bool Simulation::IsSteppedByFrames() const {
#ifdef MORVA_LOGIC_ON_MAIN_THREAD
    return true;
#else
    return steppedByFrames.load();
#endif
}

void Simulation::StartLogicThread() {
    if (!threadStopped.load()) return;
    if (IsSteppedByFrames()) {
        threadStopped.store(false);
        return;
    }
#ifndef MORVA_LOGIC_ON_MAIN_THREAD  // a build without threads has only the frame-stepped logic
    pthread_attr_t attributes;
    bool detachedByAttributes = pthread_attr_init(&attributes) == 0;
    if (detachedByAttributes && pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) != 0) {
        pthread_attr_destroy(&attributes);
        detachedByAttributes = false;
    }

    threadStopped.store(false);
    // The new thread owns the life lock before we return, so a StopLogicThread right after this
    // call really waits for it (and a quick stop-and-restart never leaves two threads running).
    // Static, so that the new thread's signal never outlives the place it was sent to.
    static std::binary_semaphore started{0};
    pthread_t thread;
    const int failed =
        pthread_create(&thread, detachedByAttributes ? &attributes : nullptr, RunLogicThread, &started);
    if (detachedByAttributes) pthread_attr_destroy(&attributes);
    if (failed) return;  // the world simply does not move
    if (!detachedByAttributes) pthread_detach(thread);
    started.acquire();
#endif
}

void Simulation::StopLogicThread() {
    threadStopped.store(true);
    std::lock_guard waitForThread(threadLifeLock);
}

}  // namespace physics
