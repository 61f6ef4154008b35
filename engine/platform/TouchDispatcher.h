#pragma once

#include <vector>

#include "engine/scene/Key.h"
#include "engine/scene/Touch.h"

namespace engine {

class Layer;
class Menu;
class MenuItem;
class Node;

// Routes input to the running scene. A touch that begins on an enabled item of a visible,
// enabled menu belongs to that menu (the item activates if the touch ends on it); every other
// touch goes to the touch-enabled layers of the running scene. The back key goes to the
// keypad-enabled layers, and so do the desktop keys. Nothing is delivered while a transition runs (a touch a menu holds is
// cancelled then), and nodes removed by a callback are skipped safely.
class TouchDispatcher {
public:
    ~TouchDispatcher();

    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void backKey();
    void keyPressed(const KeyPress& press);

    // Forgets every touch in progress (the scene changed); menus unselect, nothing activates.
    void cancelAll();
    std::size_t activeTouches() const { return active_.size(); }

private:
    struct Active {
        int id;
        Menu* menu = nullptr;         // retained while the touch lasts
        std::vector<Layer*> layers;   // retained while the touch lasts
    };
    Active* find(int id);
    void finish(std::size_t index);

    std::vector<Active> active_;
};

// Every node below root (root included) in drawing order.
void collectInDrawOrder(Node* root, std::vector<Node*>& out);

}  // namespace engine
