#pragma once

#include <optional>

#include "core/LevelAddress.h"
#include "levels/LevelRecord.h"

namespace play {

// The level a play scene plays, as a value: its record, and where the record came from. A level
// of the catalogue carries its address, under which the save keeps its progress; a level from
// elsewhere (a test's fixture, a tool's variant) carries none and is played all the same, but no
// win of it reaches the save.
struct PlayedLevel {
    LevelData record;
    std::optional<core::LevelAddress> address;

    // The catalogue's level at `at`, or none for an address outside the catalogue.
    static std::optional<PlayedLevel> FromCatalogue(core::LevelAddress at);
    // A level from outside the catalogue.
    static PlayedLevel FromElsewhere(LevelData record) { return {std::move(record), std::nullopt}; }

    // The chapter whose pictures it is played on: its own, or the first for a level from elsewhere.
    int ArtChapter() const { return address ? address->chapter : 0; }
};

}  // namespace play
