/*
 * Checks the row of three score stars and the mark that points at the next one to earn. The
 * fixture builds the widget into a sprite batch over a blank texture, and the tests read back
 * positions, texture rectangles, z-orders and visibility after building, scoring and resetting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "play/StarWidget.h"

namespace {

const engine::Rect kUnlit{597, 9, 32, 32};
const engine::Rect kLit{561, 8, 32, 32};
constexpr engine::Vec2 kCentre{890, 515};

class StarWidgetTest : public testing::Test {
protected:
    void SetUp() override {
        texture = new engine::Texture("hud", 1024, 1024, std::vector<std::uint8_t>(1024 * 1024 * 4));
        batch = engine::SpriteBatch::createWithTexture(texture, 30);
        // This reference keeps the batch alive until TearDown releases it, whatever the
        // autorelease pool does.
        batch->retain();
        star.Build(batch, 1, kUnlit, kLit, kCentre);
    }
    void TearDown() override {
        // The widget is emptied first, while the batch and texture still exist, and the pool is
        // drained last.
        star = {};  // the widget gives its pictures up
        batch->release();
        texture->release();
        engine::AutoreleasePool::drain();
    }

    engine::Texture* texture = nullptr;
    engine::SpriteBatch* batch = nullptr;
    StarWidget star;
};

TEST_F(StarWidgetTest, StarsSitFortyApartWithTheMarkOverTheFirst) {
    for (int i = 0; i < 3; ++i) {
        // The centre given to Build is the middle star's, so the row sits at x = 850, 890 and 930.
        EXPECT_EQ(star.GetStar(i)->getPosition(), engine::Vec2(850 + 40 * i, 515));
        EXPECT_EQ(star.GetStar(i)->getTextureRect(), kUnlit);
        EXPECT_EQ(star.GetStar(i)->getZOrder(), 1);
    }
    EXPECT_EQ(star.GetNextStarMark()->getPosition(), engine::Vec2(850, 515));
    EXPECT_EQ(star.GetNextStarMark()->getZOrder(), 2);
    EXPECT_EQ(star.GetNextStarMark()->getTextureRect(), engine::Rect(171, 7, 48, 48));
}

TEST_F(StarWidgetTest, ScoresLightStarsAndMoveTheMark) {
    struct Case {
        int score;
        int lit;
        bool markShown;
        float markX;
        int returned;
    };
    // The mark stands at 850 + 40 × lit until all three stars are lit, when it hides and ShowScore
    // returns 1. One widget serves all rows, so -3000 after 30000 also proves that stars go dark
    // and the mark returns.
    const Case cases[] = {
        {0, 0, true, 850, 0},      {4999, 0, true, 850, 0},  {5000, 1, true, 890, 0},
        {15999, 1, true, 890, 0},  {16000, 2, true, 930, 0}, {29999, 2, true, 930, 0},
        {30000, 3, false, 0, 1},   {-3000, 0, true, 850, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(star.ShowScore(c.score), c.returned);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(star.GetStar(i)->getTextureRect(), i < c.lit ? kLit : kUnlit);
        EXPECT_EQ(star.GetNextStarMark()->isVisible(), c.markShown);
        // A hidden mark's place is not checked, so the 0 in its row is only a filler.
        if (c.markShown) {
            EXPECT_EQ(star.GetNextStarMark()->getPosition().x, c.markX);
        }
    }
}

TEST_F(StarWidgetTest, GoToInitUnlightsAllAndShowsTheMarkAgain) {
    // 40000 lights all three stars and hides the mark, which gives Reset everything to undo.
    star.ShowScore(40000);
    star.Reset();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(star.GetStar(i)->getTextureRect(), kUnlit);
    EXPECT_TRUE(star.GetNextStarMark()->isVisible());
    EXPECT_EQ(star.GetNextStarMark()->getPosition(), engine::Vec2(850, 515));
}

}  // namespace
