#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Button.h"
#include "engine/scene/Layer.h"

namespace art {
struct Region;
}  // namespace art
namespace engine {
class LabelAtlas;
class Node;
}  // namespace engine

// A message box in the game's own look: a veil over the scene, the glass panel with the title and
// the text in the game's letters, and a button per choice. It is modal: while it is up, the scene
// beneath gets no touch and no key. A choice closes it, then runs what the choice does.
class MessagePanel : public engine::Layer {
public:
    // Where a box sits in its scene: over everything the scene holds, border bands included.
    static constexpr int kZOverScene = 1000;

    struct Choice {
        const art::Region* button;   // its picture in the guide atlas
        std::function<void()> then;  // may be empty
    };

    // One OK button that only closes the box.
    static MessagePanel* create(const std::string& title, const std::string& text);
    // Buttons left to right; Enter or Space takes the first, Esc (the back key) the last.
    static MessagePanel* create(const std::string& title, const std::string& text, std::vector<Choice> choices);

    // The choice's button was pressed (its sound, the box closes, its action runs).
    void Choose(std::size_t choice);

    const std::string& Title() const { return title; }
    const std::string& Text() const { return text; }
    std::size_t ChoiceCount() const { return choices.size(); }
    const Button& ChoiceButton(std::size_t choice) const { return buttons[choice]; }

    void onBackKey() override;
    void onKeyPressed(const engine::KeyPress& press) override;

private:
    MessagePanel() = default;
    bool Build(const std::string& title, const std::string& text, std::vector<Choice> choices);

    std::string title, text;
    std::vector<Choice> choices;
    std::vector<Button> buttons;
    bool isClosed = false;
};
