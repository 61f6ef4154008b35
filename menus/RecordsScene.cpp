#include "menus/RecordsScene.h"

#include <string>

#include "art/ArtRegions.h"
#include "core/GameState.h"
#include "core/SceneNodes.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr int kStarsPerChapter = 3 * core::kLevelsPerChapter;
constexpr engine::Vec2 kPanelAt{480, 240};
constexpr engine::Vec2 kChapterAt{480, 418};
constexpr float kSummaryY = 372;
constexpr float kCaptionScale = 0.75f;
// Each summary figure: its caption, then its count to the right. The captions' words are of
// different lengths (some 64, 131 and 140 wide at this scale): each count sits a little past its
// words, and the three figures fill the panel's width with room for "60/60" and "20/20".
constexpr float kSummaryCaptionX[3] = {139, 386, 672};
constexpr float kSummaryCountX[3] = {236, 517, 807};
constexpr engine::Vec2 kBestScoresAt{480, 330};
// The grid of levels: 4 rows of 5, level 1 top left.
constexpr int kGridColumns = 5;
constexpr engine::Vec2 kFirstCellAt{170, 285};
// The y step is negative because y grows upwards and the rows run down.
constexpr engine::Vec2 kCellStep{155, -58};
// Inside a cell, from its centre.
constexpr engine::Vec2 kCellLevelAt{-45, 0};
constexpr engine::Vec2 kCellScoreAt{22, 8};
// With a step of 16 the three stars stand at 6, 22 and 38, so the middle one is right under the
// score at 22.
constexpr engine::Vec2 kCellFirstStarAt{6, -12};
constexpr float kCellStarStep = 16;

// Returns the label it was given, so that a new label can be placed and added to the page in one
// expression.
engine::LabelAtlas* Centred(engine::LabelAtlas* label, engine::Vec2 at) {
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(at);
    return label;
}

}  // namespace

engine::Scene* RecordsScene::scene() { return core::SceneWithLayer(create()); }

RecordsScene* RecordsScene::create() { return core::CreateLayer<RecordsScene>(); }

RecordsScene::RecordsScene() : PagedMenuLayer(core::SceneCode::Records, core::kChapterCount, core::SceneCode::MainMenu) {}

bool RecordsScene::init() {
    // InitPages builds the first page from the record straight away, so the save has to exist
    // before it is called.
    if (!core::Game().save) return false;
    return InitPages(art::kRecordsTitle);
}

engine::Node* RecordsScene::BuildPage(int chapter) {
    const SaveGame& save = core::Save();
    int won = 0, threeStarred = 0;
    for (int level = 0; level < core::kLevelsPerChapter; ++level) {
        // A won level holds at least one star; a score alone proves nothing (a damaged or
        // hand-made save may hold one without a win).
        won += save.RawLevelStars(chapter, level) >= 1;
        threeStarred += save.RawLevelStars(chapter, level) >= 3;
    }

    engine::Node* page = engine::Node::create();
    page->addChild(core::CutSprite(comfortAtlas, art::kComfortPanel.rect, kPanelAt), -1);
    page->addChild(core::CutSprite(comfortAtlas, art::kCaptionChapter[chapter].rect, kChapterAt));

    const art::Region* captions[3] = {&art::kCaptionStars, &art::kCaptionWon, &art::kCaptionThreeStars};
    const std::string counts[3] = {std::to_string(save.RawChapterStars(chapter)) + "/" + std::to_string(kStarsPerChapter),
                                   std::to_string(won) + "/" + std::to_string(core::kLevelsPerChapter),
                                   std::to_string(threeStarred) + "/" + std::to_string(core::kLevelsPerChapter)};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* caption = core::CutSprite(comfortAtlas, captions[i]->rect, {kSummaryCaptionX[i], kSummaryY});
        caption->setScale(kCaptionScale);
        page->addChild(caption);
        page->addChild(Centred(core::DigitLabel(counts[i], art::kStarCountDigits),
                               {kSummaryCountX[i], kSummaryY}));
    }
    engine::Sprite* bestCaption = core::CutSprite(comfortAtlas, art::kCaptionBestScores.rect, kBestScoresAt);
    bestCaption->setScale(kCaptionScale);
    page->addChild(bestCaption);

    for (int level = 0; level < core::kLevelsPerChapter; ++level) {
        const engine::Vec2 at = kFirstCellAt + engine::Vec2(kCellStep.x * float(level % kGridColumns),
                                                           kCellStep.y * float(level / kGridColumns));
        page->addChild(core::CutSprite(comfortAtlas, art::kRecordCell.rect, at));
        page->addChild(Centred(core::DigitLabel(std::to_string(level + 1), art::kLevelDigits), at + kCellLevelAt));
        page->addChild(Centred(core::DigitLabel(std::to_string(save.RawBestScore(chapter, level)), art::kScoreDigits),
                               at + kCellScoreAt));
        for (int star = 0; star < save.RawLevelStars(chapter, level) && star < 3; ++star)
            page->addChild(core::CutSprite(comfortAtlas, art::kRecordCellStar.rect,
                                           at + kCellFirstStarAt + engine::Vec2(kCellStarStep * float(star), 0)));
    }
    return page;
}
