/*
 * Looks a level address up in the catalogue and copies the record found into a value that also
 * keeps the address.
 */
#include "play/PlayedLevel.h"

#include "levels/LevelCatalogue.h"

namespace play {

std::optional<PlayedLevel> PlayedLevel::FromCatalogue(core::LevelAddress at) {
    const LevelData* record = levels::FindLevel(at.chapter, at.level);
    if (!record) return std::nullopt;
    return PlayedLevel{*record, at};
}

}  // namespace play
