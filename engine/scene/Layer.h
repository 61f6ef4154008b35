#pragma once

#include <vector>

#include "engine/scene/Key.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

// A full-screen node that can take touches and the back key. A scene of the game is one layer
// inside a scene object.
class Layer : public Node {
public:
    static Layer* create();
    Layer();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
    bool isKeypadEnabled() const { return keypadEnabled_; }
    // A modal layer (a message box) takes all input while it is on the stage: nothing beneath
    // it, menus included, gets a touch or a key.
    void setModal(bool modal) { modal_ = modal; }
    bool isModal() const { return modal_; }

    virtual void onTouchesBegan(const std::vector<Touch>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch>& touches) {}
    virtual void onBackKey() {}
    // A desktop key (keypad-enabled layers only, as the back key).
    virtual void onKeyPressed(const KeyPress& press) {}

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool modal_ = false;
};

}  // namespace engine
