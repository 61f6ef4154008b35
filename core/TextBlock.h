#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class LabelAtlas;
class Node;
}  // namespace engine

// The game's words in its text font (art::kTextFont), for what no picture holds: message boxes,
// the aim's angle, the level's number and its opening line.
namespace core {

// One line centred on its position; not yet added anywhere, autoreleased.
engine::LabelAtlas* TextLabel(const std::string& text);

// `text` cut at its spaces into lines of at most `maxChars` characters (a longer word is cut
// where the line is full); a '\n' always starts a new line.
std::vector<std::string> WrapText(const std::string& text, std::size_t maxChars);

// The wrapped lines one under another, `lineHeight` apart, centred as a block on the node's
// position; `scale` sizes the letters. Not yet added anywhere, autoreleased.
engine::Node* TextBlock(const std::string& text, std::size_t maxChars, float scale, float lineHeight);

}  // namespace core
