#pragma once

#include "core/Button.h"
#include "engine/base/Held.h"
#include "core/PlayLayout.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "play/StarWidget.h"

#include <string>

namespace engine {
class Layer;
class SpriteBatch;
}  // namespace engine

namespace play {

// The head-up display of a level: the score with its label and stars, the coins, the level's
// number, the prop count and the buttons restart, pause, prop and speed. It shows; the play scene
// decides (its buttons call the scene's handlers).
class Hud {
public:
    struct Handlers {
        core::ButtonHandler restart, pause, prop, nextSpeed;
    };

    // The buttons and pictures of the top row, into `layer` and its HUD batch `ui`, in the order
    // they are drawn; the speed buttons come with BuildSpeedButtons, above the play field.
    void Build(engine::Layer* layer, engine::SpriteBatch* ui, const Handlers& handlers);
    void BuildSpeedButtons(engine::Layer* layer, engine::SpriteBatch* ui, const Handlers& handlers);

    // The score, its label and the stars it earns.
    void SetScore(int score);
    void AddToScore(int points) { SetScore(score + points); }
    void ShowCoins(int coins);
    void ShowProps(int props);
    void ShowLevelNumber(const std::string& text);
    // The button of `speed` (1 to layout::kMaxSpeed) is the one on show.
    void ShowSpeed(int speed);

    // Back to a level's start: score 0 with no star, the coins and props the save holds. The speed
    // is the scene's: a restart keeps it.
    void Reset();

    int Score() const { return score; }
    int Stars() const { return stars; }
    // Read only.
    const engine::LabelAtlas* CoinLabel() const { return coinLabel; }
    const engine::LabelAtlas* ScoreLabel() const { return scoreLabel; }
    const engine::LabelAtlas* LevelNumber() const { return levelNumber; }
    const engine::Sprite* PropCount() const { return propCount; }
    // The speed whose button is on show, or 0 when not exactly one is; where it is on screen.
    int ShownSpeedButton() const;
    engine::Vec2 SpeedButtonPosition() const;

private:
    int score = 0;
    int stars = 0;  // the stars the score has earned, 0 to 3
    StarWidget starWidget;
    engine::Held<engine::Sprite> coinIcon;
    engine::Held<engine::LabelAtlas> coinLabel;
    engine::Held<engine::Sprite> scoreCaption;
    engine::Held<engine::LabelAtlas> scoreLabel;
    engine::Held<engine::Sprite> propCount;  // the digit on the prop button
    engine::Held<engine::LabelAtlas> levelNumber;  // "1-5"
    Button restart, pause, prop;
    Button speeds[layout::kMaxSpeed];  // ×1, ×2, ×3: the one of the speed in force is shown
};

}  // namespace play
