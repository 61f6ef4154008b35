#include "core/Button.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "core/SceneNodes.h"

void Button::Release() {
    core::Drop(sprite);
    core::Drop(item);
    core::Drop(menu);
}

void Button::Retain() {
    if (sprite) sprite->retain();
    if (item) item->retain();
    if (menu) menu->retain();
}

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
