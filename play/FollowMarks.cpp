/*
 * Keeps each mark sprite at a fixed offset from its body and hides it when the body is off the
 * stage. Add takes a reference on the body, Follow reads the body's place, and Clear gives the
 * reference back.
 */
#include "play/FollowMarks.h"

#include "engine/scene/Sprite.h"

// The references move with the entries; the emptied source has none left to release.
FollowMarks::FollowMarks(FollowMarks&& other) noexcept : marks(std::move(other.marks)) { other.marks.clear(); }

FollowMarks& FollowMarks::operator=(FollowMarks&& other) noexcept {
    if (this != &other) {
        Clear();
        marks = std::move(other.marks);
        other.marks.clear();
    }
    return *this;
}

FollowMarks::~FollowMarks() { Clear(); }

void FollowMarks::Add(engine::Sprite* mark, engine::Node* body, engine::Vec2 offset) {
    body->retain();
    Mark m{{}, body, offset};
    m.sprite = mark;
    marks.push_back(std::move(m));
    Follow();
}

void FollowMarks::Follow() {
    for (Mark& m : marks) {
        const bool onStage = m.body->getParent() != nullptr && m.body->isVisible();
        m.sprite->setVisible(onStage);
        if (onStage) m.sprite->setPosition(m.body->getPosition() + m.offset);
    }
}

void FollowMarks::Clear() {
    // The body is a raw pointer, so its reference must be released by hand before the entry goes.
    for (Mark& m : marks) m.body->release();
    marks.clear();
}
