#pragma once

#include "engine/base/Held.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Sprite;
class SpriteBatch;
}  // namespace engine

// The three stars of the head-up display, lit as the score earns them, with a pulsing mark over the
// next star to earn.
class StarWidget {
public:
    static constexpr float kStarSpacing = 40.0f;

    // Builds the stars (unlit) into `batch` at z and the mark at z + 1; `centre` is the middle star.
    void Build(engine::SpriteBatch* batch, int z, const engine::Rect& unlit, const engine::Rect& lit,
                  const engine::Vec2& centre);
    // Lights the stars the score has earned; returns 1 once all three are lit, else 0.
    int ShowScore(int score);
    // All stars unlit, the mark over the first.
    void Reset();

    engine::Sprite* GetStar(int i) const { return starSprites[i]; }
    engine::Sprite* GetNextStarMark() const { return nextStarMark; }

private:
    void ShowStars(int lit);

    engine::Held<engine::Sprite> starSprites[3];
    engine::Held<engine::Sprite> nextStarMark;
    float starSpacing = kStarSpacing;
    engine::Rect unlitRect;
    engine::Rect litRect;
    engine::Vec2 starCentre;
};
