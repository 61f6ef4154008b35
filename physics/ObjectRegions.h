#pragma once

#include "engine/base/Geometry.h"

// Pictures of the level objects in the chapter's object texture (texture pixels, y down). Each
// looping animation's further frames lie side by side to the right of these.
inline constexpr int EX_PlanetSizes = 3;
inline constexpr engine::Rect EX_RegionPlanet[EX_PlanetSizes] = {
    {0, 0, 100, 100}, {400, 0, 80, 80}, {720, 0, 60, 60}};
inline constexpr engine::Rect EX_RegionRepellingPlanet{242, 306, 70, 70};
inline constexpr engine::Rect EX_RegionBlackHole{522, 306, 50, 50};
inline constexpr engine::Rect EX_RegionTeleporterEnd{126, 439, 60, 60};
inline constexpr engine::Rect EX_RegionTarget{279, 377, 60, 60};
inline constexpr engine::Rect EX_RegionProtected{0, 408, 36, 20};
inline constexpr engine::Rect EX_RegionWeapon{908, 410, 60, 60};
inline constexpr engine::Rect EX_RegionShot{242, 378, 32, 22};

// The glow a chosen cannon gives its shot: picture and place inside the shot, by cannon tag 1..3.
struct EX_CannonDecoration {
    engine::Rect region;
    engine::Vec2 offset;
};
inline constexpr EX_CannonDecoration EX_CannonDecorations[] = {
    {{608, 440, 70, 42}, {25, 9}}, {{702, 440, 70, 42}, {15, 12}}, {{796, 440, 70, 42}, {15, 8}}};

// Particle picture of the black hole's swirl.
inline constexpr const char* EX_FileParticleFire = "sys_fire.png";
