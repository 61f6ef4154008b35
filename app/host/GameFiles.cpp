/*
 * Checks the game's folders before the start, stopping at the first problem, and takes the game
 * down at the end.
 */
#include "app/host/GameFiles.h"

#include "app/Entry.h"
#include "app/host/AssetCheck.h"
#include "app/host/HostPaths.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MessageBox.h"
#include "core/SettingsInForce.h"

std::optional<std::string> PrepareGameFiles(const std::string& assetsDir, const std::string& dataDir, int pictureSet) {
    if (auto problem = CheckAssetsDir(assetsDir)) return problem;
    if (auto problem = CheckGameAssets(assetsDir, pictureSet)) return problem;
    if (auto problem = PrepareDataDir(dataDir)) return problem;
    // Set only after the checks pass, and before the settings are read, since those come from the
    // data folder.
    engine::FileUtils::instance().setAssetsPath(WithTrailingSeparator(assetsDir));
    engine::FileUtils::instance().setWritablePath(WithTrailingSeparator(dataDir));
    core::ReadSettings();
    return std::nullopt;
}

void ShutDownGame() {
    // The game ends while its audio engine and message box are still installed; afterwards the
    // host may destroy them.
    Entry_Shutdown();
    engine::AudioEngine::setInstance(nullptr);
    engine::MessageBox::setInstance(nullptr);
}
