/*
 * Follows pictures from files on disk to decoded textures in the cache, covering lookup by name,
 * the hook that may rewrite a file's bytes, preloading, alpha pictures and error messages. The
 * cache and the asset path are shared by the whole process, so each test works in its own
 * directory, and teardown empties the cache and puts the path back. Textures are reference
 * counted, and the count of live objects shows whether the cache has let go of its share. Nothing
 * is drawn here; textures are judged by their pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <stb_image_write.h>

#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// XOR with the same value undoes itself, so one loop serves both to scramble and to restore: 0x89
// becomes 0xD3, and 0xD3 becomes 0x89 again.
constexpr std::uint8_t kTestKey = 0x5A;

// Stream buffer iterators keep bytes that look like white space, which formatted reading would
// drop. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes are on disk before a test loads the file.
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A 3 × 2 picture: top row red, green, blue; bottom row white, black, half-transparent grey.
const std::vector<std::uint8_t> kPixels = {
    255, 0, 0, 255,     0, 255, 0, 255,  0, 0, 255, 255,
    255, 255, 255, 255, 0, 0, 0, 255,    128, 128, 128, 128,
};

class TextureCacheTest : public ::testing::Test {
protected:
    fs::path dir;
    std::string previousAssets;
    TextureCache& cache = TextureCache::instance();

    void SetUp() override {
        // The process id and the test's name together keep both parallel runs and neighbouring
        // tests apart.
        dir = fs::temp_directory_path() /
              ("morva-texture-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        previousAssets = FileUtils::instance().assetsPath();
        FileUtils::instance().setAssetsPath(dir.string());
        ASSERT_TRUE(writePngFile((dir / "plain.png").string(), 3, 2, kPixels));
    }
    void TearDown() override {
        cache.removeAllTextures();
        // Some hooks capture a test's local variables by reference; left in place, a later load
        // would call into variables that no longer exist.
        cache.setImageBytesHook(nullptr);
        FileUtils::instance().setAssetsPath(previousAssets);
        fs::remove_all(dir);
    }
};

TEST_F(TextureCacheTest, DecodesToRgbaTopRowFirstAndCachesByName) {
    // Compared as a difference, because objects from elsewhere in the process may be alive too.
    std::size_t liveBefore = Ref::liveCount();
    Texture* texture = cache.addImage("plain.png");
    ASSERT_NE(texture, nullptr) << cache.lastError();
    EXPECT_EQ(texture->key(), "plain.png");
    EXPECT_EQ(texture->pixelsWide(), 3);
    EXPECT_EQ(texture->pixelsHigh(), 2);
    EXPECT_EQ(texture->pixels(), kPixels);
    EXPECT_EQ(texture->glName(), 0u);
    EXPECT_EQ(Ref::liveCount(), liveBefore + 1);

    // The same pointer, not merely equal pixels: a second request is answered from the cache
    // without a new object.
    EXPECT_EQ(cache.addImage("plain.png"), texture);
    EXPECT_EQ(cache.textureForKey("plain.png"), texture);
    EXPECT_EQ(cache.count(), 1u);
}

TEST_F(TextureCacheTest, HookSeesTheRawFileBytesBeforeDecoding) {
    std::vector<std::uint8_t> raw = readFile(dir / "plain.png");
    for (auto& b : raw) b ^= kTestKey;
    writeFile(dir / "scrambled.png", raw);

    std::vector<std::uint8_t> seen;
    cache.setImageBytesHook([&](std::uint8_t* data, int length) {
        // The copy is taken before the bytes are changed in place, so it shows exactly what was on
        // disk.
        seen.assign(data, data + length);
        for (int i = 0; i < length; ++i) data[i] ^= kTestKey;
    });
    Texture* texture = cache.addImage("scrambled.png");
    ASSERT_NE(texture, nullptr) << cache.lastError();
    EXPECT_EQ(seen, raw);
    EXPECT_EQ(texture->pixels(), kPixels);
}

// Four ways to fail: no file, bytes that are no picture, no bytes at all, and a real picture cut
// short. Each gives null, an error naming the file, and no cache entry, not even an empty one.
TEST_F(TextureCacheTest, FailuresReturnNullAndNameTheFile) {
    writeFile(dir / "garbage.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    writeFile(dir / "empty.png", {});
    std::vector<std::uint8_t> truncated = readFile(dir / "plain.png");
    // The first half still holds the PNG signature, so this file is recognised as a picture and
    // fails later than the garbage does.
    truncated.resize(truncated.size() / 2);
    writeFile(dir / "truncated.png", truncated);

    for (const char* file : {"missing.png", "garbage.png", "empty.png", "truncated.png"}) {
        EXPECT_EQ(cache.addImage(file), nullptr) << file;
        EXPECT_NE(cache.lastError().find(file), std::string::npos) << cache.lastError();
        EXPECT_EQ(cache.textureForKey(file), nullptr);
    }
    EXPECT_EQ(cache.count(), 0u);
}

// Preloading decodes side by side what addImage would decode one by one: the same pixels, through
// the same hook, cached once; what fails is left out, and addImage still names it.
TEST_F(TextureCacheTest, PreloadCachesWhatAddImageWouldAndLeavesFailuresToIt) {
    std::vector<std::uint8_t> raw = readFile(dir / "plain.png");
    for (auto& b : raw) b ^= kTestKey;
    writeFile(dir / "scrambled.png", raw);
    // 64 by 3 texels of 4 bytes make 768 bytes. Its size and content differ from the small
    // picture, so results stored under the wrong name would show.
    const std::vector<std::uint8_t> wide(64 * 3 * 4, 77);
    ASSERT_TRUE(writePngFile((dir / "wide.png").string(), 64, 3, wide));
    writeFile(dir / "garbage.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    int hooked = 0;
    cache.setImageBytesHook([&](std::uint8_t* data, int length) {
        ++hooked;
        // A PNG file starts with 0x89 and is left as it is. The scrambled one starts with 0xD3 and
        // is restored; the garbage starts with 1, is changed too, and still is no picture.
        if (data[0] != 0x89) for (int i = 0; i < length; ++i) data[i] ^= kTestKey;
    });
    Texture* early = cache.addImage("plain.png");
    ASSERT_NE(early, nullptr);
    // Forgets the hook call made for the early load, so the count below covers the preload alone.
    hooked = 0;

    cache.preloadImages({"scrambled.png", "plain.png", "missing.png", "garbage.png", "wide.png"});
    EXPECT_EQ(hooked, 3);  // scrambled, garbage, wide: plain was cached, missing cannot be read
    EXPECT_EQ(cache.count(), 3u);
    // Preloading must keep the texture already cached, since others may hold this pointer.
    EXPECT_EQ(cache.textureForKey("plain.png"), early);
    ASSERT_NE(cache.textureForKey("scrambled.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("scrambled.png")->pixels(), kPixels);
    ASSERT_NE(cache.textureForKey("wide.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("wide.png")->pixels(), wide);
    EXPECT_EQ(cache.addImage("wide.png"), cache.textureForKey("wide.png"));
    for (const char* file : {"missing.png", "garbage.png"}) {
        EXPECT_EQ(cache.textureForKey(file), nullptr) << file;
        EXPECT_EQ(cache.addImage(file), nullptr) << file;
        EXPECT_NE(cache.lastError().find(file), std::string::npos) << cache.lastError();
    }
}

// Encodes RGB bytes as a JPEG in memory. The writer delivers its output in pieces through a plain
// function pointer, so the lambda captures nothing and receives the vector through the context
// argument, appending each piece in order.
std::vector<std::uint8_t> jpegOf(int width, int height, const std::vector<std::uint8_t>& rgb) {
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &out, width, height, 3, rgb.data(), 95);
    return out;
}

// A JPEG picture takes its alpha from the grey picture beside it, through the same hook, on every
// way in (a load, a preload); a PNG keeps its own alpha whatever lies beside it; an alpha picture
// of another size fails the picture and says so.
TEST_F(TextureCacheTest, AJpegTakesItsAlphaFromTheGreyPictureBesideIt) {
    // 16 by 16 gives 256 texels, so the ramp below uses each byte value once and texel i must end
    // up with alpha i.
    constexpr int kSide = 16;
    // The colour picture is all zeros, thus black, and its colour is not checked. The grey
    // picture's own alpha is 255 throughout, so taking alpha from that channel instead of the grey
    // value would fail at the first texel.
    const std::vector<std::uint8_t> orange(kSide * kSide * 3, 0), grey = [] {
        std::vector<std::uint8_t> ramp;
        for (int i = 0; i < kSide * kSide; ++i) ramp.insert(ramp.end(), {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 255});
        return ramp;
    }();
    auto scrambled = [](std::vector<std::uint8_t> bytes) {
        for (auto& b : bytes) b ^= kTestKey;
        return bytes;
    };
    cache.setImageBytesHook([](std::uint8_t* data, int length) {
        // JPEG files start with 0xFF and pass through like PNGs. The scrambled JPEG starts with
        // 0xA5 and is restored.
        if (data[0] != 0x89 && data[0] != 0xFF) for (int i = 0; i < length; ++i) data[i] ^= kTestKey;
    });
    // These names end in .png but hold JPEG data: the kind of picture is decided by its bytes, not
    // by its name.
    writeFile(dir / "sky.png", scrambled(jpegOf(kSide, kSide, orange)));
    ASSERT_TRUE(writePngFile((dir / "sky.alpha.png").string(), kSide, kSide, grey));
    writeFile(dir / "early.png", jpegOf(kSide, kSide, orange));
    ASSERT_TRUE(writePngFile((dir / "early.alpha.png").string(), kSide, kSide, grey));
    // Fully transparent, so wrongly applying it to the PNG would show at once.
    ASSERT_TRUE(writePngFile((dir / "plain.alpha.png").string(), 3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 0)));
    writeFile(dir / "odd.png", jpegOf(kSide, kSide, orange));
    ASSERT_TRUE(writePngFile((dir / "odd.alpha.png").string(), 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 9)));

    // This picture enters through the preload, while the sky is first loaded by addImage below.
    cache.preloadImages({"early.png"});
    for (const char* file : {"sky.png", "early.png"}) {
        Texture* texture = cache.addImage(file);
        ASSERT_NE(texture, nullptr) << cache.lastError();
        ASSERT_EQ(texture->pixels().size(), grey.size()) << file;
        // Alpha is the last of each texel's four bytes: texel 5 has it at index 23.
        for (int i = 0; i < kSide * kSide; ++i) ASSERT_EQ(texture->pixels()[i * 4 + 3], i) << file << " texel " << i;
    }
    Texture* plain = cache.addImage("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->pixels(), kPixels) << "a PNG's own alpha";
    EXPECT_EQ(cache.addImage("odd.png"), nullptr);
    EXPECT_NE(cache.lastError().find("odd.png"), std::string::npos) << cache.lastError();
}

// The start-up check reads headers only: a file cut after its header still gives its size, while
// bytes that are no picture at all, or nothing, are refused with a reason.
TEST_F(TextureCacheTest, HeadersGiveTheSizeWithoutDecoding) {
    std::vector<std::uint8_t> bytes = readFile(dir / "plain.png");
    // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the size whole but
    // cut into the chunk after it.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 40);
    for (const auto& file : {bytes, cut}) {
        int width = 0, height = 0;
        EXPECT_TRUE(readImageHeader(file, &width, &height));
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
    }
    EXPECT_FALSE(decodeImage(cut));
    std::string reason;
    // Null may be passed for results the caller does not want.
    EXPECT_FALSE(readImageHeader(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}, nullptr, nullptr, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(readImageHeader({}, nullptr, nullptr, &reason));
    EXPECT_EQ(reason, "empty file");
}

// Flipping every bit turns the leading 0x89 into 0x76, so no PNG signature is left. The error must
// speak of decoding, which tells this apart from a file that could not be read.
TEST_F(TextureCacheTest, AHookThatGarblesTheBytesMakesTheFileUndecodable) {
    cache.setImageBytesHook([](std::uint8_t* data, int length) {
        for (int i = 0; i < length; ++i) data[i] ^= 0xFF;
    });
    EXPECT_EQ(cache.addImage("plain.png"), nullptr);
    EXPECT_NE(cache.lastError().find("decode"), std::string::npos) << cache.lastError();
}

TEST_F(TextureCacheTest, RemovingGivesUpTheCachesReference) {
    ASSERT_TRUE(writePngFile((dir / "other.png").string(), 3, 2, kPixels));
    std::size_t liveBefore = Ref::liveCount();

    Texture* kept = cache.addImage("plain.png");
    kept->retain();  // a sprite still showing it
    Texture* other = cache.addImage("other.png");
    ASSERT_NE(other, nullptr);

    // The cache and the extra retain hold one reference each; removal takes the count from 2 to 1,
    // and the texture lives on outside the cache.
    cache.removeTextureForKey("plain.png");
    EXPECT_EQ(cache.textureForKey("plain.png"), nullptr);
    EXPECT_EQ(kept->referenceCount(), 1u);
    // The cache held the sole reference to this one, so it is destroyed here and the pointer must
    // not be used again. The live count then covers just the texture still retained.
    cache.removeTexture(other);
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(Ref::liveCount(), liveBefore + 1);

    // An unknown name and a null texture are both accepted and change nothing.
    cache.removeTextureForKey("never-loaded.png");
    cache.removeTexture(nullptr);
    kept->release();
    EXPECT_EQ(Ref::liveCount(), liveBefore);

    // Loaded again from the file after removal.
    EXPECT_NE(cache.addImage("plain.png"), nullptr);
}

TEST_F(TextureCacheTest, ReloadForgetsTheGlNames) {
    Texture* texture = cache.addImage("plain.png");
    ASSERT_NE(texture, nullptr);
    // A made-up name with no GL texture behind it; the reload has to drop it while keeping the
    // pixels, from which a new texture can be made.
    texture->setGlName(7, 3);
    cache.reloadAllTextures();
    EXPECT_EQ(texture->glName(), 0u);
    EXPECT_EQ(texture->pixels(), kPixels);
}

}  // namespace
