/*
 * Builds a button from the inside out, first picture, then item, then menu, storing each in the
 * caller's record, where an assignment retains the new node and drops the old one.
 */
#include "core/Button.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

void core::AddButton(engine::Texture* texture, const engine::Rect& rect, engine::Layer* layer, int zOrder,
                     engine::Vec2 position, Button& button, core::ButtonHandler selector) {
    button.sprite = engine::Sprite::createWithTexture(texture, rect);
    button.item = engine::MenuItemLabel::create(button.sprite, std::move(selector));
    // The item stays at the menu's origin, so the menu's position alone places the button.
    button.item->setPosition(0, 0);
    button.menu = engine::Menu::create({button.item.get()});
    button.menu->setPosition(position);
    layer->addChild(button.menu, zOrder);
}
