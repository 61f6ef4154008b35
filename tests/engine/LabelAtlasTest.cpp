/*
 * Checks how a label cuts a character picture into cells, how text becomes quads, and when no
 * label is made. The fixture writes the picture before each test so that create can load it by
 * file name. One test asks the label for cell rectangles directly, the next puts a label on a
 * running scene and reads back the recorded draws.
 */
#include "EngineFixture.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Scene.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class LabelAtlasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 12 cells of 24 × 30 in two rows of six: '/', '0' … '9', and one more.
        writePicture("digits.png", 144, 60);
    }
};

struct CellCase {
    char c;
    bool hasCell;
    Rect rect;
};

TEST_F(LabelAtlasTest, CharacterPicksCellCharMinusStartRowMajor) {
    LabelAtlas* label = LabelAtlas::create("", "digits.png", 24, 30, '/');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->cellCount(), 12);
    // The cell index is the character minus '/': '4' is 5, the last column of row 0 (x = 5 × 24 =
    // 120), and '5' is 6, which wraps to column 0 of row 1. '.' lies one below the start and ';'
    // is index 12, one past the last cell.
    const CellCase cases[] = {
        {'/', true, {0, 0, 24, 30}},    {'0', true, {24, 0, 24, 30}},
        {'4', true, {120, 0, 24, 30}},  {'5', true, {0, 30, 24, 30}},
        {':', true, {120, 30, 24, 30}}, {';', false, {}},
        {'.', false, {}},               {'\xff', false, {}},
    };
    for (const CellCase& c : cases) {
        Rect rect;
        EXPECT_EQ(label->cellRect(c.c, &rect), c.hasCell) << c.c;
        if (c.hasCell) {
            EXPECT_EQ(rect, c.rect) << c.c;
        }
    }
}

TEST_F(LabelAtlasTest, UnknownCharactersLeaveAnEmptyCellAndEmptyTextDrawsNothing) {
    LabelAtlas* label = LabelAtlas::create("1a2", "digits.png", 24, 30, '/');
    ASSERT_NE(label, nullptr);
    // The 'a' has no cell but still takes a width of 24, so three characters give 72 while only
    // two quads exist.
    EXPECT_EQ(label->getContentSize(), (Size{72, 30}));
    EXPECT_EQ(label->quadCount(), 2u);
    Scene* scene = Scene::create();
    scene->addChild(label);
    Director::instance().runWithScene(scene);
    frames(1);
    auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].quadCount, 2);
    EXPECT_EQ(draws[0].quads[1].bl.position.x, 48);  // the '2' keeps its place

    label->setString("");
    EXPECT_EQ(label->getContentSize(), (Size{0, 30}));
    frames(1);
    EXPECT_TRUE(renderer.draws().empty());
}

TEST_F(LabelAtlasTest, MissingAtlasOrBadCellSizeGivesNoLabel) {
    EXPECT_EQ(LabelAtlas::create("1", "missing.png", 24, 30, '/'), nullptr);
    EXPECT_NE(TextureCache::instance().lastError().find("missing.png"), std::string::npos);
    EXPECT_EQ(LabelAtlas::create("1", "digits.png", 0, 30, '/'), nullptr);
}

}  // namespace
