#pragma once

#include "engine/scene/Node.h"

// The half-transparent black veil behind the pause menu and the level summary.
class CVOKSummary : public engine::Node {
public:
    static CVOKSummary* create();

    void draw(engine::Renderer& renderer) override;
};
