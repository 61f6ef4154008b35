#pragma once

#include <vector>

#include "engine/base/Held.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Small pictures that go with bodies of the level: the guard mark beside a friendly ship, the
// twin ring over a teleporter end. Each keeps to its body at a fixed offset (bodies orbit), and
// hides once its body has left the stage (a ship hit).
class FollowMarks {
public:
    FollowMarks() = default;
    FollowMarks(const FollowMarks&) = delete;
    FollowMarks& operator=(const FollowMarks&) = delete;
    FollowMarks(FollowMarks&& other) noexcept;
    FollowMarks& operator=(FollowMarks&& other) noexcept;
    ~FollowMarks();

    // `mark`, already added to a node in the body's coordinates, follows `body` at `offset`.
    void Add(engine::Sprite* mark, engine::Node* body, engine::Vec2 offset);
    // Every mark to its body's place, or hidden with its body gone.
    void Follow();
    void Clear();

    struct Mark {
        engine::Held<engine::Sprite> sprite;
        engine::Node* body;  // one reference while the mark lives, so a removed body is still readable
        engine::Vec2 offset;
    };
    const std::vector<Mark>& Marks() const { return marks; }

private:
    std::vector<Mark> marks;
};
