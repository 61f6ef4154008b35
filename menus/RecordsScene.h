#pragma once

#include "menus/PagedMenuLayer.h"

namespace engine {
class Scene;
}  // namespace engine

// The records (scene code 9), opened by the main menu's trophy: a page per chapter with its
// stars out of 60, the levels won and three-starred, and every level's best score. Read from the
// save as it is stored; looking changes nothing.
class RecordsScene : public PagedMenuLayer {
public:
    static engine::Scene* scene();
    static RecordsScene* create();
    RecordsScene();

    bool init();

private:
    engine::Node* BuildPage(int chapter) override;
};
