#pragma once

#include <optional>

#include "engine/base/Held.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/LabelAtlas.h"
#include "core/Button.h"
#include "menus/MenuLayer.h"
#include "progress/ShopRules.h"

namespace engine {
class LabelAtlas;
class MenuItemLabel;
class Ref;
class Scene;
class Sprite;
class SpriteBatch;
}  // namespace engine

// The shop (scene code 4): props for 20000 coins each, up to 9, cannon 1 for 50000 coins, and the
// choice of which owned cannon the play scene fires. Rows show cannons 1, 2 and 3 with one button
// each: buy while not owned, select while owned and not in use, deselect while in use. Opened from
// the chapter select or from the play scene, it returns to whichever opened it. Everything it
// changes stays in the save object in memory; the file is written later.
class ShopScene : public MenuLayer {
public:
    // origin: the screen that opens the shop (the chapter select or play); returnLevel: the level
    // it was opened from, played again on the way back.
    static engine::Scene* scene(core::SceneCode origin, std::optional<core::LevelAddress> returnLevel = std::nullopt);
    static ShopScene* create(core::SceneCode origin, std::optional<core::LevelAddress> returnLevel = std::nullopt);
    ~ShopScene() override;

    bool init();
    void onExit() override;
    void onBackKey() override;

    void OnBuyProp(engine::Ref* sender);
    void OnBuyCannon(engine::Ref* sender);
    void OnSelectCannon(engine::Ref* sender);
    void OnDeselectCannon(engine::Ref* sender);
    void OnBack(engine::Ref* sender);
    // Shows in each row the one button that fits the cannon's ownership and use.
    void ShowRowButtons();

    const Button& PropButton() const { return kept.propButton; }
    const Button& BuyButton() const { return kept.buyButton; }
    const Button& SelectButton(int row) const { return kept.selectButtons[row]; }
    const Button& DeselectButton(int row) const { return kept.deselectButtons[row]; }
    const Button& BackButton() const { return kept.backButton; }
    engine::LabelAtlas* CoinLabel() const { return kept.coinLabel; }

private:
    ShopScene(core::SceneCode origin, std::optional<core::LevelAddress> returnLevel)
        : MenuLayer(core::SceneCode::Shop), origin(origin), returnLevel(returnLevel) {}
    void BuildButtons();
    // One press on an offer: the purchase rule decides, the coins and the buttons follow, and the
    // rule's message box tells the player.
    void Purchase(engine::Ref* sender, ShopNotice (*rule)(SaveGame&));
    void RefreshCoinLabel();
    // The line that says the progress is not saved as usual, as the save status now stands.
    void ShowSaveNotice();
    void ReleaseOwnedNodes();

    const core::SceneCode origin;
    const std::optional<core::LevelAddress> returnLevel;
    // The nodes and buttons this scene keeps beyond their parents, given up together when it leaves.
    struct Kept {
        Button backButton;
        Button propButton;
        Button buyButton;
        Button selectButtons[kShopRowCount];
        Button deselectButtons[kShopRowCount];
        engine::Held<engine::Sprite> background;
        engine::Held<engine::Sprite> coinIcon;
        engine::Held<engine::LabelAtlas> coinLabel;
        engine::Held<engine::Sprite> saveNotice;
        engine::Held<engine::SpriteBatch> batch;
    } kept;
};
