#include "physics/Simulation.h"

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <semaphore>

#include "core/GameState.h"
#include "core/Units.h"
#include "physics/MovingBodies.h"

namespace physics {

namespace {

// Body of the logic thread: one world step every GameState::logicTickMs until told to stop.
void* RunLogicThread(void* startedSignal) {
    Simulation& sim = Sim();
    std::lock_guard lifeLock(sim.threadLifeLock);
    static_cast<std::binary_semaphore*>(startedSignal)->release();

    while (!sim.threadStopped.load()) {
        const int t0 = NowMilliseconds();
        sim.LogicTick();
        const int elapsed = ElapsedMilliseconds(t0, NowMilliseconds());
        const int interval = core::Game().logicTickMs.load();
        if (elapsed < interval) usleep(static_cast<useconds_t>(interval - elapsed) * 1000);
    }
    return nullptr;
}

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
    if (world) world->Step(core::kStepSeconds);
}

void Simulation::StartLogicThread() {
    if (!threadStopped.load()) return;
#ifdef MORVA_LOGIC_ON_MAIN_THREAD
    threadStopped.store(false);
#else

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

int NowMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Unsigned arithmetic wraps at 32 bits by definition; a signed product would overflow.
    const std::uint32_t millis = static_cast<std::uint32_t>(now.tv_sec) * 1000u +
                                 static_cast<std::uint32_t>(now.tv_nsec / 1000000);
    return static_cast<int>(millis);
}

int ElapsedMilliseconds(int earlier, int later) {
    return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

}  // namespace physics
