#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

// What the world step tells the play scene: one record per thing that happened.
struct WorldMessage {
    void* object;  // the sprite or node the message is about, or null
    std::uint8_t type;
    float x, y, z;
};

namespace physics {

// Message types.
enum MessageType : std::uint8_t {
    MsgPosition = 0,        // object moved: x, y pixels; z sprite rotation
    MsgShotSpeed = 1,       // x = shot speed, m/s
    MsgRemove = 2,          // object ended; for the shot x < 10 stops the flight music at once
    MsgMoveCircle = 3,      // range circle centre: x, y
    MsgPlanetDamaged = 4,   // object = the planet
    MsgExplosion = 5,       // x, y place; z ≤ 10 plays the explosion sound
    MsgTargetHit = 6,       // x, y place
    MsgProtectedHit = 7,    // x, y place
    MsgWeaponSwallowed = 8, // x, y place; z rotation
    MsgPulse = 9,           // object = the sprite to pulse
    MsgTeleported = 10,
    MsgScore = 11,          // x, y place; z points
    MsgSwallowed = 13,
    MsgWeaponKnock = 14,
    MsgShotLeftField = 15,
    MsgLevelLost = 16,
    MsgLevelWon = 17,
};

// A sound switch rides on two messages: a shot's removal stops the flight music at once when its
// x is below this, and an explosion plays its sound when its z is at most this.
inline constexpr float kMsgSoundSwitch = 10.0f;
// A value past the switch: a silent explosion, or a shot whose flight music fades out by itself.
inline constexpr float kMsgQuiet = 100.0f;

}  // namespace physics

// The two lists between the world step and the play scene. The step posts into `posted` (under
// the world lock) and hands the tick's messages over at its end; the scene drains `handedOver`
// once per frame. The queue is open while a level is in play; closed, it drops what is posted.
// Lock order: the world lock before handOverLock, never the reverse.
class MessageQueue {
public:
    MessageQueue() = default;
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    // Opens the queue for a level, with room so that a normal tick never reallocates.
    void Open();
    // Drops every pending message and closes the queue. Takes no lock: the logic thread must be
    // stopped.
    void Close();
    bool IsOpen() const { return isOpen; }
    // Drops every pending message; the queue stays as it is. Takes no lock.
    void Clear();

    // Appends a message to `posted` (the caller holds the world lock, or the thread is stopped).
    // Inline: the world step posts several a tick.
    void Post(std::uint8_t type, void* object, float x, float y, float z) {
        // A closed queue has nobody listening (the level is being torn down): the message is dropped.
        if (!isOpen) return;
        posted.push_back({object, type, x, y, z});
    }
    // Moves the posted messages over to the scene, under handOverLock.
    void HandOver();
    // Calls `handle` for every handed-over message in order, under handOverLock, and forgets them.
    template <class Handler>
    void Drain(Handler&& handle) {
        std::lock_guard lock(handOverLock);
        if (!isOpen) return;
        for (const WorldMessage& message : handedOver) handle(message);
        handedOver.clear();
    }

    std::mutex handOverLock;             // guards handedOver
    std::vector<WorldMessage> posted;      // posted by the current step
    std::vector<WorldMessage> handedOver;  // handed over, not yet handled

private:
    bool isOpen = false;
};
