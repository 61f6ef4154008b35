#include "progress/levels/LevelCatalogue.h"
#include "progress/levels/LevelHints.h"

// Chapter 2: teleporters and weapons arrive, and orbiting planets and targets.
// Indices below are 0-based (level 0 is shown as 2-1).
const std::vector<STLevelEntry>& EX_Chapter1Levels() {
    static const std::vector<STLevelEntry> levels{
        {0,
         {true,
          EX_FindLevelHint(1, 0),
          {
              EX_Planet(2, {810, 260}, 4, 120),
              EX_Protected({950, 240}).Around(0, 34, 0.001f, 0.3f, false, true),
              EX_Protected({950, 240}).Around(0, 34, 0.001f, 3.34f, false, true),
              EX_Teleporter({450, 115}, {475, 410}),
              EX_Target({345, 160}),
              EX_Target({580, 365}),
              EX_Target({710, 310}),
          }}},
    };
    return levels;
}
