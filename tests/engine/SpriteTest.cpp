/*
 * Puts sprites and sprite batches into a running scene and checks the quads and draw calls that
 * reach the renderer, not pixels. The fixture writes a picture of 200 × 100 and starts the scene
 * before a test body runs, and the bodies add nodes to it. Nodes are drawn when frames() runs, so
 * a check on draws() has to follow a frame, and a changed sprite needs another frame before its
 * new quad can be seen.
 */
#include "EngineFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class SpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writePicture("atlas.png", 200, 100);
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    Scene* scene = nullptr;
};

TEST_F(SpriteTest, APictureThatCannotBeLoadedGivesNoSpriteAndNamesTheFile) {
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_NE(TextureCache::instance().lastError().find("nowhere.png"), std::string::npos);
    EXPECT_EQ(Sprite::create("nowhere.png", {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(SpriteBatch::create("nowhere.png", 10), nullptr);
    std::filesystem::create_directories(assets);
    std::FILE* f = std::fopen((assets / "broken.png").c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    EXPECT_NE(TextureCache::instance().lastError().find("broken.png"), std::string::npos);

    // The failed load leaves the sprite usable: it can still join the scene and be visited in a
    // frame.
    Sprite* empty = Sprite::create();
    EXPECT_FALSE(empty->initWithFile("nowhere.png"));
    scene->addChild(empty);
    frames(1);
    EXPECT_TRUE(renderer.draws().empty());  // a sprite without a picture draws nothing
}

TEST_F(SpriteTest, TheTextureRectangleMapsYDownPixelsOntoAYUpQuad) {
    Sprite* sprite = Sprite::create("atlas.png", {50, 25, 100, 50});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{100, 50}));
    sprite->setPosition(480, 270);
    sprite->setOpacity(128);
    sprite->setColor({10, 20, 30});
    scene->addChild(sprite);
    frames(1);
    auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 1u);
    const Quad& q = draws[0].quads[0];
    // The position is the sprite's centre: 480 − 100 / 2 = 430 and 270 − 50 / 2 = 245 for the
    // lower left corner, 530 and 295 for the upper right.
    EXPECT_EQ(q.bl.position, (Vec2{430, 245}));
    EXPECT_EQ(q.tr.position, (Vec2{530, 295}));
    // The quad's top edge shows the rectangle's top row (v = 25 / 100).
    EXPECT_FLOAT_EQ(q.tl.u, 0.25f);
    EXPECT_FLOAT_EQ(q.tl.v, 0.25f);
    // The far edges are (50 + 100) / 200 = 0.75 across and (25 + 50) / 100 = 0.75 down.
    EXPECT_FLOAT_EQ(q.br.u, 0.75f);
    EXPECT_FLOAT_EQ(q.br.v, 0.75f);
    EXPECT_EQ(q.bl.color, (Color4B{10, 20, 30, 128}));

    // Flipping swaps the u of the left and right edges and leaves the positions alone, so bottom
    // left goes from 0.25 to 0.75.
    sprite->setFlipX(true);
    frames(1);
    EXPECT_FLOAT_EQ(renderer.draws()[0].quads[0].bl.u, 0.75f);

    Sprite* whole = Sprite::create("atlas.png");
    EXPECT_EQ(whole->getTextureRect(), (Rect{0, 0, 200, 100}));
    EXPECT_EQ(whole->getTexture(), sprite->getTexture());  // one cached texture
}

TEST_F(SpriteTest, ABatchDrawsAllItsSpritesInOneCallInTreeOrder) {
    // The capacity of 4 is less than the 11 quads drawn below, so the batch has to grow and still
    // draw once.
    SpriteBatch* batch = SpriteBatch::create("atlas.png", 4);
    ASSERT_NE(batch, nullptr);
    scene->addChild(batch);
    for (int i = 0; i < 10; ++i) {
        Sprite* s = Sprite::createWithTexture(batch->getTexture(), {float(i), 0, 10, 10});
        s->setPosition(float(i * 20), 0);
        batch->addChild(s, 10 - i);  // later sprites drawn first
    }
    Sprite* hidden = Sprite::createWithTexture(batch->getTexture(), {0, 0, 10, 10});
    hidden->setVisible(false);
    batch->addChild(hidden);
    Sprite* child = Sprite::createWithTexture(batch->getTexture(), {0, 0, 10, 10});
    // The count of 11 needs back() to be a visible sprite. That is the one with the highest order,
    // i = 0 at order 10, and not the hidden one added last.
    batch->getChildren().back()->addChild(child);
    frames(1);
    auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].quadCount, 11);  // ten sprites and a child of one, not the hidden one
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);
    // The sprite i = 9 has order 1, the lowest of the ten, so its quad is first: centre 180 less
    // half its width of 10 is 175.
    EXPECT_EQ(draws[0].quads[0].bl.position.x, 9 * 20 - 5);

    // A sprite on another picture splits the batch rather than drawing with the wrong texture.
    Texture* other = makeTexture("other", 10, 10);
    // Order 100 puts the foreign sprite after the others, so there is one split and two calls.
    batch->addChild(Sprite::createWithTexture(other), 100);
    frames(1);
    EXPECT_EQ(renderer.draws().size(), 2u);
    other->release();
}

TEST_F(SpriteTest, ABatchWithoutAPictureCanTakeOneLater) {
    SpriteBatch* batch = SpriteBatch::create();
    EXPECT_EQ(batch->getTexture(), nullptr);
    EXPECT_TRUE(batch->initWithFile("atlas.png", 50));
    EXPECT_EQ(batch->getCapacity(), 50);
    EXPECT_EQ(batch->getTexture()->pixelsWide(), 200);
    Sprite* empty = Sprite::create();
    EXPECT_TRUE(empty->initWithFile("atlas.png"));
    EXPECT_EQ(empty->getContentSize(), (Size{200, 100}));
}

}  // namespace
