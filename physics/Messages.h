#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace physics {

// What happened, one kind per message; what x, y and z carry depends on it.
enum class MessageType : std::uint8_t {
    Position = 0,        // object moved: x, y pixels; z sprite rotation
    ShotSpeed = 1,       // x = shot speed, m/s
    Remove = 2,          // object ended
    MoveCircle = 3,      // range circle centre: x, y
    PlanetDamaged = 4,   // object = the planet
    Explosion = 5,       // x, y place
    TargetHit = 6,       // x, y place
    ProtectedHit = 7,    // x, y place
    WeaponSwallowed = 8, // x, y place; z rotation
    Pulse = 9,           // object = the sprite to pulse
    Teleported = 10,
    Score = 11,          // x, y place; z points
    Swallowed = 13,
    WeaponKnock = 14,
    ShotLeftField = 15,
    LevelLost = 16,
    LevelWon = 17,
};

// Whether a message is heard: an explosion plays its sound, and a shot's removal stops its flight
// music at once. A quiet explosion is silent, and a quietly removed shot's music fades out by
// itself.
enum class MessageSound : std::uint8_t { Heard, Quiet };

}  // namespace physics

// What the world step tells the play scene: one record per thing that happened.
struct WorldMessage {
    void* object;  // the sprite or node the message is about, or null
    physics::MessageType type;
    float x, y, z;
    physics::MessageSound sound = physics::MessageSound::Heard;
};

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
    // Drops every pending message; the queue stays as it is. Takes no lock.
    void Clear();

    // Appends a message to `posted` (the caller holds the world lock, or the thread is stopped).
    // Inline: the world step posts several a tick.
    void Post(physics::MessageType type, void* object, float x, float y, float z,
              physics::MessageSound sound = physics::MessageSound::Heard) {
        // A closed queue has nobody listening (the level is being torn down): the message is dropped.
        if (!isOpen) return;
        posted.push_back({object, type, x, y, z, sound});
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
