#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class Layer;
class Menu;
class MenuItemLabel;
class Ref;
class Sprite;
class Texture;
}  // namespace engine

// One on-screen button: the picture, the menu item that wraps it and receives the press, and the
// one-item menu that holds the item and sits in a layer. A scene tells its buttons apart by
// comparing the callback's sender with each record's item.
class Button {
public:
    engine::Sprite* sprite = nullptr;
    engine::MenuItemLabel* item = nullptr;
    engine::Menu* menu = nullptr;

    // For each of sprite, item and menu that is set: remove it from its parent, release it and
    // forget it. Pairs with Retain.
    void Release();
    // Keeps the three objects beyond the automatic release of their factory results.
    void Retain();
};

namespace core {

// A button press handler; the sender is the pressed menu item.
using ButtonHandler = std::function<void(engine::Ref* sender)>;

// Builds one button and adds its menu to the layer at zOrder. The button's centre is at
// `position` (design units); pressing it calls `selector` with the menu item as sender.
void AddButton(engine::Texture* texture, const engine::Rect& rect, engine::Layer* layer, int zOrder,
        engine::Vec2 position, engine::Sprite*& sprite, engine::MenuItemLabel*& item,
        engine::Menu*& menu, ButtonHandler selector);

// The usual form: the selector is a member of the layer's own class, the layer its target.
template <class L>
void AddButton(engine::Texture* texture, const engine::Rect& rect, L* layer, int zOrder,
        engine::Vec2 position, engine::Sprite*& sprite, engine::MenuItemLabel*& item,
        engine::Menu*& menu, void (L::*selector)(engine::Ref* sender)) {
    AddButton(texture, rect, static_cast<engine::Layer*>(layer), zOrder, position, sprite, item, menu,
              [layer, selector](engine::Ref* sender) { (layer->*selector)(sender); });
}

// Shorthand for a scene's buttons: AddButton(texture, rect, this, z, pos, button, &Me::Callback).
template <class L>
void AddButton(engine::Texture* texture, const engine::Rect& rect, L* layer, int zOrder,
        engine::Vec2 position, Button& button, void (L::*selector)(engine::Ref* sender)) {
    AddButton(texture, rect, layer, zOrder, position, button.sprite, button.item, button.menu,
              selector);
}

}  // namespace core
