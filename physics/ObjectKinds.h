#pragma once

#include <cstdint>

// The kinds of objects a level is made of; every body sprite carries one (CSpriteBox::GetSpecies).
enum EX_Species : std::uint8_t {
    EX_SpeciesPlanet = 0,           // attracts; a shot that touches it is destroyed
    EX_SpeciesRepellingPlanet = 1,  // pushes the shot away; destroys it on touch
    EX_SpeciesTeleporterEnd = 2,    // attracts; moves whatever touches it to the other end
    EX_SpeciesShot = 3,             // the only body pulled by gravity
    EX_SpeciesWeapon = 4,           // a loose body that flies on in the shot's place
    EX_SpeciesTarget = 5,           // destroyed and scores when touched
    EX_SpeciesProtected = 6,        // costs points when touched
    EX_SpeciesBlackHole = 7,        // swallows what touches it
};

// Planets, repelling planets, teleporter ends and black holes: the gravity sources.
constexpr bool EX_IsGravitySource(std::uint8_t species) {
    return species == EX_SpeciesPlanet || species == EX_SpeciesRepellingPlanet ||
           species == EX_SpeciesTeleporterEnd || species == EX_SpeciesBlackHole;
}
