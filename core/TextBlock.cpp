/*
 * Builds text nodes in the game's text font. WrapText cuts a string into lines, TextLabel makes a
 * centred label of one line, and TextBlock stacks such labels under one parent node.
 */
#include "core/TextBlock.h"

#include "art/DigitAtlases.h"
#include "core/SceneNodes.h"
#include "engine/scene/LabelAtlas.h"

engine::LabelAtlas* core::TextLabel(const std::string& text) {
    engine::LabelAtlas* label = core::DigitLabel(text, art::kTextFont);
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

std::vector<std::string> core::WrapText(const std::string& text, std::size_t maxChars) {
    std::vector<std::string> lines;
    // With a width of zero the loop in endWord would cut nothing off a word and run forever.
    if (maxChars == 0) return lines;
    std::string line, word;
    // Puts the finished word on the current line, or closes that line and starts the next. With
    // maxChars 5, "ab cdefghi" becomes "ab", "cdefg", "hi".
    auto endWord = [&] {
        while (word.size() > maxChars) {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            lines.push_back(word.substr(0, maxChars));
            word.erase(0, maxChars);
        }
        // Repeated spaces end empty words, so they add nothing to the line.
        if (word.empty()) return;
        if (line.empty())
            line = word;
        else if (line.size() + 1 + word.size() <= maxChars)
            line += ' ' + word;
        else {
            lines.push_back(line);
            line = word;
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            endWord();
        } else if (c == '\n') {
            endWord();
            // Pushed even when empty, so two newlines in a row keep a blank line.
            lines.push_back(line);
            line.clear();
        } else {
            word += c;
        }
    }
    endWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

engine::Node* core::TextBlock(const std::string& text, std::size_t maxChars, float scale, float lineHeight) {
    engine::Node* block = engine::Node::create();
    const std::vector<std::string> lines = WrapText(text, maxChars);
    const float top = (float(lines.size()) - 1) * lineHeight / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::LabelAtlas* label = TextLabel(lines[i]);
        label->setScale(scale);
        label->setPosition({0, top - float(i) * lineHeight});
        block->addChild(label, 0);
    }
    return block;
}
