#pragma once

// What the play scene shows when the world reports a hit: the kind of burst
// (CGame::NewPlayEmitterToHit) and of mark (CGame::NewShowGhost).
enum EX_EffectKind : int {
    EX_EffectExplosion = 5,        // the shot bursts; burst only
    EX_EffectTargetHit = 6,        // burst and mark
    EX_EffectProtectedHit = 7,     // burst and a half-size mark
    EX_EffectWeaponSwallowed = 8,  // mark only, turned like the rock was
    EX_EffectThreeStars = 12,      // burst beside the star widget
};
