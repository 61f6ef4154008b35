// The start-up check of the pictures and sounds, and the files a browser page brings later.
#include "app/host/AssetCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "art/ArtRegions.h"
#include "art/Sounds.h"

namespace fs = std::filesystem;

namespace {

class AssetCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("morva-asset-check-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "androidMusic");
        for (const char* picture : art::kAllPictureFiles) fs::copy_file(fs::path(MORVA_ASSETS_DIR) / picture, dir / picture);
        for (const char* sound : art::kAllSounds) fs::copy_file(fs::path(MORVA_ASSETS_DIR) / sound, dir / sound);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Later(const std::string& lines) { std::ofstream(dir / ".later") << lines; }
    std::string Check(int pictureSet = 1) const { return CheckGameAssets(dir.string(), pictureSet).value_or(""); }

    fs::path dir;
};

TEST_F(AssetCheckTest, EveryFileThereIsNoProblem) { EXPECT_EQ(Check(), ""); }

TEST_F(AssetCheckTest, AMissingFileIsNamedUnlessItArrivesLater) {
    struct Case {
        const char* removed;
        const char* later;
        const char* problem;  // part of the message, or empty for none
    };
    const Case cases[] = {
        {"0001.png", "", "missing picture"},
        {"0001.png", "1.png\n0001.png\n", ""},
        {"0001.png", "1.png\n", "missing picture"},
        {"androidMusic/gw1.ogg", "", "missing sound"},
        {"androidMusic/gw1.ogg", "androidMusic/gw1.ogg\n", ""},
    };
    for (const Case& c : cases) {
        SetUp();
        fs::remove(dir / c.removed);
        Later(c.later);
        const std::string problem = Check();
        if (*c.problem) {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.removed << " / " << c.later << ": " << problem;
            EXPECT_NE(problem.find(c.removed), std::string::npos) << problem;
        } else {
            EXPECT_EQ(problem, "") << c.removed << " / " << c.later;
        }
    }
}

TEST_F(AssetCheckTest, AFileThatArrivesLaterIsNotReadNow) {
    // The page writes it only after the menu is up; what is there before is not its concern.
    std::ofstream(dir / "1.png", std::ios::trunc) << "not yet";
    Later("1.png\n");
    EXPECT_EQ(Check(), "");
    Later("");
    EXPECT_NE(Check().find("cannot decode picture"), std::string::npos);
}

TEST_F(AssetCheckTest, APageWithTheDenserSetOnlyIsCheckedInThatSet) {
    // A dense screen's page brings the 2x pictures in place of the 1x ones.
    fs::create_directories(dir / "2x");
    for (const char* picture : art::kAllPictureFiles) fs::rename(dir / picture, dir / "2x" / picture);
    EXPECT_NE(Check(1).find("missing picture"), std::string::npos);
    EXPECT_EQ(Check(2), "");
    fs::remove(dir / "2x" / "0001.png");
    EXPECT_NE(Check(2).find("2x/0001.png"), std::string::npos) << Check(2);
    Later("2x/0001.png\n");
    EXPECT_EQ(Check(2), "");
}

}  // namespace
