/*
 * Makes level objects from palette choices, recognises the choice behind an existing object, and
 * translates between kinds and their names. NewObject and PaletteKindOf mirror each other: the
 * planet sizes 0, 1 and 2 given in one are read back in the other, so they must change together.
 * Both name lookups search the same table, and nothing here holds state.
 */
#include "editor/Palette.h"

namespace {

struct PaletteRow {
    editor::PaletteKind kind;
    std::string_view name;
};

// A new kind needs a row here: without one PaletteName returns an empty view for it and
// PaletteKindNamed cannot find it.
constexpr PaletteRow kRows[] = {
    {editor::PaletteKind::LargePlanet, "large-planet"},   {editor::PaletteKind::MediumPlanet, "medium-planet"},
    {editor::PaletteKind::SmallPlanet, "small-planet"},   {editor::PaletteKind::RepellingPlanet, "repelling-planet"},
    {editor::PaletteKind::BlackHole, "black-hole"},       {editor::PaletteKind::TeleporterPair, "teleporter"},
    {editor::PaletteKind::Target, "target"},              {editor::PaletteKind::FriendlyShip, "friendly-ship"},
    {editor::PaletteKind::Rock, "rock"},
};

// A new source's pull: what the early levels give their planets.
constexpr float kNewRange = 4;
constexpr float kNewMass = 120;
// How far a new teleporter's second end lies from its first.
constexpr float kTwinGap = 200;

}  // namespace

// The switch has no default, so a compiler can warn about a kind left out. The return after it
// serves only values outside the enum.
LevelObject editor::NewObject(PaletteKind kind, engine::Vec2 at) {
    switch (kind) {
        case PaletteKind::LargePlanet: return levels::Planet(0, at, kNewRange, kNewMass);
        case PaletteKind::MediumPlanet: return levels::Planet(1, at, kNewRange, kNewMass);
        case PaletteKind::SmallPlanet: return levels::Planet(2, at, kNewRange, kNewMass);
        case PaletteKind::RepellingPlanet: return levels::RepellingPlanet(at, kNewRange, kNewMass);
        case PaletteKind::BlackHole: return levels::BlackHole(at, kNewRange, kNewMass);
        case PaletteKind::TeleporterPair: {
            // A first end exactly 200 from the right edge still puts its twin to the right, on the
            // edge itself. One 150 from the edge puts it to the left, 350 from the edge.
            const float side = at.x + kTwinGap <= engine::kDesignSize.width ? kTwinGap : -kTwinGap;
            return levels::Teleporter(at, {at.x + side, at.y});
        }
        case PaletteKind::Target: return levels::Target(at);
        case PaletteKind::FriendlyShip: return levels::Protected(at);
        case PaletteKind::Rock: return levels::Weapon(at);
    }
    return levels::Target(at);
}

std::optional<editor::PaletteKind> editor::PaletteKindOf(const LevelObject& object) {
    switch (object.kind) {
        case ObjectKind::Teleporter: return PaletteKind::TeleporterPair;
        case ObjectKind::Weapon: return PaletteKind::Rock;
        case ObjectKind::Scored:
            if (object.species == physics::Species::Target) return PaletteKind::Target;
            if (object.species == physics::Species::Protected) return PaletteKind::FriendlyShip;
            return std::nullopt;
        case ObjectKind::Planet:
            if (object.species == physics::Species::RepellingPlanet) return PaletteKind::RepellingPlanet;
            if (object.species == physics::Species::BlackHole) return PaletteKind::BlackHole;
            // Sizes above 2 are turned away here, so the last branch below can only mean size 2.
            if (object.species != physics::Species::Planet || object.size > 2) return std::nullopt;
            return object.size == 0 ? PaletteKind::LargePlanet
                   : object.size == 1 ? PaletteKind::MediumPlanet
                                      : PaletteKind::SmallPlanet;
    }
    return std::nullopt;
}

std::string_view editor::PaletteName(PaletteKind kind) {
    for (const PaletteRow& row : kRows)
        if (row.kind == kind) return row.name;
    return {};
}

std::optional<editor::PaletteKind> editor::PaletteKindNamed(std::string_view name) {
    for (const PaletteRow& row : kRows)
        if (row.name == name) return row.kind;
    return std::nullopt;
}

// Works by exclusion: a kind added to the enum counts as having gravity until it is named here.
bool editor::HasGravity(PaletteKind kind) {
    return kind != PaletteKind::TeleporterPair && kind != PaletteKind::Target && kind != PaletteKind::FriendlyShip &&
           kind != PaletteKind::Rock;
}
