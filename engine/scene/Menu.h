#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

// Something a menu can press. The callback gets the item itself as the sender.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Calls the callback when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    // Whether a point in world (design) coordinates falls on the item.
    bool containsWorldPoint(Vec2 point) const;

protected:
    MenuItem();

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item that shows a node (a label or a sprite) and grows a little while pressed.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kPressedZoom = 1.2f;

    // Null when label is null.
    static MenuItemLabel* create(Node* label, Callback callback);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3B color) override;
    void selected() override;
    void unselected() override;

private:
    MenuItemLabel() = default;

    Node* label_ = nullptr;  // a child
    float scaleBeforePress_ = 1;
};

// Holds menu items; its items are placed relative to the menu's position. A disabled or hidden
// menu takes no touches.
class Menu : public Node {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* create(const std::vector<MenuItem*>& items);
    ~Menu() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Whether it can take a touch now: enabled, running and visible up to the root.
    bool acceptsTouches() const;
    // The front-most enabled, visible item under a world point, or null.
    MenuItem* itemAt(Vec2 worldPoint) const;

    // Touch protocol driven by the touch dispatcher.
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();
    MenuItem* selectedItem() const { return selected_; }

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

private:
    Menu();

    bool enabled_ = true;
    MenuItem* selected_ = nullptr;  // one reference while pressed
    void setSelected(MenuItem* item);
};

}  // namespace engine
