#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"
#include "levels/LevelRecord.h"

// What the editor's palette offers: every kind of object a level is made of, planets by size.

namespace editor {

enum class PaletteKind {
    LargePlanet,
    MediumPlanet,
    SmallPlanet,
    RepellingPlanet,
    BlackHole,
    TeleporterPair,
    Target,
    FriendlyShip,
    Rock,
};

inline constexpr std::array kPaletteKinds{
    PaletteKind::LargePlanet, PaletteKind::MediumPlanet, PaletteKind::SmallPlanet,
    PaletteKind::RepellingPlanet, PaletteKind::BlackHole, PaletteKind::TeleporterPair,
    PaletteKind::Target, PaletteKind::FriendlyShip, PaletteKind::Rock,
};

// A new object of `kind` centred on `at`, with the pull a level of the first chapter would give it.
// A teleporter pair's second end lies to the right of the first (or left, near the right edge).
LevelObject NewObject(PaletteKind kind, engine::Vec2 at);

// The palette's kind of an object; none for a record the palette cannot make.
std::optional<PaletteKind> PaletteKindOf(const LevelObject& object);

// The kind's name as the editor and its script commands spell it ("large-planet", "rock").
std::string_view PaletteName(PaletteKind kind);
std::optional<PaletteKind> PaletteKindNamed(std::string_view name);

// Whether the kind pulls or pushes the shot, so its range, mass and law can be set.
bool HasGravity(PaletteKind kind);

}  // namespace editor
