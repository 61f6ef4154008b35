#pragma once

#include <functional>

#include "engine/base/Held.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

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
// comparing the callback's sender with each record's item. The record holds all three: resetting
// it (`button = {}`) or destroying it takes them off their parents and gives them up.
class Button {
public:
    engine::Held<engine::Sprite> sprite;
    engine::Held<engine::MenuItemLabel> item;
    engine::Held<engine::Menu> menu;
};

namespace core {

// A button press handler; the sender is the pressed menu item.
using ButtonHandler = std::function<void(engine::Ref* sender)>;

// Builds one button into a record (which then holds it) and adds its menu to the layer at zOrder.
// The button's centre is at `position` (design units); pressing it calls `selector` with the menu
// item as sender.
void AddButton(engine::Texture* texture, const engine::Rect& rect, engine::Layer* layer, int zOrder,
        engine::Vec2 position, Button& button, ButtonHandler selector);

// Shorthand for a scene's buttons: AddButton(texture, rect, this, z, pos, button, &Me::Callback).
template <class L>
void AddButton(engine::Texture* texture, const engine::Rect& rect, L* layer, int zOrder,
        engine::Vec2 position, Button& button, void (L::*selector)(engine::Ref* sender)) {
    AddButton(texture, rect, static_cast<engine::Layer*>(layer), zOrder, position, button,
              ButtonHandler([layer, selector](engine::Ref* sender) { (layer->*selector)(sender); }));
}

}  // namespace core
