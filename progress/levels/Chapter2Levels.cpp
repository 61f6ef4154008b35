#include "progress/levels/LevelCatalogue.h"
#include "progress/levels/LevelHints.h"

// Chapter 3: busier skies, several teleporters, orbits around moving centres.
// Indices below are 0-based (level 0 is shown as 3-1).
const std::vector<STLevelEntry>& EX_Chapter2Levels() {
    static const std::vector<STLevelEntry> levels{
        {5,
         {true,
          EX_FindLevelHint(2, 5),
          {
              EX_Planet(2, {540, 350}, 4, 90),
              EX_Protected({950, 240}).Around(0, 34, 0.0025f, 3, true, true),
              EX_Teleporter({753, 355}, {300, 180}).AroundPoint({540, 350}, 90, 0.02f, 3, true, false),
              EX_Target({647, 219}),
              EX_Target({725, 201}),
              EX_Target({790, 190}),
          }}},
    };
    return levels;
}
