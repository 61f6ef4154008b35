/*
 * Builds the first chapter's levels as one static list, in which each entry joins a level number
 * to its hint, looked up under the same address, and its placed objects.
 */
#include "progress/levels/LevelCatalogue.h"
#include "progress/levels/LevelHints.h"

// Chapter 1: planets and their pull, then repelling planets and black holes.
// Indices below are 0-based (level 0 is shown as 1-1).
const std::vector<STLevelEntry>& EX_Chapter0Levels() {
    // An entry's position is not its level number: the third entry is level 9, so a lookup has to
    // compare the stored number. The list is built on the first call and lasts for the whole run.
    static const std::vector<STLevelEntry> levels{
        {0,
         {true,
          EX_FindLevelHint(0, 0),
          {
              EX_Planet(0, {550, 240}, 3.5f, 145),
              EX_Target({440, 350}),
              EX_Target({550, 370}),
              EX_Target({645, 320}),
              EX_Protected({700, 400}).Around(0, 54, 0.002f, 0, false, true),
          }}},
        {1,
         {true,
          EX_FindLevelHint(0, 1),
          {
              EX_Planet(0, {620, 296}, 3.5f, 150),
              EX_Target({510, 350}),
              EX_Target({510, 250}),
              EX_Target({550, 182}),
              EX_Protected({700, 400}).Around(0, 54, 0.002f, 0, false, true),
          }}},
        {9,
         {false,
          EX_FindLevelHint(0, 9),
          {
              EX_RepellingPlanet({550, 270}, 4, 60),
              EX_Target({540, 180}),
              EX_Target({595, 100}),
              EX_Target({650, 20}),
          }}},
    };
    return levels;
}
