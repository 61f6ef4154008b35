#pragma once

#include "engine/platform/MessageBox.h"

struct SDL_Window;

namespace engine {

// The desktop's native modal box. Where no box can be shown (no display), the message goes to
// standard error so the player's information is not lost.
class SdlMessageBox : public MessageBox {
public:
    explicit SdlMessageBox(SDL_Window* parent = nullptr) : parent_(parent) {}
    void show(const std::string& text, const std::string& title) override;

private:
    SDL_Window* parent_;
};

}  // namespace engine
