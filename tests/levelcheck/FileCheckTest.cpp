#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "levels/file/LevelJson.h"
#include "tools/levelcheck/FileCheck.h"

namespace {

// Three targets in a row straight ahead of the cannon and one protected object out of the way.
LevelFile RowOfTargets() {
    LevelFile file;
    file.name = "A row";
    file.maker = "Test";
    file.level.objects = {levels::Target({400, 270}), levels::Target({550, 270}), levels::Target({700, 270}),
                          levels::Protected({850, 120})};
    return file;
}

std::string Written(const std::string& name, const std::string& text) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("morva-" + std::to_string(getpid()) + "-" + name);
    std::ofstream(path) << text;
    return path.string();
}

// A coarse search keeps the test short; the rules are the checker's own.
SearchOptions Coarse() {
    SearchOptions options;
    options.angleFrom = -30;
    options.angleTo = 30;
    options.angleStep = 0.25;
    return options;
}

TEST(LevelFileCheck, ProvesAGoodFileAndRefusesAnUnreadableOrUnwinnableOne) {
    EXPECT_EQ(levelcheck::CheckLevelFile(Written("row.json", levels::WriteLevelJson(RowOfTargets())), Coarse()), 0);

    EXPECT_EQ(levelcheck::CheckLevelFile(Written("broken.json", "{\"format\":"), Coarse()), 2);
    EXPECT_EQ(levelcheck::CheckLevelFile("/nonexistent/level.json", Coarse()), 2);

    LevelFile behind = RowOfTargets();
    behind.level.objects[2] = levels::Target({40, 80});
    EXPECT_EQ(levelcheck::CheckLevelFile(Written("behind.json", levels::WriteLevelJson(behind)), Coarse()), 1);

    // A recorded shot that misses is not a proof.
    LevelFile lying = RowOfTargets();
    lying.proof = LevelProofRecord{200, 25, 1, 1, 6, 6};
    EXPECT_EQ(levelcheck::CheckLevelFile(Written("lying.json", levels::WriteLevelJson(lying)), Coarse()), 1);
}

}  // namespace
