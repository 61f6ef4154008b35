/*
 * Makes file calls fail, by real means such as directories and /dev/full or by an injected errno,
 * and checks the result and the error text of the readers, writers, picture decoder and texture
 * cache. Each test has its own directory, which serves as the assets path and holds a small valid
 * PNG. The fault hook, the assets path and the texture cache are shared by the whole process, so a
 * test that injects a fault has to clear it before its next normal file call, and TearDown puts
 * all three back.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/platform/FileFaults.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"

// The engine's file reading and writing when the file fails: nothing escapes, nothing is read
// without end, and every failure says why.

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A picture of 3 × 2 at four bytes a pixel: 24 bytes, each of them 200.
const std::vector<std::uint8_t> kPixels(3 * 2 * 4, 200);

class FileFailureTest : public ::testing::Test {
protected:
    fs::path dir;
    std::string previousAssets;
    FileUtils& files = FileUtils::instance();

    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in separate
        // processes out of each other's directories.
        dir = fs::temp_directory_path() / ("morva-file-failure-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        previousAssets = files.assetsPath();
        files.setAssetsPath(dir.string());
        ASSERT_TRUE(writePngFile((dir / "plain.png").string(), 3, 2, kPixels));
    }
    void TearDown() override {
        // The hook goes first, so that no injected fault can reach the clean-up or the next test.
        SetFileFaultHook({});
        // Nodes made here are autoreleased and no frame drains them.
        AutoreleasePool::drain();
        TextureCache::instance().removeAllTextures();
        files.setAssetsPath(previousAssets);
        fs::remove_all(dir);
    }
    // The hook answers with an errno to make a call fail, or 0 to let it go ahead. Both values are
    // captured by copy because the hook is called after this function has returned.
    static void failEvery(FileCall which, int error) {
        SetFileFaultHook([which, error](FileCall call, const std::string&) { return call == which ? error : 0; });
    }
};

TEST_F(FileFailureTest, ReadingReportsWhyInsteadOfThrowing) {
    const std::string plain = (dir / "plain.png").string();
    // An error of 0 means that nothing is injected: the path itself fails, and the fails column is
    // not used.
    const struct {
        const char* what;
        std::string path;
        FileCall fails;
        int error;
        const char* said;
    } cases[] = {
        {"a directory", dir.string(), FileCall::Open, 0, "Is a directory"},
        {"a missing file", (dir / "none.png").string(), FileCall::Open, 0, "No such file or directory"},
        {"an I/O error on the read", plain, FileCall::Read, EIO, "Input/output error"},
        {"a file that cannot be opened", plain, FileCall::Open, EACCES, "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.error) failEvery(c.fails, c.error);
        std::string error;
        EXPECT_FALSE(files.getFileData(c.path, &error));
        EXPECT_EQ(error, c.said);
        SetFileFaultHook({});
    }
    // One interrupted read is tried again.
    int interrupted = 1;
    // The count goes down on reads alone, since && stops at any other call. The first read sees 1
    // and gets EINTR, the next sees 0 and goes through, so a reader that gave up on EINTR would
    // return nothing here.
    SetFileFaultHook([&](FileCall call, const std::string&) { return call == FileCall::Read && interrupted-- > 0 ? EINTR : 0; });
    auto bytes = files.getFileData(plain);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), fs::file_size(plain));
}

TEST_F(FileFailureTest, ReadingStopsAtTheLimitWhateverTheFileIs) {
    std::string error;
    // The device has no length to check beforehand, so the limit has to hold on the bytes as they
    // are read.
    EXPECT_FALSE(files.getFileData("/dev/zero", &error, 4096)) << "a device that never ends";
    EXPECT_EQ(error, "larger than 4096 bytes");
    const std::string plain = (dir / "plain.png").string();
    const std::size_t size = fs::file_size(plain);
    // The limit is inclusive: one byte less than the file refuses it, the exact size reads it.
    EXPECT_FALSE(files.getFileData(plain, &error, size - 1));
    auto exact = files.getFileData(plain, &error, size);
    ASSERT_TRUE(exact) << "a file of exactly the limit is read";
    EXPECT_EQ(exact->size(), size);
}

TEST_F(FileFailureTest, AWriteThatFailsIsReportedAndLeavesNoHalfFile) {
    const std::string bytes(100000, 'x');
    std::string error;
    // On Linux /dev/full can be opened, but a write to it fails with ENOSPC.
    EXPECT_FALSE(files.writeFileData("/dev/full", bytes.data(), bytes.size(), &error));
    EXPECT_EQ(error, std::strerror(ENOSPC));

    const fs::path out = dir / "out.json";
    failEvery(FileCall::Write, ENOSPC);  // the file is made, its bytes do not fit
    EXPECT_FALSE(files.writeFileData(out.string(), bytes.data(), bytes.size(), &error));
    EXPECT_FALSE(fs::exists(out)) << "a half-written file is taken away";
    SetFileFaultHook({});

    // A picture this small can sit in a stream's buffer, in which case the error appears at the
    // flush or close and not at the write itself.
    EXPECT_FALSE(writePngFile("/dev/full", 3, 2, kPixels, &error)) << "the picture's own writer reports it too";
    EXPECT_EQ(error, std::strerror(ENOSPC));
    // The same path can be written once the fault is gone, so the failure before left nothing in
    // the way.
    EXPECT_TRUE(files.writeFileData(out.string(), bytes.data(), bytes.size(), &error));
    EXPECT_EQ(fs::file_size(out), bytes.size());
}

TEST_F(FileFailureTest, PicturesThatFailAreNamedWithTheReason) {
    TextureCache& cache = TextureCache::instance();
    fs::create_directory(dir / "folder.png");
    EXPECT_EQ(cache.addImage("folder.png"), nullptr);
    EXPECT_NE(cache.lastError().find("\"folder.png\""), std::string::npos) << cache.lastError();
    EXPECT_NE(cache.lastError().find("Is a directory"), std::string::npos) << cache.lastError();

    failEvery(FileCall::Read, EIO);
    EXPECT_EQ(cache.addImage("plain.png"), nullptr);
    EXPECT_NE(cache.lastError().find("Input/output error"), std::string::npos) << cache.lastError();
    SetFileFaultHook({});

    // A header claiming more than any picture of the game is refused before anything is decoded.
    std::vector<std::uint8_t> huge = *files.getFileData((dir / "plain.png").string());
    const std::uint8_t side[4] = {0, 0, 0x40, 0};  // 16384, big-endian, in the IHDR chunk
    // In a PNG the width starts at byte 16, after the 8-byte signature and the chunk's length and
    // type, and the height at byte 20. The chunk's checksum is not updated, so the expected reason
    // also shows that the size is judged without a checksum error getting in first.
    std::memcpy(huge.data() + 16, side, 4);
    std::memcpy(huge.data() + 20, side, 4);
    std::string reason;
    EXPECT_FALSE(decodeImage(huge, &reason));
    EXPECT_EQ(reason, "picture too large (16384 x 16384)");
    EXPECT_FALSE(readImageHeader(huge, nullptr, nullptr, &reason));
}

TEST_F(FileFailureTest, APictureThatCannotBeReadAgainIsReported) {
    TextureCache& cache = TextureCache::instance();
    Texture* texture = cache.addImage("plain.png");
    ASSERT_NE(texture, nullptr);
    texture->releasePixelsIfReloadable();  // as once GL holds it
    EXPECT_EQ(cache.addImage("elsewhere.png"), nullptr);  // the last error names another file now
    fs::remove(dir / "plain.png");
    // The name exists again but as a directory, so the reload finds something it cannot read.
    fs::create_directory(dir / "plain.png");
    EXPECT_FALSE(texture->ensurePixels());
    EXPECT_NE(cache.lastError().find("\"plain.png\""), std::string::npos) << cache.lastError();
}

TEST_F(FileFailureTest, ANumberLabelWithoutItsFontDrawsNothing) {
    // A label without a texture is still made and keeps its string. Its size comes from the text,
    // so "56" at 10 a character is 20 wide although there are no quads, while a character width of
    // 0 is refused outright.
    LabelAtlas* label = LabelAtlas::createWithTexture("1234", nullptr, 10, 18, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "1234");
    EXPECT_EQ(label->quadCount(), 0u);
    label->setString("56");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 20);
    EXPECT_EQ(LabelAtlas::createWithTexture("1", nullptr, 0, 18, '0'), nullptr);
}

}  // namespace
