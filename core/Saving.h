#pragma once

// The save points of the game: the save object's reads and writes, each told to the save status
// (core::Game().saveStatus), so that no failure stays unseen.
namespace core {

// The one read of the save in a run, when the main menu first shows.
void ReadSave();
// Writes the save (nothing before it has been read in this run). Every save point comes here:
// going to the background, the end of the game, a level's summary, a purchase. Settings whose
// last write failed are written again with it.
void WriteSave();

}  // namespace core
