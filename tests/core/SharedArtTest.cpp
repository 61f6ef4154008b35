#include <gtest/gtest.h>

#include <vector>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "art/ArtRegions.h"
#include "core/GameState.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/NullRenderer.h"
#include "engine/action/Animation.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "core/FrameAnimation.h"
#include "core/Button.h"
#include "engine/base/Held.h"
#include "core/SharedArt.h"

namespace {

// The shared art over the real texture cache, with a small plain stand-in picture under every
// file name of the art manifest (the shared art cuts rectangles by number).
class SharedResourcesTest : public testing::Test {
protected:
    // Runs once, before the first test loads anything: the files must exist and the assets path
    // must point at them by then. The design size of 960 by 540 is why pictures are later expected
    // at its centre, 480, 270.
    static void SetUpTestSuite() {
        assets = std::filesystem::temp_directory_path() / ("morva-core-art-" + std::to_string(getpid()));
        std::filesystem::create_directories(assets);
        // Each picture is only 8 by 8 pixels with four bytes a pixel. Tests still cut rectangles
        // far outside that, because they compare the rectangle numbers and not the pixels.
        const std::vector<unsigned char> pixels(8 * 8 * 4, 200);
        for (const char* file : art::kAllPictureFiles) engine::writePngFile((assets / file).string(), 8, 8, pixels);
        engine::FileUtils::instance().setAssetsPath(assets.string() + "/");
        engine::GLView::instance().setFrameSize(960, 540);
        engine::GLView::instance().setDesignResolutionSize(960, 540, engine::ResolutionPolicy::ShowAll);
    }
    static void TearDownTestSuite() {
        engine::TextureCache::instance().removeAllTextures();
        std::filesystem::remove_all(assets);
    }
    void SetUp() override {
        engine::Director::instance().setRenderer(&renderer);
        core::Game().Reset();
        core::Art().ReleaseAll();
        core::Art().LoadStartUp();
    }
    // The renderer is a member of the fixture and dies right after this, so the shared objects are
    // reset while it still exists.
    void TearDown() override {
        engine::Director::instance().reset();
        core::Art().ReleaseAll();
    }

    static inline std::filesystem::path assets;
    engine::NullRenderer renderer{engine::RectI{0, 0, 960, 540}};

    // Looks a picture up without loading it; null therefore means that the cache has let it go.
    static engine::Texture* Cached(const char* file) {
        return engine::TextureCache::instance().textureForKey(file);
    }
    // Valid only after LoadChapter, since objectAtlas is null until then and again after
    // ReleaseAll.
    static engine::Texture* ChapterTexture() { return core::Art().objectAtlas->getTexture(); }
};

TEST_F(SharedResourcesTest, StartUpAtlasesHoldOneReferenceEachAndReleaseTwiceSafely) {
    // New objects may still have a reference waiting in the pool. Once that is drained, a count of
    // 1 is the shared art's own.
    engine::AutoreleasePool::drain();
    for (engine::Node* node :
         std::vector<engine::Node*>{core::Art().backdropAtlas, core::Art().menuAtlas, core::Art().hudAtlas,
                                    core::Art().menuLight, core::Art().playLight}) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->referenceCount(), 1u);
    }
    // Two separate sprites over one and the same texture.
    EXPECT_NE(core::Art().menuLight, core::Art().playLight);
    EXPECT_EQ(core::Art().menuLight->getPosition(), engine::Vec2(480, 270));
    EXPECT_EQ(core::Art().menuLight->getTexture(), core::Art().playLight->getTexture());

    // The list below is built anew because it copies the pointers; the copies in the first loop
    // could not show that the fields were cleared.
    core::Art().ReleaseAll();
    for (engine::Node* node :
         std::vector<engine::Node*>{core::Art().backdropAtlas, core::Art().menuAtlas, core::Art().hudAtlas,
                                    core::Art().menuLight, core::Art().playLight})
        EXPECT_EQ(node, nullptr);
    EXPECT_EQ(Cached("1U.png"), nullptr);
    EXPECT_EQ(Cached("2U.png"), nullptr);
    EXPECT_EQ(Cached("3U.png"), nullptr);
    core::Art().ReleaseAll();
}

TEST_F(SharedResourcesTest, ChapterPicturesLoadOnlyForAnotherChapter) {
    core::Art().LoadChapter(1);
    ASSERT_NE(core::Art().chapterBackground, nullptr);
    ASSERT_NE(core::Art().objectAtlas, nullptr);
    // The file numbers run one ahead of the chapter: chapter 1 uses 0002.png and 2.png, chapter 3
    // uses 0004.png and 4.png.
    EXPECT_EQ(core::Art().chapterBackground->getTexture(), Cached("0002.png"));
    EXPECT_EQ(ChapterTexture(), Cached("2.png"));
    EXPECT_EQ(core::Art().chapterBackground->getPosition(), engine::Vec2(480, 270));
    EXPECT_EQ(core::Art().objectAtlas->getContentSize(), engine::Size(960, 540));
    EXPECT_EQ(core::Art().objectAtlas->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(core::Art().objectAtlas->getPosition(), engine::Vec2(480, 270));

    // Another level of the same chapter: the very same objects.
    engine::Sprite* background = core::Art().chapterBackground;
    engine::SpriteBatch* objects = core::Art().objectAtlas;
    core::Art().LoadChapter(1);
    EXPECT_EQ(core::Art().chapterBackground, background);
    EXPECT_EQ(core::Art().objectAtlas, objects);

    // Chapter 1 → 2 → 1: each change drops the previous pictures from the cache.
    core::Art().LoadChapter(2);
    // Dropping the art's own reference would not be enough here, as the cache must give up the
    // texture too. Only one chapter's pictures are kept at a time, so going back to chapter 1
    // loads them again.
    EXPECT_EQ(Cached("0002.png"), nullptr);
    EXPECT_EQ(Cached("2.png"), nullptr);
    EXPECT_EQ(core::Art().chapterBackground->getTexture(), Cached("0003.png"));
    EXPECT_EQ(ChapterTexture(), Cached("3.png"));

    core::Art().LoadChapter(1);
    EXPECT_EQ(Cached("0003.png"), nullptr);
    EXPECT_EQ(Cached("3.png"), nullptr);
    EXPECT_EQ(core::Art().chapterBackground->getTexture(), Cached("0002.png"));
    EXPECT_EQ(ChapterTexture(), Cached("2.png"));

    // A chapter picture on stage leaves its parent when it is replaced.
    auto* holder = engine::Layer::create();
    // The parent now holds the background as well. If LoadChapter merely released its own
    // reference, the old picture would stay on stage under this layer.
    holder->addChild(core::Art().chapterBackground);
    core::Art().LoadChapter(3);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(core::Art().chapterBackground->getTexture(), Cached("0004.png"));
    EXPECT_EQ(ChapterTexture(), Cached("4.png"));

    core::Art().ReleaseAll();
    EXPECT_EQ(core::Art().chapterBackground, nullptr);
    EXPECT_EQ(core::Art().objectAtlas, nullptr);
    EXPECT_EQ(Cached("0004.png"), nullptr);
    EXPECT_EQ(Cached("4.png"), nullptr);
    // Released pictures are no chapter's: the same chapter loads again.
    core::Art().LoadChapter(3);
    ASSERT_NE(core::Art().chapterBackground, nullptr);
    EXPECT_EQ(core::Art().chapterBackground->getTexture(), Cached("0004.png"));
}

std::vector<engine::Rect> FrameRects(engine::Animation* animation) {
    std::vector<engine::Rect> rects;
    for (const auto& frame : animation->getFrames()) rects.push_back(frame.rect);
    return rects;
}

TEST_F(SharedResourcesTest, OneShotAnimationIsKeptByItsHolderAndRestoresTheFrame) {
    engine::Texture* texture = core::Art().hudAtlas->getTexture();
    engine::Held<engine::Animate> animate;
    // The frames are 163 wide and start at x = 163, and 5 is the last column of a row. Frame 4 is
    // thus at 163 + 4 * 163 = 815, frame 5 wraps to column 0 of the next row, at 0, 100, and not
    // back to 163, and frame 10 is again at 815.
    animate = core::FrameAnimation(texture, {163, 0, 163, 100}, 11, 0.07f, 2, 5, true);
    engine::AutoreleasePool::drain();
    // The one reference left is the holder's; without it, the drain would have freed the
    // animation.
    ASSERT_EQ(animate->referenceCount(), 1u);
    engine::Animation* animation = animate->getAnimation();
    EXPECT_TRUE(animation->getRestoreOriginalFrame());
    EXPECT_EQ(animation->getLoops(), 2u);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.07f);
    const auto rects = FrameRects(animation);
    ASSERT_EQ(rects.size(), 11u);
    EXPECT_EQ(rects[4], engine::Rect(815, 0, 163, 100));
    EXPECT_EQ(rects[5], engine::Rect(0, 100, 163, 100));
    EXPECT_EQ(rects[10], engine::Rect(815, 100, 163, 100));
    for (const auto& frame : animation->getFrames()) {
        EXPECT_EQ(frame.texture, texture);
        EXPECT_EQ(frame.delayUnits, 1);
    }

    // Played on a sprite, it ends on the sprite's own picture.
    auto* sprite = engine::Sprite::createWithTexture(texture, {1, 2, 3, 4});
    // The sprite has no parent to keep it alive, so the test holds it until the release at the
    // end.
    sprite->retain();
    sprite->runAction(animate);
    // Eleven frames of 0.07 s played twice last 1.54 s; half of that at a time, three steps are
    // enough to finish.
    for (int i = 0; i < 3; ++i) animate->step(1.54f / 2);
    EXPECT_TRUE(animate->isDone());
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(1, 2, 3, 4));
    sprite->release();
}

TEST_F(SharedResourcesTest, EndlessAnimationRepeatsThePingPongCycle) {
    engine::Texture* texture = core::Art().hudAtlas->getTexture();
    engine::RepeatForever* forever = core::FrameAnimationForever(texture, {0, 50, 10, 10}, 8, 0.12f, true, 2);
    ASSERT_NE(forever, nullptr);
    auto* animate = dynamic_cast<engine::Animate*>(forever->getInnerAction());
    ASSERT_NE(animate, nullptr);
    // A single pass, because the repeating is done by the RepeatForever around it.
    EXPECT_EQ(animate->getAnimation()->getLoops(), 1u);
    std::vector<float> xs;
    for (const auto& rect : FrameRects(animate->getAnimation())) xs.push_back(rect.origin.x);
    // Eight frames go forward, then the way back starts again at the last one and skips every
    // second: 70, 50, 30, 10. It stops short of 0, where the next cycle begins. That makes 8 + 4 =
    // 12 frames, hence the duration below.
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 20, 30, 40, 50, 60, 70, 70, 50, 30, 10}));
    EXPECT_FLOAT_EQ(animate->getDuration(), 12 * 0.12f);
}

TEST_F(SharedResourcesTest, ButtonCallsItsSelectorWithTheItemAndFreesItself) {
    struct Target : engine::Layer {
        engine::Ref* pressed = nullptr;
        void Press(engine::Ref* sender) { pressed = sender; }
    };
    // Made with plain new, so the test owns this reference and has to release it at the end.
    auto* layer = new Target;
    Button button;
    engine::Texture* texture = core::Art().menuAtlas->getTexture();
    core::AddButton(texture, {10, 20, 30, 40}, layer, 7, {300, 200}, button, &Target::Press);
    ASSERT_NE(button.menu.get(), nullptr);
    EXPECT_EQ(button.menu->getParent(), layer);
    EXPECT_EQ(button.menu->getZOrder(), 7);
    EXPECT_EQ(button.menu->getPosition(), engine::Vec2(300, 200));
    // The menu carries the button's position; the item sits at the menu's origin, so moving the
    // menu moves the whole button.
    EXPECT_EQ(button.item->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(button.item->getLabel(), button.sprite.get());
    EXPECT_EQ(button.sprite->getTextureRect(), engine::Rect(10, 20, 30, 40));
    EXPECT_EQ(button.sprite->getTexture(), texture);
    EXPECT_EQ(button.item->getTag(), engine::Node::kInvalidTag);
    button.item->activate();
    EXPECT_EQ(layer->pressed, button.item.get());

    // The record holds all three past the frame they were made in.
    engine::AutoreleasePool::drain();
    engine::Sprite* sprite = button.sprite;
    // Keeps the sprite alive after the record is emptied, so that its parent and count can still
    // be read.
    sprite->retain();
    EXPECT_EQ(sprite->referenceCount(), 3u);  // ours, the record's, the item's
    // Clearing the record must also take the menu off the layer. Letting go of the three
    // references alone would leave the layer holding the menu, and the menu its item and sprite;
    // the sprite's count falling from 3 to 1 shows that the whole chain is gone.
    button = {};
    EXPECT_EQ(button.sprite.get(), nullptr);
    EXPECT_EQ(button.item.get(), nullptr);
    EXPECT_EQ(button.menu.get(), nullptr);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(sprite->referenceCount(), 1u);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    button = {};  // nothing left: nothing happens
    sprite->release();
    layer->release();
}

}  // namespace
