#pragma once

#include "menus/PagedMenuLayer.h"

namespace engine {
class Scene;
class Texture;
}  // namespace engine

// The licences of the libraries and the font the game ships with (scene code 11), two pages,
// opened from the settings and back to them.
class LicencesScene : public PagedMenuLayer {
public:
    static engine::Scene* scene();
    static LicencesScene* create();
    LicencesScene();

    bool init();
    void onExit() override;

private:
    engine::Node* BuildPage(int page) override;

    engine::Texture* licences = nullptr;  // "xuke.png"
};
