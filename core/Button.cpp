#include "core/Button.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "core/SceneNodes.h"

void LTButton::Button_Free() {
    EX_Drop(sprite);
    EX_Drop(item);
    EX_Drop(menu);
}

void LTButton::Retain_vok() {
    if (sprite) sprite->retain();
    if (item) item->retain();
    if (menu) menu->retain();
}

void EX_Menu_load_init(engine::Texture* texture, const engine::Rect& rect, engine::Layer* layer, int zOrder,
                       engine::Vec2 position, engine::Sprite*& sprite, engine::MenuItemLabel*& item,
                       engine::Menu*& menu, EX_MenuSelector selector) {
    sprite = engine::Sprite::createWithTexture(texture, rect);
    item = engine::MenuItemLabel::create(sprite, std::move(selector));
    item->setPosition(0, 0);
    menu = engine::Menu::create({item});
    menu->setPosition(position);
    layer->addChild(menu, zOrder);
}
