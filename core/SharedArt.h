#pragma once

#include "engine/base/Held.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

namespace core {

// Textures shared by every scene, each object holding exactly one reference. The menu and play
// atlases are loaded once while the main menu sets itself up at start-up; a chapter's background
// picture and object atlas are loaded just before one of its levels is played; everything is
// released when the game ends.
class SharedArt {
public:
    SharedArt() = default;
    SharedArt(const SharedArt&) = delete;
    SharedArt& operator=(const SharedArt&) = delete;

    // Loads the start-up atlases "2U.png", "3U.png", "1U.png" and the two "Light.png" sprites.
    void LoadStartUp();
    // Whether the menu atlases ("3U.png" and "1U.png") are there; the menu scenes are cut from
    // them and build nothing without them.
    bool MenuAtlasesLoaded() const;
    // Makes chapterBackground and objectAtlas hold the pictures of `chapter` (from 0); does nothing
    // when they already do, or for a chapter the game does not have.
    void LoadChapter(int chapter);
    // Releases all seven shared objects. Safe to call twice: every step skips what is already
    // gone.
    void ReleaseAll();

    engine::Held<engine::SpriteBatch> backdropAtlas;  // "3U.png"
    engine::Held<engine::SpriteBatch> menuAtlas;      // "1U.png"
    engine::Held<engine::SpriteBatch> hudAtlas;       // "2U.png"
    engine::Held<engine::Sprite> menuLight;           // the main menu's turning light
    engine::Held<engine::Sprite> chapterBackground;   // the current chapter's background
    engine::Held<engine::Sprite> playLight;           // the play scene's turning light
    engine::Held<engine::SpriteBatch> objectAtlas;    // the current chapter's objects

private:
    static constexpr int kNoChapter = 100;
    int loadedChapter = kNoChapter;  // the chapter whose pictures are held
};

// The one set of shared art of the process.
SharedArt& Art();

}  // namespace core
