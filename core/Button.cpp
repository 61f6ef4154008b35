#include "core/Button.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "core/SceneNodes.h"

void core::AddButton(engine::Texture* texture, const engine::Rect& rect, engine::Layer* layer, int zOrder,
                       engine::Vec2 position, engine::Sprite*& sprite, engine::MenuItemLabel*& item,
                       engine::Menu*& menu, core::ButtonHandler selector) {
    sprite = engine::Sprite::createWithTexture(texture, rect);
    item = engine::MenuItemLabel::create(sprite, std::move(selector));
    item->setPosition(0, 0);
    menu = engine::Menu::create({item});
    menu->setPosition(position);
    layer->addChild(menu, zOrder);
}

void core::AddButton(engine::Texture* texture, const engine::Rect& rect, engine::Layer* layer, int zOrder,
                     engine::Vec2 position, Button& button, core::ButtonHandler selector) {
    engine::Sprite* sprite = nullptr;
    engine::MenuItemLabel* item = nullptr;
    engine::Menu* menu = nullptr;
    AddButton(texture, rect, layer, zOrder, position, sprite, item, menu, std::move(selector));
    button.sprite = sprite;
    button.item = item;
    button.menu = menu;
}
