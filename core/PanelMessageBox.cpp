/*
 * Queues message boxes and puts them over the running scene one at a time. show() appends a box
 * and tries to present it at once; whatever has to wait is tried again by the courier's update.
 * Since a MessagePanel leaves its scene before its action runs, a box asked for by that action
 * need not wait for the old one.
 */
#include "core/PanelMessageBox.h"

#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

// Looks for a scene to draw the waiting boxes on, once per frame, on or off the stage.
class PanelMessageBox::Courier : public engine::Node {
public:
    explicit Courier(PanelMessageBox& owner) : owner(owner) {}
    void update(float) override { owner.PresentWaiting(); }

private:
    PanelMessageBox& owner;
};

PanelMessageBox::PanelMessageBox(engine::MessageBox& undrawable) : undrawable(undrawable), courier(new Courier(*this)) {
    engine::Director::instance().getScheduler().scheduleUpdate(courier, 0, false);
}

PanelMessageBox::~PanelMessageBox() {
    // The courier holds a reference to this object, so its updates must stop before the object
    // goes.
    engine::Director::instance().getScheduler().unscheduleUpdate(courier);
    courier->release();
    // What the game never got to draw still reaches the player.
    for (const Waiting& box : waiting) undrawable.show(box.text, box.title);
}

void PanelMessageBox::show(const std::string& text, const std::string& title) {
    waiting.push_back({title, text});
    PresentWaiting();
}

MessagePanel* PanelMessageBox::Showing(engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* panel = dynamic_cast<MessagePanel*>(child)) return panel;
    return nullptr;
}

void PanelMessageBox::PresentWaiting() {
    if (waiting.empty()) return;
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = director.getRunningScene();
    if (!scene || director.isInTransition() || Showing(scene)) return;
    // Copied out first, because erase destroys the front element that the panel's title and text
    // come from.
    const Waiting box = waiting.front();
    waiting.erase(waiting.begin());
    if (MessagePanel* panel = MessagePanel::create(box.title, box.text)) scene->addChild(panel, MessagePanel::kZOverScene);
}
