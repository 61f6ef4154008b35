#pragma once

#include "engine/base/Held.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"
#include "engine/scene/LabelAtlas.h"

namespace engine {
class Node;
}  // namespace engine

// One floating score text: pops up where a hit scored, then fades away. Red for a loss, green else.
// It holds its label and its animation: destroying it takes the label off the field.
class ScoreText {
public:
    void Show(const engine::Vec2& point, engine::Node* parent, int z, int value);
    // Frees the text once its animation has finished; true when nothing is left of it.
    bool ReleaseIfDone();

    engine::LabelAtlas* GetLabel() const { return textLabel; }

private:
    engine::Held<engine::LabelAtlas> textLabel;
    engine::Held<engine::Sequence> textAction;  // asked whether it has finished
};
