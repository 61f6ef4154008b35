#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MessagePanel.h"
#include "engine/platform/MessageBox.h"

namespace engine {
class Scene;
}  // namespace engine

// The game's message boxes, drawn: every box becomes a MessagePanel over the running scene. A
// box asked for before any scene runs, or during a scene change, waits for the next scene that
// takes input; a box the game never got to draw (it stopped before its first frame) goes to
// `undrawable`, the host's own dialog, when this box goes.
class PanelMessageBox : public engine::MessageBox {
public:
    explicit PanelMessageBox(engine::MessageBox& undrawable);
    ~PanelMessageBox() override;
    PanelMessageBox(const PanelMessageBox&) = delete;
    PanelMessageBox& operator=(const PanelMessageBox&) = delete;

    // Boxes come one at a time, in the order they were asked for.
    void show(const std::string& text, const std::string& title) override;

    // Puts up the next box that waits, if a scene takes input and shows no box now (every frame).
    void PresentWaiting();
    // The box shown over `scene`, or null.
    static MessagePanel* Showing(engine::Scene* scene);
    std::size_t WaitingCount() const { return waiting.size(); }

private:
    struct Waiting {
        std::string title, text;
    };
    class Courier;

    engine::MessageBox& undrawable;
    std::vector<Waiting> waiting;
    Courier* courier;  // one reference
};
