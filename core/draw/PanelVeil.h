#pragma once

#include "engine/scene/Node.h"

// The half-transparent black veil behind the pause menu and the level summary.
class PanelVeil : public engine::Node {
public:
    static PanelVeil* create();

    void draw(engine::Renderer& renderer) override;
};
