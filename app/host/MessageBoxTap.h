#pragma once

#include <string>
#include <vector>

#include "engine/platform/MessageBox.h"

// Passes every message box on to the real one (native or recorded) and keeps it for the
// script's state dump.
class MessageBoxTap : public engine::MessageBox {
public:
    struct Shown {
        std::string title;
        std::string text;
    };

    explicit MessageBoxTap(engine::MessageBox& backend) : backend_(backend) {}

    void show(const std::string& text, const std::string& title) override {
        shown_.push_back({title, text});
        backend_.show(text, title);
    }

    // The boxes shown since the last call; the list empties.
    std::vector<Shown> take() {
        std::vector<Shown> taken;
        taken.swap(shown_);
        return taken;
    }

private:
    engine::MessageBox& backend_;
    std::vector<Shown> shown_;
};
