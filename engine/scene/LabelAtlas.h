#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

// Text from a strip of fixed-size glyph cells: character c shows cell c − startChar, cells
// counted left to right, then row by row. A character with no cell leaves an empty cell
// (the text keeps its width). The whole label is one draw call.
class LabelAtlas : public Node {
public:
    // Null when the atlas picture cannot be loaded or a cell size is not positive.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, char startChar);
    // The same on a texture already loaded, or on none (a picture that could not be loaded): a
    // label without a texture keeps its text and size and draws nothing, like a sprite without
    // one. Null only when a cell size is not positive.
    static LabelAtlas* createWithTexture(const std::string& text, Texture* texture, int itemWidth,
                                         int itemHeight, char startChar);
    ~LabelAtlas() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    Texture* getTexture() const { return texture_; }
    int cellCount() const { return columns_ * rows_; }
    // The texture rectangle of a character, or nothing when the atlas has no cell for it.
    bool cellRect(char c, Rect* rect) const;
    // Quads drawn (characters that have a cell).
    std::size_t quadCount() const { return glyphs_.size(); }

    void draw(Renderer& renderer) override;

private:
    LabelAtlas(Texture* texture, int itemWidth, int itemHeight, char startChar);

    struct Glyph {
        int index;  // position in the text
        Rect rect;
    };

    Texture* texture_;  // one reference
    int itemWidth_, itemHeight_;
    char startChar_;
    int columns_, rows_;
    std::string text_;
    std::vector<Glyph> glyphs_;
    std::vector<Quad> quads_;
};

}  // namespace engine
