#include "physics/Messages.h"

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <semaphore>
#include <thread>

#include "core/GameState.h"
#include "physics/World.h"
#include "core/Units.h"

namespace {
// Room so that a normal tick never reallocates.
constexpr std::size_t kInteractiveReserve = 200;
constexpr std::size_t kBox2dReserve = 150;

void DeleteAll(std::vector<VOK_Message*>* messages) {
    if (!messages) return;
    for (VOK_Message* message : *messages) delete message;
    messages->clear();
}
}  // namespace

std::atomic<bool> Cmessage::EX_Thread_isExit{true};
std::mutex Cmessage::EX_lockOBJ;
std::mutex Cmessage::EX_lockMSG;
std::mutex Cmessage::EX_lockEXIT;
std::vector<VOK_Message*>* Cmessage::Vector_box2d = nullptr;
std::vector<VOK_Message*>* Cmessage::Vector_Interactive = nullptr;

namespace {
std::atomic<bool> steppedByFrames{false};
std::atomic<unsigned long long> stepsTaken{0};
}  // namespace

void Cmessage::SetSteppedByFrames(bool on) { steppedByFrames.store(on); }

bool Cmessage::IsSteppedByFrames() { return steppedByFrames.load(); }

unsigned long long Cmessage::StepsTaken() { return stepsTaken.load(); }

void Cmessage::CreateVectorMSG() {
    if (!Vector_Interactive) Vector_Interactive = new std::vector<VOK_Message*>();
    if (!Vector_box2d) Vector_box2d = new std::vector<VOK_Message*>();
    Vector_Interactive->reserve(kInteractiveReserve);
    Vector_box2d->reserve(kBox2dReserve);
}

void Cmessage::FreeAllMsg(bool destroyVectors) {
    DeleteAll(Vector_Interactive);
    DeleteAll(Vector_box2d);
    if (destroyVectors) {
        delete Vector_Interactive;
        delete Vector_box2d;
        Vector_Interactive = nullptr;
        Vector_box2d = nullptr;
    }
}

void Cmessage::Post(std::uint8_t type, void* object, float x, float y, float z) {
    // Without a queue nobody listens (the level is being torn down): the message is dropped.
    if (!Vector_box2d) return;
    Vector_box2d->push_back(new VOK_Message(object, type, x, y, z));
}

void Cmessage::box2d_to_Interactive() {
    std::lock_guard messageLock(EX_lockMSG);
    if (!Vector_box2d) return;
    if (!Vector_Interactive) {
        DeleteAll(Vector_box2d);
        return;
    }
    Vector_Interactive->insert(Vector_Interactive->end(), Vector_box2d->begin(), Vector_box2d->end());
    Vector_box2d->clear();
}

void Cmessage::CreateThread() {
    if (!EX_Thread_isExit.load()) return;
    if (steppedByFrames.load()) {
        EX_Thread_isExit.store(false);
        return;
    }

    pthread_attr_t attributes;
    bool detachedByAttributes = pthread_attr_init(&attributes) == 0;
    if (detachedByAttributes &&
        pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) != 0) {
        pthread_attr_destroy(&attributes);
        detachedByAttributes = false;
    }

    EX_Thread_isExit.store(false);
    // The new thread owns the exit lock before we return, so a VOK_SleepExit right after this
    // call really waits for it (and a quick stop-and-restart never leaves two threads running).
    // Static, so that the new thread's signal never outlives the place it was sent to.
    static std::binary_semaphore started{0};
    pthread_t thread;
    const int failed =
        pthread_create(&thread, detachedByAttributes ? &attributes : nullptr, CVOK_threadLogic, &started);
    if (detachedByAttributes) pthread_attr_destroy(&attributes);
    if (failed) return;  // the world simply does not move
    if (!detachedByAttributes) pthread_detach(thread);
    started.acquire();
}

void Cmessage::VOK_SleepExit() {
    EX_Thread_isExit.store(true);
    std::lock_guard waitForThread(EX_lockEXIT);
}

int Cmessage::VOKgetCurrentMillSecond() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Unsigned arithmetic wraps at 32 bits by definition; a signed product would overflow.
    const std::uint32_t millis = static_cast<std::uint32_t>(now.tv_sec) * 1000u +
                                 static_cast<std::uint32_t>(now.tv_nsec / 1000000);
    return static_cast<int>(millis);
}

int Cmessage::VOKElapsedMillSecond(int earlier, int later) {
    return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

void Cmessage::LogicTick() {
    if (EX_isPause.load()) return;
    std::lock_guard worldLock(EX_lockOBJ);
    CVOKGame::CG_Step(EX_StandardStep);
    stepsTaken.fetch_add(1, std::memory_order_relaxed);
}

void* CVOK_threadLogic(void* startedSignal) {
    using Clock = std::chrono::steady_clock;
    std::lock_guard exitLock(Cmessage::EX_lockEXIT);
    static_cast<std::binary_semaphore*>(startedSignal)->release();

    // Ticks start on a schedule rather than a sleep after each, so a fractional interval (the
    // faster speeds) keeps its rate exactly instead of losing the sleep's overshoot every tick.
    Clock::time_point next = Clock::now();
    while (!Cmessage::EX_Thread_isExit.load()) {
        Cmessage::LogicTick();
        next += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double, std::milli>(EX_nAnimationInterval.load()));
        const Clock::time_point now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // overran: the next tick at once, and no burst to catch up
    }
    return nullptr;
}
