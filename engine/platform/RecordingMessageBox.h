#pragma once

#include <string>
#include <vector>

#include "engine/platform/MessageBox.h"

namespace engine {

// Shows nothing: every box is written down and the call returns at once (tests, headless runs).
class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        std::string title;
        std::string text;
    };

    void show(const std::string& text, const std::string& title) override {
        shown_.push_back({title, text});
    }
    const std::vector<Shown>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    std::vector<Shown> shown_;
};

}  // namespace engine
