/*
 * Translates between the records' kinds, hint pictures and gravity laws and the names used for
 * them in files. Two constant tables serve both directions, and a row's index is also its number
 * in a share code. Lookups that find nothing return -1, an empty name or no value, which callers
 * turn into a fault.
 */
#include "levels/file/LevelNames.h"

#include <array>

#include "art/HudRegions.h"
#include "physics/ObjectKinds.h"

namespace {

// The order is part of the share code: moving a row changes what existing codes mean. The code has
// three bits for the number, and 7 marks an unknown kind, so rows 0 to 6 fill the room there is.
constexpr std::array<ObjectKindName, 7> kKinds{{
    {"planet", ObjectKind::Planet, physics::Species::Planet},
    {"repelling-planet", ObjectKind::Planet, physics::Species::RepellingPlanet},
    {"black-hole", ObjectKind::Planet, physics::Species::BlackHole},
    {"teleporter", ObjectKind::Teleporter, physics::Species::Planet},
    {"target", ObjectKind::Scored, physics::Species::Target},
    {"protected", ObjectKind::Scored, physics::Species::Protected},
    {"weapon", ObjectKind::Weapon, physics::Species::Planet},
}};

// The order is fixed for the same reason. Four bits hold the number, with 15 kept for an unknown
// picture.
constexpr std::array<HintPictureName, 9> kHintPictures{{
    {"aim-and-fire", art::kHintAimAndFire.rect},
    {"pointer", art::kHintPointer.rect},
    {"gravity", art::kHintGravity.rect},
    {"one-shot", art::kHintOneShot.rect},
    {"repel", art::kHintRepel.rect},
    {"repel-pointer", art::kHintRepelPointer.rect},
    {"black-hole", art::kHintBlackHole.rect},
    {"teleporter", art::kHintTeleporter.rect},
    {"weapon", art::kHintWeapon.rect},
}};

// Only planets and attack objects come in several species.
bool SpeciesMatters(ObjectKind kind) { return kind == ObjectKind::Planet || kind == ObjectKind::Scored; }

}  // namespace

std::span<const ObjectKindName> levels::ObjectKindNames() { return kKinds; }

// Species is ignored for teleporters and weapons, so a teleporter is number 3 whatever its species
// field holds. A Planet record with the species Target matches no row and gives -1.
int levels::KindNumber(const LevelObject& object) {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].kind == object.kind && (!SpeciesMatters(object.kind) || kKinds[i].species == object.species))
            return static_cast<int>(i);
    return -1;
}

std::string_view levels::NameOfKind(const LevelObject& object) {
    const int number = KindNumber(object);
    return number < 0 ? std::string_view{} : kKinds[static_cast<std::size_t>(number)].name;
}

// The match is exact, upper and lower case included.
std::optional<ObjectKindName> levels::KindNamed(std::string_view name) {
    for (const ObjectKindName& row : kKinds)
        if (row.name == name) return row;
    return std::nullopt;
}

std::span<const HintPictureName> levels::HintPictureNames() { return kHintPictures; }

std::string_view levels::NameOfHintPicture(const engine::Rect& rect) {
    for (const HintPictureName& row : kHintPictures)
        if (row.rect == rect) return row.name;
    return {};
}

std::optional<engine::Rect> levels::HintPictureNamed(std::string_view name) {
    for (const HintPictureName& row : kHintPictures)
        if (row.name == name) return row.rect;
    return std::nullopt;
}

std::string_view levels::NameOfLaw(GravityLaw law) {
    return law == GravityLaw::InverseDistance ? "inverse-distance" : "inverse-square";
}

std::optional<GravityLaw> levels::LawNamed(std::string_view name) {
    if (name == "inverse-square") return GravityLaw::InverseSquare;
    if (name == "inverse-distance") return GravityLaw::InverseDistance;
    return std::nullopt;
}
