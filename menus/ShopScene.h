#pragma once

#include "core/Button.h"
#include "core/SceneFlow.h"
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
class CShopScene : public CMenuLayer {
public:
    // origin: the scene-state code of the screen that opens the shop (2 chapter select, 7 play).
    static engine::Scene* scene(int const& origin);
    static CShopScene* create(int origin);
    ~CShopScene() override;

    bool init();
    void onExit() override;
    void onBackKey() override;

    void Callback_Manipulation(engine::Ref* sender);
    void Callback_Right(engine::Ref* sender);
    void Callback_USE(engine::Ref* sender);
    void Callback_OFF(engine::Ref* sender);
    void Callback_Back(engine::Ref* sender);
    // Shows in each row the one button that fits the cannon's ownership and use.
    void updataShowbutton();

    const LTButton& PropButton() const { return propButton; }
    const LTButton& BuyButton() const { return buyButton; }
    const LTButton& SelectButton(int row) const { return selectButtons[row]; }
    const LTButton& DeselectButton(int row) const { return deselectButtons[row]; }
    const LTButton& BackButton() const { return backButton; }
    engine::LabelAtlas* CoinLabel() const { return coinLabel; }

private:
    explicit CShopScene(int origin) : CMenuLayer(EX_Scene_Shop), origin(origin) {}
    void BuildButtons();
    // One press on an offer: the purchase rule decides, the coins and the buttons follow, and the
    // rule's message box tells the player.
    void Purchase(engine::Ref* sender, ShopNotice (*rule)(CMySave&));
    void RefreshCoinLabel();
    void ReleaseOwnedNodes();

    const int origin;
    engine::SpriteBatch* batch = nullptr;
    engine::Sprite* background = nullptr;
    LTButton backButton;
    LTButton propButton;
    LTButton buyButton;
    LTButton selectButtons[kShopRowCount];
    LTButton deselectButtons[kShopRowCount];
    engine::LabelAtlas* coinLabel = nullptr;
    engine::Sprite* coinIcon = nullptr;
};
