#pragma once

#include <string>

namespace engine {

// A modal box with a title and a text. Desktop: SDL's native box; headless: recorded, returns at once.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text, const std::string& title) = 0;

    static MessageBox* instance();
    static void setInstance(MessageBox* box);  // not owned
};

// Shorthand the game uses: engine::messageBox("Buying success !", "Congratulations!").
void messageBox(const std::string& text, const std::string& title);

}  // namespace engine
