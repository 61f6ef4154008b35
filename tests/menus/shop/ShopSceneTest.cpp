/*
 * Opens the shop with chosen coin and prop counts in the save, presses its buttons at their places
 * on screen, and compares the buttons shown, the message boxes, the recorded sounds and the save.
 * The pictures, paths and view size are set up once for the suite, since SetUp already loads
 * shared art from them. The recorders and the game state are fresh for each test, and TearDown
 * takes the scenes down before the recorders go.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/render/ImageCodec.h"
#include "engine/base/Ref.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/RecordingMessageBox.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "menus/ChapterSelectScene.h"
#include "core/SharedArt.h"
#include "menus/SceneDirectory.h"
#include "menus/ShopScene.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr engine::Vec2 kPropButton{440, 385};
// Buy, select and deselect of a row share one place, so a second tap on the same point can meet a
// different button. Row index 0 is cannon 1 in the save, index 2 is cannon 3.
constexpr engine::Vec2 kRow[3] = {{840, 385}, {840, 260}, {840, 135}};

// The shop on the real director and touch path, drawn by the null renderer, with recorded sound
// and message boxes, stand-in pictures and a save in a scratch directory.
class ShopSceneTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test runs at the same time out of each other's directory.
        base = std::filesystem::temp_directory_path() / ("morva-shop-" + std::to_string(getpid()));
        std::filesystem::create_directories(base / "assets");
        std::filesystem::create_directories(base / "data");
        // The shop's own pictures, the shared atlases and what the chapter select loads on the way back.
        for (const char* name : {"4U.png", "1U.png", "2U.png", "3U.png", "5U.png", "Light.png", "bianyuan.png",
                                 "xingxingshuzi.png", "shangdian.png"}) {
            WritePicture(name, 8, 8);
        }
        // Twelve characters of 13 pixels make a picture 156 wide, one cell for each character the
        // labels can show.
        WritePicture("qianshuzi.png", 13 * 12, 20);  // full stop, slash, 0..9
        engine::FileUtils::instance().setAssetsPath((base / "assets").string());
        engine::FileUtils::instance().setWritablePath((base / "data").string());
        // Frame and design size are equal, so a touch needs no scaling, only the turn of its y
        // axis in Tap.
        engine::GLView::instance().setFrameSize(960, 540);
        engine::GLView::instance().setDesignResolutionSize(960, 540, engine::ResolutionPolicy::ShowAll);
    }
    static void TearDownTestSuite() {
        engine::TextureCache::instance().removeAllTextures();
        std::filesystem::remove_all(base);
    }

    static void WritePicture(const char* name, int width, int height) {
        // Four bytes a pixel: an 8 by 8 picture takes 256.
        const std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 200);
        engine::writePngFile((base / "assets" / name).string(), width, height, pixels);
    }

    void SetUp() override {
        engine::AudioEngine::setInstance(&audio);
        engine::MessageBox::setInstance(&boxes);
        engine::Director::instance().setRenderer(&renderer);
        core::Game().Reset();
        // Set after Reset, so that nothing Reset restores can replace it.
        core::Game().sceneMaker = &menus::MakeScene;
        core::Art().LoadStartUp();
    }
    void TearDown() override {
        // The reset below makes the scene on stage exit, and the shop looks at the scene state
        // when it leaves. The recorders are unhooked last, because an exiting scene may still call
        // them and they die with the fixture.
        core::Game().sceneState = core::SceneCode::Startup;
        engine::Director::instance().reset();
        core::Art().ReleaseAll();
        engine::MessageBox::setInstance(nullptr);
        engine::AudioEngine::setInstance(nullptr);
    }

    SaveGame& save() { return *core::Game().save.get(); }

    // The shop as its callers open it: scene state 4, on stage and past its entry.
    ShopScene* Open(core::SceneCode origin, int coins, int props) {
        // The counts go into the save before the scene is built, so the first label already shows
        // them.
        save().SetCoins(coins);
        save().SetProps(props);
        core::Game().sceneState = core::SceneCode::Shop;
        engine::Director::instance().runWithScene(ShopScene::scene(origin));
        Frames(1);
        return Shop();
    }
    ShopScene* Shop() const { return LayerOnStage<ShopScene>(); }

    template <class L>
    L* LayerOnStage() const {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        // During a fade the running scene is the transition, so the search goes on in the incoming
        // scene. The result is null when nothing runs or no child has the type asked for.
        if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) scene = fade->getInScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<L*>(child)) return layer;
        return nullptr;
    }

    void Frames(int n) {
        // Fixed steps of 1/60 s, so 60 frames are one second whatever the machine's speed.
        for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(kFrame);
    }
    void Tap(engine::Vec2 at) {
        // Touches count y from the top, the positions above from the bottom: the prop button's 385
        // becomes 540 - 385 = 155. Begin and end at one point make a press, and the frame after it
        // lets a scene change take effect.
        engine::GLView::instance().handleTouchBegin(at.x, 540 - at.y);
        engine::GLView::instance().handleTouchEnd(at.x, 540 - at.y);
        Frames(1);
    }

    // Row r's buttons as shown: buy, select, deselect.
    std::string RowShows(int row) {
        ShopScene* shop = Shop();
        std::string shown;
        // Only row 0 is asked for a buy button. Each name keeps its trailing space, and two
        // buttons visible at once would give "buy select ", which fails the comparison.
        if (row == 0 && shop->BuyButton().menu->isVisible()) shown += "buy ";
        if (shop->SelectButton(row).menu->isVisible()) shown += "select ";
        if (shop->DeselectButton(row).menu->isVisible()) shown += "deselect ";
        return shown;
    }
    std::string LastBox() const {
        // "none" lets a test state that no box appeared without reading from an empty list.
        if (boxes.shown().empty()) return "none";
        return boxes.shown().back().title + " " + boxes.shown().back().text;
    }
    int ButtonSounds() const {
        const auto& calls = audio.calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            // The call must begin with playEffect, but the file name may stand anywhere after it,
            // so a path in front of it does no harm.
            return call.find("playEffect") == 0 && call.find("androidMusic/button.ogg") != std::string::npos;
        }));
    }

    // Static because the suite set-up fills it before a fixture object exists. The recorders below
    // are plain members and start empty for each test.
    static inline std::filesystem::path base;
    engine::NullRenderer renderer;
    engine::RecordingAudioEngine audio;
    engine::RecordingMessageBox boxes;
};

TEST_F(ShopSceneTest, FreshSaveShowsTheOffers) {
    ShopScene* shop = Open(core::SceneCode::Play, 0, 1);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsReady());
    EXPECT_EQ(shop->CoinLabel()->getString(), "0");
    EXPECT_EQ(RowShows(0), "buy ");
    EXPECT_EQ(RowShows(1), "select ");
    EXPECT_EQ(RowShows(2), "select ");
    EXPECT_GT(shop->PropButton().item->numberOfRunningActions(), 0u) << "the purchase buttons pulse";
}

TEST_F(ShopSceneTest, PropBoughtWithTheLastCoinsThenTooFewCoins) {
    // A prop costs 20000, so the first press leaves 0 coins and 9 props. The second press then
    // fails on both counts, coins and the limit of nine, and the box names the coins: that check
    // comes first.
    ShopScene* shop = Open(core::SceneCode::Play, 20000, 8);
    Tap(kPropButton);
    EXPECT_EQ(LastBox(), "Congratulations! Buying success !");
    EXPECT_EQ(shop->CoinLabel()->getString(), "0");
    EXPECT_EQ(save().GetProps(), 9);
    Tap(kPropButton);
    EXPECT_EQ(LastBox(), "Warning! Gold coin is not enough !");
    EXPECT_EQ(boxes.shown().size(), 2u);
    // A refused press sounds the button too.
    EXPECT_EQ(ButtonSounds(), 2);
}

// The shop's font has no minus: a count below zero from a damaged save shows as 0, and buys nothing.
TEST_F(ShopSceneTest, ACountBelowZeroShowsAsZero) {
    ShopScene* shop = Open(core::SceneCode::Play, -20000, 1);
    EXPECT_EQ(shop->CoinLabel()->getString(), "0");
    Tap(kPropButton);
    EXPECT_EQ(LastBox(), "Warning! Gold coin is not enough !");
    EXPECT_EQ(shop->CoinLabel()->getString(), "0");
    // The zero is for display only, and the stored count stays as it was.
    EXPECT_EQ(save().GetCoins(), -20000);
}

TEST_F(ShopSceneTest, NinePropsAreTheLimit) {
    // Coins are plentiful here, so only the limit can refuse the purchase.
    ShopScene* shop = Open(core::SceneCode::Play, 100000, 9);
    Tap(kPropButton);
    EXPECT_EQ(LastBox(), "Warning! Amount exceeds the limit !");
    EXPECT_EQ(shop->CoinLabel()->getString(), "100000");
}

TEST_F(ShopSceneTest, CannonBoughtAtTheExactPriceIsInUseAtOnce) {
    // 50000 is exactly the price, so having just enough must count as enough.
    ShopScene* shop = Open(core::SceneCode::ChapterSelect, 50000, 1);
    Tap(kRow[0]);
    EXPECT_EQ(LastBox(), "Congratulations! Buying success !");
    EXPECT_EQ(shop->CoinLabel()->getString(), "0");
    EXPECT_EQ(save().GetCannon(), 1);
    EXPECT_EQ(RowShows(0), "deselect ");
}

TEST_F(ShopSceneTest, SelectAndDeselectRows) {
    Open(core::SceneCode::Play, 50000, 1);
    Tap(kRow[0]);  // buys cannon 1, which is then in use
    Tap(kRow[2]);  // selects cannon 3
    EXPECT_EQ(save().GetCannon(), 3);
    EXPECT_EQ(RowShows(0), "select ");
    EXPECT_EQ(RowShows(1), "select ");
    EXPECT_EQ(RowShows(2), "deselect ");
    Tap(kRow[2]);  // deselects it
    // 0 stands for no cannon in use. Cannon 1 stays bought, so row 0 offers select again and not
    // buy.
    EXPECT_EQ(save().GetCannon(), 0);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(RowShows(row), "select ") << "row " << row;
}

TEST_F(ShopSceneTest, PressesOutsideTheShopStateAreIgnored) {
    Open(core::SceneCode::Play, 20000, 1);
    // The shop stays on stage while the state says otherwise, so the button and the back key still
    // reach it and have to be refused there.
    core::Game().sceneState = core::SceneCode::Play;
    Tap(kPropButton);
    engine::GLView::instance().handleBackKey();
    Frames(1);
    EXPECT_EQ(LastBox(), "none");
    EXPECT_EQ(save().GetCoins(), 20000);
    EXPECT_EQ(ButtonSounds(), 0);
}

TEST_F(ShopSceneTest, BackReturnsToTheChapterSelectWithItsMusic) {
    Open(core::SceneCode::ChapterSelect, 0, 1);
    engine::GLView::instance().handleBackKey();
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::ChapterSelect);
    // No frame has run since the key, so the shop is still the running scene and can be asked. It
    // stops being ready at once, before the fade starts.
    EXPECT_FALSE(Shop()->IsReady());
    Frames(1);
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.8f);
    // 60 frames are 1 s, past the 0.8 s fade, so the shop is gone and its atlas can be checked.
    Frames(60);
    EXPECT_NE(LayerOnStage<ChapterSelectScene>(), nullptr);
    EXPECT_NE(audio.currentMusic().find("androidMusic/menuB.ogg"), std::string::npos);
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("4U.png"), nullptr) << "the shop atlas is dropped";
}

TEST_F(ShopSceneTest, BackFromAnUnknownOriginStays) {
    // LevelSelect is not an origin the shop leads back to: the state stays Shop, no fade starts,
    // and the shop stays ready for further presses.
    Open(core::SceneCode::LevelSelect, 0, 1);
    engine::GLView::instance().handleBackKey();
    Frames(1);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Shop);
    EXPECT_TRUE(Shop()->IsReady());
    EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(engine::Director::instance().getRunningScene()), nullptr);
}

TEST_F(ShopSceneTest, LeavingTheShopFreesEverythingItMade) {
    engine::Director::instance().runWithScene(engine::Scene::create());
    Frames(1);
    auto visit = [&] {
        core::Game().sceneState = core::SceneCode::Shop;
        engine::Director::instance().replaceScene(ShopScene::scene(core::SceneCode::ChapterSelect));
        Frames(1);
        Tap(kPropButton);  // a message box and a restarted pulse on the way
        // A code the shop does not answer to, so that its exit starts no music.
        core::Game().sceneState = core::SceneCode::Play;
        engine::Director::instance().replaceScene(engine::Scene::create());
        // Enough for the director to swap the scenes and for the autoreleased objects to be let go
        // before they are counted.
        Frames(2);
    };
    visit();  // the first visit also fills the texture cache with the shared pictures
    const std::size_t before = engine::Ref::liveCount();
    // Three visits against one baseline: a single object left behind each time would raise the
    // count by 3.
    for (int i = 0; i < 3; ++i) visit();
    EXPECT_EQ(engine::Ref::liveCount(), before);
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("4U.png"), nullptr);
}

}  // namespace
