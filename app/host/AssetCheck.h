#pragma once

#include <optional>
#include <string>

// Proves before the game starts that every picture of the picture set `pictureSet` and every
// sound it names is in `assetsDir` and that every picture has a readable header (after
// unscrambling), so a broken install is reported by file name before the window opens. Returns
// the first problem found.
std::optional<std::string> CheckGameAssets(const std::string& assetsDir, int pictureSet = 1);
