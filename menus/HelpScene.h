#pragma once

#include "menus/PagedMenuLayer.h"

namespace engine {
class Scene;
class Texture;
}  // namespace engine

// "How to play" (scene code 8), opened by the main menu's "?" button: a page for each thing the
// player meets, its text beside the game's own pictures of it.
class HelpScene : public PagedMenuLayer {
public:
    static engine::Scene* scene();
    static HelpScene* create();
    HelpScene();

    bool init();
    void onExit() override;

private:
    engine::Node* BuildPage(int page) override;

    engine::Texture* helpText = nullptr;    // "bangzhu.png"
    engine::Texture* objects = nullptr;     // the first chapter's object atlas
    engine::Texture* cannon = nullptr;      // the first cannon
};
