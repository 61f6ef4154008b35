#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "levels/LevelRecord.h"

// The names a level file gives what a level is made of. The species of every kind of object is
// named here and nowhere else in the file formats.

// One kind of object as a file names it: the record's kind and species.
struct ObjectKindName {
    std::string_view name;
    ObjectKind kind;
    physics::Species species;  // the record's default (Planet) where the kind has one species (teleporter, weapon)
};

// A hint picture as a file names it.
struct HintPictureName {
    std::string_view name;
    engine::Rect rect;  // in the UI atlas
};

namespace levels {

// Every kind, in the order the share code numbers them.
std::span<const ObjectKindName> ObjectKindNames();
// The name of an object's kind; empty for a record no file can hold.
std::string_view NameOfKind(const LevelObject& object);
// The row of `name`, or none.
std::optional<ObjectKindName> KindNamed(std::string_view name);
// The row's index in ObjectKindNames (the share code's number), or -1.
int KindNumber(const LevelObject& object);

// Every hint picture the game has, in the order the share code numbers them.
std::span<const HintPictureName> HintPictureNames();
// The name of the picture at `rect`; empty when the game has none there.
std::string_view NameOfHintPicture(const engine::Rect& rect);
std::optional<engine::Rect> HintPictureNamed(std::string_view name);

std::string_view NameOfLaw(GravityLaw law);
std::optional<GravityLaw> LawNamed(std::string_view name);

}  // namespace levels
