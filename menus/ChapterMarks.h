#pragma once

namespace engine {
class LabelAtlas;
class Sprite;
}  // namespace engine

// What a chapter button of the chapter selects shows of the player's progress: a lock while the
// chapter's first level is closed, the medal once all 60 stars are earned, otherwise the star icon
// with the count. The first chapter has no lock.
struct ChapterMarks {
    engine::Sprite* medal;
    engine::Sprite* lock;  // null for a chapter that is never closed
    engine::Sprite* starIcon;
    engine::LabelAtlas* count;
};

inline constexpr int kChapterAllStars = 60;

namespace menus {

void ShowChapterMarks(const ChapterMarks& marks, bool open, int stars);

}  // namespace menus
