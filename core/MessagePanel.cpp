/*
 * Builds a modal box from a title, a text and a list of choices, and closes it when one is picked.
 * The create functions leave the work to Build, which keeps the choices and adds the veil, the
 * panel, the words and a button per choice. Button presses, Enter, Space and the back key all end
 * in Choose, which takes the box off its parent before the picked action runs.
 */
#include "core/MessagePanel.h"

#include "art/ArtRegions.h"
#include "core/Sound.h"
#include "core/TextBlock.h"
#include "core/draw/PanelVeil.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"

namespace {
// The panel: the comfort scenes' glass panel, smaller, in the middle of the screen.
constexpr float kPanelScale = 0.7f;
constexpr engine::Vec2 kPanelCentre{480, 270};
constexpr engine::Vec2 kTitlePos{480, 360};
constexpr float kTitleScale = 0.95f;
constexpr engine::Color3B kTitleTint{255, 220, 110};
constexpr engine::Vec2 kTextCentre{480, 280};
constexpr float kTextScale = 0.72f;
constexpr float kTextLineHeight = 25;
constexpr std::size_t kTextLineChars = 36;
constexpr float kButtonY = 190;
constexpr float kButtonGap = 160;
// Inside the box's layer.
constexpr int kZVeil = 0, kZPanel = 1, kZWords = 2, kZButtons = 3;
}  // namespace

MessagePanel* MessagePanel::create(const std::string& title, const std::string& text) {
    return create(title, text, {{&art::kBoxOkButton, {}}});
}

MessagePanel* MessagePanel::create(const std::string& title, const std::string& text, std::vector<Choice> choices) {
    auto* panel = new MessagePanel();
    if (!panel->Build(title, text, std::move(choices))) {
        delete panel;
        return nullptr;
    }
    return engine::autoreleased(panel);
}

bool MessagePanel::Build(const std::string& newTitle, const std::string& newText, std::vector<Choice> newChoices) {
    // An empty list is refused before any child is added. The later code needs at least one
    // choice: size() - 1 is unsigned and would wrap to a huge number, here and in onBackKey.
    if (newChoices.empty()) return false;
    title = newTitle;
    text = newText;
    choices = std::move(newChoices);
    setModal(true);
    setTouchEnabled(true);  // a touch beside the panel goes nowhere
    setKeypadEnabled(true);
    setContentSize(engine::kDesignSize);

    addChild(PanelVeil::create(), kZVeil);
    engine::Texture* comfort = engine::TextureCache::instance().addImage(art::kFileComfortAtlas);
    engine::Sprite* panel = engine::Sprite::createWithTexture(comfort, art::kComfortPanel.rect);
    panel->setScale(kPanelScale);
    panel->setPosition(kPanelCentre);
    addChild(panel, kZPanel);
    engine::LabelAtlas* titleLabel = core::TextLabel(title);
    titleLabel->setScale(kTitleScale);
    titleLabel->setColor(kTitleTint);
    titleLabel->setPosition(kTitlePos);
    addChild(titleLabel, kZWords);
    engine::Node* words = core::TextBlock(text, kTextLineChars, kTextScale, kTextLineHeight);
    words->setPosition(kTextCentre);
    addChild(words, kZWords);

    engine::Texture* guides = engine::TextureCache::instance().addImage(art::kFileGuideAtlas);
    // Full size before the loop, so that buttons[i] exists for each choice and no element moves
    // after AddButton was given it.
    buttons.resize(choices.size());
    // Centres the row on the panel: one button sits at x 480, two at 400 and 560, three at 320,
    // 480 and 640.
    const float left = kPanelCentre.x - kButtonGap * float(choices.size() - 1) / 2;
    for (std::size_t i = 0; i < choices.size(); ++i)
        core::AddButton(guides, choices[i].button->rect, this, kZButtons, {left + kButtonGap * float(i), kButtonY},
                        buttons[i], [this, i](engine::Ref*) { Choose(i); });
    return true;
}

void MessagePanel::Choose(std::size_t choice) {
    // A second press on a box already closed does nothing, so at most one action runs per box.
    if (isClosed || choice >= choices.size()) return;
    isClosed = true;
    sound::PlayButtonSound();
    // The action may open another box or leave the scene: this box is off the stage first.
    std::function<void()> then = choices[choice].then;
    // The extra reference keeps the box alive while its parent drops it. After release() the box
    // and its choices may be gone, so from there only the local copy of the action is used.
    retain();
    removeFromParentAndCleanup(true);
    release();
    if (then) then();
}

void MessagePanel::onBackKey() { Choose(choices.size() - 1); }

void MessagePanel::onKeyPressed(const engine::KeyPress& press) {
    if (press.key == engine::Key::Enter || press.key == engine::Key::Space) Choose(0);
}
