#pragma once

#include <string>

#include "levels/LevelCatalogue.h"
#include "levels/file/LevelFile.h"

// A level of the catalogue as a player's file would hold it: named by its address, made by Morva.
inline LevelFile CatalogueFile(int chapter, int level) {
    LevelFile file;
    file.name = std::to_string(chapter + 1) + "-" + std::to_string(level + 1);
    file.maker = "Morva";
    file.level = *levels::FindLevel(chapter, level);
    return file;
}
