#pragma once

#include <cstdint>

namespace physics {

// The kinds of objects a level is made of; every body sprite carries one (BodySprite::GetSpecies).
enum Species : std::uint8_t {
    SpeciesPlanet = 0,           // attracts; a shot that touches it is destroyed
    SpeciesRepellingPlanet = 1,  // pushes the shot away; destroys it on touch
    SpeciesTeleporterEnd = 2,    // attracts; moves whatever touches it to the other end
    SpeciesShot = 3,             // the only body pulled by gravity
    SpeciesWeapon = 4,           // a loose body that flies on in the shot's place
    SpeciesTarget = 5,           // destroyed and scores when touched
    SpeciesProtected = 6,        // costs points when touched
    SpeciesBlackHole = 7,        // swallows what touches it
};

// Planets, repelling planets, teleporter ends and black holes: the gravity sources.
constexpr bool IsGravitySource(std::uint8_t species) {
    return species == SpeciesPlanet || species == SpeciesRepellingPlanet ||
           species == SpeciesTeleporterEnd || species == SpeciesBlackHole;
}

}  // namespace physics
