/*
 * Paints one flat, half-opaque black rectangle from the node's origin across the whole design size
 * whenever the node is drawn.
 */
#include "core/draw/PanelVeil.h"

#include "engine/render/DrawPrimitives.h"

namespace {
constexpr engine::Color4F kVeilColour{0, 0, 0, 0.5f};
}

PanelVeil* PanelVeil::create() { return engine::autoreleased(new PanelVeil()); }

void PanelVeil::draw(engine::Renderer&) {
    engine::DrawPrimitives::drawSolidRect({0, 0}, {engine::kDesignSize.width, engine::kDesignSize.height},
                                          kVeilColour);
}
