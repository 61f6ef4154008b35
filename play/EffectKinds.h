#pragma once

namespace play {

// What the play scene shows when the world reports a hit: the kind of burst
// (PlayScene::StartHitBurst) and of mark (PlayScene::AddHitMark).
enum EffectKind : int {
    EffectExplosion = 5,        // the shot bursts; burst only
    EffectTargetHit = 6,        // burst and mark
    EffectProtectedHit = 7,     // burst and a half-size mark
    EffectWeaponSwallowed = 8,  // mark only, turned like the rock was
    EffectThreeStars = 12,      // burst beside the star widget
};

}  // namespace play
