#pragma once

#include "core/Button.h"
#include "engine/base/Held.h"
#include "engine/scene/Sprite.h"
#include "menus/MenuLayer.h"

namespace art {
struct Region;
}  // namespace art
namespace engine {
class Node;
class Ref;
class Sprite;
class Texture;
}  // namespace engine

// A menu scene of pages (the help, the records, the licences): the backdrop, a title, a back
// button in the corner, arrows either side and a dot per page. The pages turn by a swipe, the
// arrow buttons and the arrow keys; the back button and the back key leave for `backTo`.
class PagedMenuLayer : public MenuLayer {
public:
    int Page() const { return page; }
    // To another page (clamped to the pages there are); the page is built anew.
    void TurnTo(int newPage);

    void onTouchesBegan(const std::vector<engine::Touch>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch>& touches) override;
    void onKeyPressed(const engine::KeyPress& press) override;
    void onBackKey() override;
    void onExit() override;

    void OnPrevious(engine::Ref* sender);
    void OnNext(engine::Ref* sender);
    void OnBack(engine::Ref* sender);

protected:
    PagedMenuLayer(core::SceneCode sceneCode, int pageCount, core::SceneCode backTo)
        : MenuLayer(sceneCode), pageCount(pageCount), backTo(backTo) {}

    // The frame and the first page; false without the menu atlases.
    bool InitPages(const art::Region& title);
    // The content of one page: an autoreleased node the size of the design area.
    virtual engine::Node* BuildPage(int page) = 0;

    // The comfort atlas ("6U.png"), loaded by InitPages.
    engine::Texture* comfortAtlas = nullptr;

private:
    void ShowPageDots();

    const int pageCount;
    const core::SceneCode backTo;
    int page = 0;
    float swipeStartX = 0;
    Button previousButton, nextButton, backButton;
    struct Kept {
        engine::Held<engine::Sprite> backdrop, title;
        engine::Held<engine::Node> page, dots;
    } kept;
};
