#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {
class Node;
}

// What the world step tells the play scene. One heap record per message, deleted by whoever
// handles or discards it.
struct VOK_Message {
    VOK_Message(void* object, std::uint8_t type, float x, float y, float z)
        : object(object), type(type), x(x), y(y), z(z) {}

    void* object;  // the sprite or node the message is about, or null
    std::uint8_t type;
    float x, y, z;
};

// Message types.
enum EX_MessageType : std::uint8_t {
    EX_MsgPosition = 0,        // object moved: x, y pixels; z sprite rotation
    EX_MsgShotSpeed = 1,       // x = shot speed, m/s
    EX_MsgRemove = 2,          // object ended; for the shot x < 10 stops the flight music at once
    EX_MsgMoveCircle = 3,      // range circle centre: x, y
    EX_MsgPlanetDamaged = 4,   // object = the planet
    EX_MsgExplosion = 5,       // x, y place; z ≤ 10 plays the explosion sound
    EX_MsgTargetHit = 6,       // x, y place
    EX_MsgProtectedHit = 7,    // x, y place
    EX_MsgWeaponSwallowed = 8, // x, y place; z rotation
    EX_MsgPulse = 9,           // object = the sprite to pulse
    EX_MsgTeleported = 10,
    EX_MsgScore = 11,          // x, y place; z points
    EX_MsgSwallowed = 13,
    EX_MsgWeaponKnock = 14,
    EX_MsgShotLeftField = 15,
    EX_MsgLevelLost = 16,
    EX_MsgLevelWon = 17,
};

// A sound switch rides on two messages: a shot's removal stops the flight music at once when its
// x is below this, and an explosion plays its sound when its z is at most this.
inline constexpr float EX_MsgSoundSwitch = 10.0f;
// A value past the switch: a silent explosion, or a shot whose flight music fades out by itself.
inline constexpr float EX_MsgQuiet = 100.0f;

// The logic thread, its locks and the two message vectors between the world step and the scene.
// Lock order: EX_lockOBJ before EX_lockMSG, never the reverse.
class Cmessage {
public:
    // True while no logic thread runs, or when the running one must stop at its next loop test.
    static std::atomic<bool> EX_Thread_isExit;
    static std::mutex EX_lockOBJ;   // the world, the registries and Vector_box2d
    static std::mutex EX_lockMSG;   // Vector_Interactive
    static std::mutex EX_lockEXIT;  // held by the logic thread for its whole life
    static std::vector<VOK_Message*>* Vector_box2d;        // posted by the current step
    static std::vector<VOK_Message*>* Vector_Interactive;  // handed over, not yet handled

    static void CreateVectorMSG();
    // Deletes every pending record; with `destroyVectors` also frees both vectors. Takes no lock.
    static void FreeAllMsg(bool destroyVectors);
    // Appends a message to Vector_box2d (caller holds the world lock, or the thread is stopped).
    static void Post(std::uint8_t type, void* object, float x, float y, float z);
    // Moves the step's messages over to the scene, under the message lock.
    static void box2d_to_Interactive();
    // Handles every handed-over message on the main thread; `scene` is the play scene.
    static void CG_SceneHandleMSG(engine::Node* scene);

    // Starts the logic thread unless one runs already. While the logic is stepped by frames (see
    // SetSteppedByFrames) no thread starts: the logic is only marked as running, and the host calls
    // LogicTick from its frame loop every EX_nAnimationInterval ms of its clock.
    static void CreateThread();
    // One tick of the logic: a world step under the world lock, unless the game is paused.
    static void LogicTick();
    // Stops the logic thread and waits until it has left its loop.
    static void VOK_SleepExit();

    // True: ticks come from the host's frame loop instead of a thread of their own. Set before the
    // first level starts; a scripted run sets it to step the world on a virtual clock.
    static void SetSteppedByFrames(bool on);
    static bool IsSteppedByFrames();
    // A level's logic runs (its thread, or its frame-stepped ticks).
    static bool IsLogicRunning() { return !EX_Thread_isExit.load(); }
    // World steps taken since the process started.
    static unsigned long long StepsTaken();

    // Milliseconds of a steady clock, wrapping at 32 bits; only differences are meaningful.
    static int VOKgetCurrentMillSecond();
    // later − earlier of two readings, correct across the 32-bit wrap.
    static int VOKElapsedMillSecond(int earlier, int later);
};

// Body of the logic thread: one tick every EX_nAnimationInterval ms until told to stop; a tick that
// overran its interval is followed at once by the next.
void* CVOK_threadLogic(void* startedSignal);
