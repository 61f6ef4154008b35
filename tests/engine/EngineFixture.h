#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace enginetest {

inline constexpr float kFrame = 1.0f / 60;

// A fresh stage for every test: the director drawing into a null renderer, an empty texture
// cache, and a private assets directory for the pictures a test writes.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::Director::instance().setOpenGLView(nullptr);
        engine::Director::instance().setRenderer(&renderer);
        engine::TextureCache::instance().removeAllTextures();
        engine::TextureCache::instance().usePictureSet(1);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have slashes in their names.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        assets = std::filesystem::temp_directory_path() / ("morva-engine-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets);
        previousAssets = engine::FileUtils::instance().assetsPath();
        engine::FileUtils::instance().setAssetsPath(assets.string());
        baseline = engine::Ref::liveCount();
    }

    void TearDown() override {
        engine::Director::instance().reset();
        engine::TextureCache::instance().removeAllTextures();
        engine::AutoreleasePool::drain();
        engine::Director::instance().setRenderer(nullptr);
        engine::FileUtils::instance().setAssetsPath(previousAssets);
        std::filesystem::remove_all(assets);
    }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(dt);
    }

    // A picture file of one colour in the test's assets directory.
    void writePicture(const std::string& name, int width, int height,
                      engine::Color4B colour = {255, 255, 255, 255}) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < width * height; ++i)
            rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        ASSERT_TRUE(engine::writePngFile((assets / name).string(), width, height, rgba));
    }

    // A texture that lives only in memory (one reference, the caller's).
    static engine::Texture* makeTexture(const std::string& key, int width, int height) {
        return new engine::Texture(key, width, height,
                                   std::vector<std::uint8_t>(std::size_t(width * height * 4), 255));
    }

    engine::NullRenderer renderer;
    std::filesystem::path assets;
    std::string previousAssets;
    std::size_t baseline = 0;
};

}  // namespace enginetest
