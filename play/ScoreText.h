#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class LabelAtlas;
class Node;
class Sequence;
}  // namespace engine

// One floating score text: pops up where a hit scored, then fades away. Red for a loss, green else.
class ScoreText {
public:
    ScoreText() = default;
    ScoreText(const ScoreText&) = delete;
    ScoreText& operator=(const ScoreText&) = delete;
    ~ScoreText();

    void Show(const engine::Vec2& point, engine::Node* parent, int z, int value);
    // Frees the text once its animation has finished; true when nothing is left of it.
    bool ReleaseIfDone();

    engine::LabelAtlas* GetLabel() const { return textLabel; }

private:
    engine::LabelAtlas* textLabel = nullptr;
    engine::Sequence* textAction = nullptr;  // retained, asked whether it has finished
};
