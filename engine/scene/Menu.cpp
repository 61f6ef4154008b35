/*
 * Turns touches into presses on menu items. A touch that begins on an item selects it, moves shift
 * the selection to the item beneath or clear it, and the end of the touch activates the item still
 * selected if the point is on it. setSelected moves the selection and the menu's reference
 * together, so removal, exit and cancelling go through it too. Items keep their own enabled and
 * selected flags and show the pressed look.
 */
#include "engine/scene/Menu.h"

#include <vector>

#include "engine/platform/TouchDispatcher.h"

namespace engine {

// Items.

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && selected_) unselected();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may release the item's last owner (a scene leaving): keep it alive until done.
    retain();
    // Run from a copy, so a callback that sets a new one does not destroy the function being run.
    Callback callback = callback_;
    callback(this);
    release();
}

bool MenuItem::containsWorldPoint(Vec2 point) const {
    Vec2 local = convertToNodeSpace(point);
    Size s = getContentSize();
    return Rect{0, 0, s.width, s.height}.containsPoint(local);
}

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    if (!label) return nullptr;
    auto* item = new MenuItemLabel();
    item->setLabel(label);
    item->setCallback(std::move(callback));
    return autoreleased(item);
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_) removeChild(label_, true);
    label_ = label;
    if (!label_) return;
    // With its corner on the item's origin, the label covers the area that containsWorldPoint
    // tests.
    label_->setAnchorPoint({0, 0});
    label_->setPosition({0, 0});
    addChild(label_);
    setContentSize(label_->getContentSize());
}

void MenuItemLabel::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    if (label_) label_->setOpacity(opacity);
}

void MenuItemLabel::setColor(Color3B color) {
    MenuItem::setColor(color);
    if (label_) label_->setColor(color);
}

void MenuItemLabel::selected() {
    // A second call while pressed must not take the enlarged scale as the base: 1 would become
    // 1.2, then 1.44.
    if (!isSelected()) {
        scaleBeforePress_ = getScale();
        setScale(scaleBeforePress_ * kPressedZoom);
    }
    MenuItem::selected();
}

void MenuItemLabel::unselected() {
    if (isSelected()) setScale(scaleBeforePress_);
    MenuItem::unselected();
}

// Menu.

Menu* Menu::create() { return autoreleased(new Menu()); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return create(std::vector<MenuItem*>(items));
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    for (MenuItem* item : items) menu->addChild(item);
    return autoreleased(menu);
}

Menu::Menu() = default;

Menu::~Menu() {
    if (selected_) selected_->release();
}

bool Menu::acceptsTouches() const { return enabled_ && isRunning() && isVisibleOnStage(); }

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const std::vector<Node*>& children = getChildren();
    // Front-most first: the last drawn is on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

void Menu::setSelected(MenuItem* item) {
    if (item == selected_) return;
    if (item) item->retain();
    if (selected_) {
        selected_->unselected();
        selected_->release();
    }
    selected_ = item;
    if (selected_) selected_->selected();
}

bool Menu::touchBegan(const Touch& touch) {
    if (!acceptsTouches()) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item) return false;
    setSelected(item);
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    if (!acceptsTouches()) {
        setSelected(nullptr);
        return;
    }
    setSelected(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    MenuItem* pressed = selected_;
    if (!pressed) return;
    // setSelected below drops the menu's reference, and this one keeps the item alive through the
    // press.
    pressed->retain();
    // Clearing first puts a label item back to its resting size, so the hit test uses that: at
    // scale 1, a 100-wide item is tested as 100, not 120.
    setSelected(nullptr);
    // Released on the item it was pressed on, and the menu still takes touches: a press.
    if (acceptsTouches() && itemAt(touch.location) == pressed && pressed->getParent() == this)
        pressed->activate();
    pressed->release();
}

void Menu::touchCancelled() { setSelected(nullptr); }

void Menu::removeChild(Node* child, bool cleanup) {
    // Node's other ways of removing a child end up in this method, so the selection is dropped for
    // them as well.
    if (child && child == selected_) setSelected(nullptr);
    Node::removeChild(child, cleanup);
}

void Menu::onExit() {
    setSelected(nullptr);
    Node::onExit();
}

}  // namespace engine
