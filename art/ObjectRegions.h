#pragma once

#include <iterator>

#include "art/Sheets.h"

// Pictures cut from a chapter's object atlas "1.png".."4.png" and from the cannon pictures.
namespace art {

// Planets of species 0 by size 0..2 (100, 80, 60 pixels): a 4-frame spin per row; each hit moves
// the row this far down, and the fully damaged planet is one still picture.
inline constexpr float kPlanetDamageRowStep = 102;
inline constexpr Region kPlanetIntact[3] = {
    {&kSheetObjectAtlas, {0, 0, 100, 100}, "planet size 0, intact", 4},
    {&kSheetObjectAtlas, {400, 0, 80, 80}, "planet size 1, intact", 4},
    {&kSheetObjectAtlas, {720, 0, 60, 60}, "planet size 2, intact", 4},
};
inline constexpr Region kPlanetCracked[3] = {
    {&kSheetObjectAtlas, {0, 102, 100, 100}, "planet size 0, cracked", 4},
    {&kSheetObjectAtlas, {400, 102, 80, 80}, "planet size 1, cracked", 4},
    {&kSheetObjectAtlas, {720, 102, 60, 60}, "planet size 2, cracked", 4},
};
inline constexpr Region kPlanetBroken[3] = {
    {&kSheetObjectAtlas, {0, 204, 100, 100}, "planet size 0, broken", 4},
    {&kSheetObjectAtlas, {400, 204, 80, 80}, "planet size 1, broken", 4},
    {&kSheetObjectAtlas, {720, 204, 60, 60}, "planet size 2, broken", 4},
};
inline constexpr Region kPlanetWreck[3] = {
    {&kSheetObjectAtlas, {0, 306, 100, 100}, "planet size 0, wrecked (still)"},
    {&kSheetObjectAtlas, {100, 306, 80, 80}, "planet size 1, wrecked (still)"},
    {&kSheetObjectAtlas, {180, 306, 60, 60}, "planet size 2, wrecked (still)"},
};

inline constexpr Region kRepellingPlanet{&kSheetObjectAtlas, {242, 306, 70, 70}, "repelling planet", 4};
// Played back and forth by the game.
inline constexpr Region kBlackHole{&kSheetObjectAtlas, {522, 306, 50, 50}, "black hole", 8};
// Both ends of a teleporter.
inline constexpr Region kTeleporterEnd{&kSheetObjectAtlas, {126, 439, 60, 60}, "teleporter end", 8};
inline constexpr Region kTarget{&kSheetObjectAtlas, {279, 377, 60, 60}, "target", 8};
inline constexpr Region kProtectedObject{&kSheetObjectAtlas, {0, 408, 36, 20}, "protected ship", 4};
inline constexpr Region kWeapon{&kSheetObjectAtlas, {908, 410, 60, 60}, "weapon asteroid"};
inline constexpr Region kShot{&kSheetObjectAtlas, {242, 378, 32, 22}, "the shot"};

// Glow a chosen cannon 1..3 gives its shot (index tag - 1), and where it sits inside the shot.
inline constexpr Region kShotDecoration[3] = {
    {&kSheetObjectAtlas, {608, 440, 70, 42}, "shot decoration of cannon 1"},
    {&kSheetObjectAtlas, {702, 440, 70, 42}, "shot decoration of cannon 2"},
    {&kSheetObjectAtlas, {796, 440, 70, 42}, "shot decoration of cannon 3"},
};
inline constexpr engine::Vec2 kShotDecorationOffset[3] = {{25, 9}, {15, 12}, {15, 8}};
static_assert(std::size(kShotDecoration) == kCannonCount - 1 && std::size(kShotDecorationOffset) == kCannonCount - 1,
              "every cannon but the standard one decorates its shot");

// Marks left where things were struck.
inline constexpr Region kMarkHit{&kSheetObjectAtlas, {0, 430, 60, 60}, "mark: target or ship struck"};
inline constexpr Region kMarkSwallowed{&kSheetObjectAtlas, {62, 430, 60, 60}, "mark: rock swallowed"};

// Cannon pictures "Cannon0.png".."Cannon3.png". The firing strip starts on the cocked frame; when it
// ends the game shows the rest frame again.
inline constexpr Region kCannonRest{&kSheetCannon, {0, 0, 163, 100}, "cannon at rest"};
inline constexpr Region kCannonCocked{&kSheetCannon, {163, 0, 163, 100}, "cannon cocked while aiming"};
inline constexpr Region kCannonFiring{&kSheetCannon, {163, 0, 163, 100}, "cannon firing strip", 11, 5, true};

}  // namespace art
