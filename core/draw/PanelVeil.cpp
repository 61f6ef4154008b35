#include "core/draw/PanelVeil.h"

#include "engine/render/DrawPrimitives.h"

namespace {
constexpr engine::Color4F kVeilColour{0, 0, 0, 0.5f};
}

CVOKSummary* CVOKSummary::create() { return engine::autoreleased(new CVOKSummary()); }

void CVOKSummary::draw(engine::Renderer&) {
    engine::DrawPrimitives::drawSolidRect({0, 0}, {engine::kDesignSize.width, engine::kDesignSize.height},
                                          kVeilColour);
}
