#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/host/Script.h"

// A script's level editor commands, carried out on the editor scene that runs; `frame` runs one
// frame of the game and answers whether the game goes on. What went wrong, or none.
std::optional<std::string> CarryOutEditorCommand(const ScriptCommand& command, const std::function<bool()>& frame);
