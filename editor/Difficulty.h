#pragma once

#include <string_view>

// How hard a made level is, from the width of its three-star window: the chapter whose floor the
// window reaches, or too tight for any.

namespace editor {

enum class Difficulty { Easy, Medium, Hard, Expert, TooTight };

Difficulty DifficultyOfWindow(double threeStarWindowDegrees);

// "easy", "medium", "hard", "expert", "too tight".
std::string_view DifficultyLabel(Difficulty difficulty);

}  // namespace editor
