#include "progress/levels/LevelCatalogue.h"
#include "progress/levels/LevelHints.h"

// Chapter 4: many black holes and teleporters at once.
// Indices below are 0-based (level 0 is shown as 4-1).
const std::vector<STLevelEntry>& EX_Chapter3Levels() {
    static const std::vector<STLevelEntry> levels{};
    return levels;
}
