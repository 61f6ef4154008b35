#pragma once

#include <cstdint>

namespace physics {

// The kinds of objects a level is made of; every body sprite carries one (BodySprite::GetSpecies).
enum class Species : std::uint8_t {
    Planet = 0,           // attracts; a shot that touches it is destroyed
    RepellingPlanet = 1,  // pushes the shot away; destroys it on touch
    TeleporterEnd = 2,    // attracts; moves whatever touches it to the other end
    Shot = 3,             // the only body pulled by gravity
    Weapon = 4,           // a loose body that flies on in the shot's place
    Target = 5,           // destroyed and scores when touched
    Protected = 6,        // costs points when touched
    BlackHole = 7,        // swallows what touches it
};

// Planets, repelling planets, teleporter ends and black holes: the gravity sources.
constexpr bool IsGravitySource(Species species) {
    return species == Species::Planet || species == Species::RepellingPlanet ||
           species == Species::TeleporterEnd || species == Species::BlackHole;
}

}  // namespace physics
