// A set switch on the desktop: each picture's texture is made on a worker thread, in a context
// shared with the drawing one, and the drawing context draws it as soon as it takes it over.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "engine/platform/FileUtils.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureUploader.h"
#include "engine/sdl/SdlUploadContext.h"
#include "render_OffscreenWindow.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counts how pictures reach GL: in steps or whole on the drawing thread, or taken over ready.
class CountingRenderer : public GLES2Renderer {
public:
    // Each override counts the call and passes it on to the real renderer, so the frames read back
    // later show what GL really holds.
    unsigned stageRows(unsigned staged, int width, int height, const std::uint8_t* rgba, int firstRow,
                       int rows) override {
        ++stagedSteps;
        return GLES2Renderer::stageRows(staged, width, height, rgba, firstRow, rows);
    }
    void prepareTexture(Texture& texture) override {
        ++uploadsHere;
        GLES2Renderer::prepareTexture(texture);
    }
    void adoptStaged(Texture& texture, unsigned staged) override {
        ++adopted;
        GLES2Renderer::adoptStaged(texture, staged);
    }
    int stagedSteps = 0, uploadsHere = 0, adopted = 0;
};

// The window's upload context, noting the threads it is made current on.
class WatchedUploadContext : public UploadContext {
public:
    WatchedUploadContext(std::unique_ptr<UploadContext> inner, std::thread::id drawing)
        : inner_(std::move(inner)), drawing_(drawing) {}
    bool makeCurrent() override {
        ++uses;
        // The drawing thread's id is handed in at construction, so a use on that thread can be
        // told from one on the worker.
        if (std::this_thread::get_id() == drawing_) ++usesOnDrawingThread;
        return inner_->makeCurrent();
    }
    void release() override { inner_->release(); }
    // Atomic because the worker makes the context current while the test reads the counts from the
    // drawing thread.
    std::atomic<int> uses{0}, usesOnDrawingThread{0};

private:
    // Owns the real context, which is therefore destroyed together with this wrapper.
    std::unique_ptr<UploadContext> inner_;
    std::thread::id drawing_;
};

// A picture of one colour.
void WritePicture(const fs::path& path, int width, int height, Color4B c) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    // ASSERT macros return from the function they stand in, so a failed write is recorded but does
    // not by itself stop SetUp.
    ASSERT_TRUE(writePngFile(path.string(), width, height, rgba));
}

class TextureUploadTest : public ::testing::Test {
protected:
    // Not owned by the fixture. It stays null when the test is skipped, which TearDown uses to
    // tell that nothing was set up.
    SdlWindow* window = nullptr;
    std::unique_ptr<CountingRenderer> renderer;
    TextureCache& cache = TextureCache::instance();
    fs::path dir;
    std::string previousAssets;

    void SetUp() override {
        std::string whyNoWindow;
        window = offscreenWindow(&whyNoWindow);
        if (!window) GTEST_SKIP() << "no offscreen GLES2 context: " << whyNoWindow;
        renderer = std::make_unique<CountingRenderer>();
        // Design size and viewport are equal, so one design unit is one pixel of the frame read
        // back.
        renderer->setDesignSize({kOffscreenWidth, kOffscreenHeight});
        renderer->setViewport({0, 0, kOffscreenWidth, kOffscreenHeight});
        Renderer::setCurrent(renderer.get());
        dir = fs::temp_directory_path() / ("morva-upload-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "2x");
        previousAssets = FileUtils::instance().assetsPath();
        FileUtils::instance().setAssetsPath(dir.string() + "/");
        // Big enough that the drawing thread's way needs several steps (kStagedBytesPerStep).
        WritePicture(dir / "big.png", 600, 500, {255, 0, 0, 255});
        // Twice the size and another colour, so one pixel tells which set is on screen: red for
        // 1x, green for 2x. This one holds 1200 * 1000 * 4, or 4800000 bytes.
        WritePicture(dir / "2x/big.png", 1200, 1000, {0, 255, 0, 255});
        cache.usePictureSet(1);
    }
    void TearDown() override {
        if (!window) return;
        // Textures go while the renderer is still current and alive. The uploader follows, as its
        // factory may refer to the fixture and to a test's local variables.
        cache.removeAllTextures();
        cache.setTextureUploader(nullptr);
        cache.usePictureSet(1);
        Renderer::setCurrent(nullptr);
        renderer.reset();
        FileUtils::instance().setAssetsPath(previousAssets);
        fs::remove_all(dir);
    }

    // Runs a picture set switch to its end from the drawing thread. advancePictureSetSwitch()
    // returns false when nothing is left to do, and the pause between calls gives the worker time.
    // The limit of 20000 calls, at least 20 seconds, turns a switch that never ends into failed
    // checks instead of a hang.
    void finishSwitch() {
        for (int call = 0; call < 20000 && cache.advancePictureSetSwitch(); ++call)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The colour at the middle of a frame that shows `texture` over all of it.
    std::vector<std::uint8_t> drawnMiddle(Texture& texture) {
        renderer->beginFrame();
        // The quad covers the whole frame, and its white tint leaves the picture's colours as they
        // are.
        const Quad quad = TexturedQuad(Affine::identity(), 0, kOffscreenWidth, kOffscreenHeight, 0, 1, 0, 1,
                                       {255, 255, 255, 255});
        renderer->drawQuads(texture, {&quad, 1}, BlendMode::Alpha);
        renderer->endFrame();
        const std::vector<std::uint8_t> frame = window->readFrame();
        // Byte offset of the middle pixel, with four bytes per pixel. In a frame of 100 by 50 it
        // would be (25 * 100 + 50) * 4 = 10200. Alpha is left out of the result.
        const std::size_t at = (std::size_t(kOffscreenHeight / 2) * kOffscreenWidth + kOffscreenWidth / 2) * 4;
        return {frame.begin() + long(at), frame.begin() + long(at) + 3};
    }
};

TEST_F(TextureUploadTest, TheWorkerMakesTheNewSetsTextureAndTheOldOneIsGoneOnceItIsTakenOver) {
    // A trial context, destroyed again at once; it finds out whether the driver can share contexts
    // before the test relies on it.
    if (!SdlUploadContext::create(window->native(), SDL_GL_GetCurrentContext()))
        GTEST_SKIP() << "no shared context: " << SDL_GetError();
    // A borrowed pointer: the uploader owns the context, so this is valid for as long as the
    // uploader keeps it.
    WatchedUploadContext* watch = nullptr;
    int made = 0;
    // The factory shares with whatever context is current on its calling thread and records that
    // thread as the drawing one, so it must be called from the drawing thread.
    auto uploader = std::make_shared<TextureUploader>([&]() -> std::unique_ptr<UploadContext> {
        ++made;
        auto watched = std::make_unique<WatchedUploadContext>(
            SdlUploadContext::create(window->native(), SDL_GL_GetCurrentContext()), std::this_thread::get_id());
        watch = watched.get();
        return watched;
    });
    cache.setTextureUploader(uploader);

    Texture* big = cache.addImage("big.png");
    ASSERT_NE(big, nullptr) << cache.lastError();
    // Drawing at 1x first gives the picture a GL texture, whose name is kept to check later that
    // it was deleted.
    EXPECT_EQ(drawnMiddle(*big), (std::vector<std::uint8_t>{255, 0, 0}));
    const GLuint old = big->glName();
    ASSERT_TRUE(glIsTexture(old));
    cache.requestPictureSet(1);
    EXPECT_EQ(made, 0) << "no context while the set stays";

    // The first draw had to bring the 1x picture to GL on this thread; clearing the count leaves
    // just what the switch does.
    renderer->uploadsHere = 0;
    cache.requestPictureSet(2);
    EXPECT_EQ(made, 1) << "made on the drawing thread as the switch starts";
    finishSwitch();
    // The same Texture object now holds the 2x picture, so pointers to it stay good across a
    // switch.
    EXPECT_EQ(big->texelScale(), 2);
    EXPECT_EQ(renderer->adopted, 1) << "the worker's texture taken over";
    EXPECT_EQ(renderer->stagedSteps + renderer->uploadsHere, 0) << "nothing handed over on the drawing thread";
    EXPECT_EQ(drawnMiddle(*big), (std::vector<std::uint8_t>{0, 255, 0})) << "the worker's texture, complete";
    EXPECT_EQ(big->pixels().size(), 0u) << "no CPU copy kept";
    ASSERT_NE(watch, nullptr);
    // The worker may make the context current more than once, so the exact number is left open;
    // what matters is that none of the uses was on the drawing thread.
    EXPECT_GE(watch->uses.load(), 1);
    EXPECT_EQ(watch->usesOnDrawingThread.load(), 0);
    EXPECT_FALSE(glIsTexture(old)) << "the 1x texture let go: one set resident";

    // Switching back goes through the worker as well: a second texture is taken over, with no
    // second context.
    cache.requestPictureSet(1);
    finishSwitch();
    EXPECT_EQ(made, 1) << "one context for every later switch";
    EXPECT_EQ(renderer->adopted, 2);
}

TEST_F(TextureUploadTest, TheWindowsUploadContextIsMadeOnlyByTheFirstSwitch) {
    // The window's own uploader. The other tests here install uploaders of their own, so they do
    // not make it create a context.
    const std::shared_ptr<TextureUploader>& uploader = window->textureUploader();
    ASSERT_NE(uploader, nullptr);
    EXPECT_FALSE(uploader->hasContext()) << "none while the window is as it opened";
    cache.setTextureUploader(uploader);
    Texture* big = cache.addImage("big.png");
    ASSERT_NE(big, nullptr) << cache.lastError();
    drawnMiddle(*big);
    EXPECT_FALSE(uploader->hasContext()) << "loading and drawing pictures make none";

    // Checked after the first expectations, so those run even where contexts cannot be shared.
    if (!SdlUploadContext::create(window->native(), SDL_GL_GetCurrentContext()))
        GTEST_SKIP() << "no shared context: " << SDL_GetError();
    cache.requestPictureSet(2);
    EXPECT_TRUE(uploader->hasContext()) << "made as the switch starts";
    finishSwitch();
    EXPECT_EQ(renderer->adopted, 1) << "the picture came through the window's upload context";
    EXPECT_EQ(renderer->stagedSteps, 0);
    EXPECT_EQ(drawnMiddle(*big), (std::vector<std::uint8_t>{0, 255, 0}));
}

TEST_F(TextureUploadTest, WithoutASharedContextTheDrawingThreadHandsThePictureOverInSteps) {
    // No uploader (the browser), one whose context has gone (the window closing), and one whose
    // driver gives no shared context.
    auto closed = std::make_shared<TextureUploader>(
        [&] { return SdlUploadContext::create(window->native(), SDL_GL_GetCurrentContext()); });
    // Its factory could still make a context, so this shows that being closed alone is enough to
    // send the picture the other way.
    closed->close();
    // The factory returns null, as one does when the driver refuses.
    auto refused = std::make_shared<TextureUploader>([] { return std::unique_ptr<UploadContext>(); });
    for (const std::shared_ptr<TextureUploader>& uploader : {std::shared_ptr<TextureUploader>(), closed, refused}) {
        // Each round starts with an empty cache at 1x. Without this the second round would begin
        // at 2x already, and asking for set 2 would switch nothing.
        cache.removeAllTextures();
        cache.usePictureSet(1);
        cache.setTextureUploader(uploader);
        renderer->stagedSteps = 0;
        Texture* big = cache.addImage("big.png");
        ASSERT_NE(big, nullptr) << cache.lastError();
        cache.requestPictureSet(2);
        finishSwitch();
        EXPECT_EQ(drawnMiddle(*big), (std::vector<std::uint8_t>{0, 255, 0})) << (uploader == closed ? "closed" : uploader ? "refused" : "none");
        // Two or more steps prove the picture was split up and not handed to GL in one block,
        // which would hold up the drawing thread for longer at a time.
        EXPECT_GE(renderer->stagedSteps, 2) << (uploader == closed ? "closed" : uploader ? "refused" : "none");
    }
}

}  // namespace
