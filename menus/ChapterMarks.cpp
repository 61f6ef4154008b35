/*
 * Picks which marks a chapter button shows: closed gives the lock alone, open with 60 stars the
 * medal, open with 12 the star icon and count.
 */
#include "menus/ChapterMarks.h"

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"

void menus::ShowChapterMarks(const ChapterMarks& marks, bool open, int stars) {
    const bool allStars = open && stars == kChapterAllStars;
    marks.medal->setVisible(allStars);
    if (marks.lock) marks.lock->setVisible(!open);
    marks.starIcon->setVisible(open && !allStars);
    marks.count->setVisible(open && !allStars);
}
