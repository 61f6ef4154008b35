#include "engine/platform/MessageBox.h"

#include "engine/platform/RecordingMessageBox.h"

namespace engine {

namespace {
MessageBox* current = nullptr;
}

MessageBox* MessageBox::instance() {
    // Until the host installs its box, boxes are recorded (as in headless runs).
    static RecordingMessageBox fallback;
    return current ? current : &fallback;
}

void MessageBox::setInstance(MessageBox* box) { current = box; }

void messageBox(const std::string& text, const std::string& title) {
    MessageBox::instance()->show(text, title);
}

}  // namespace engine
