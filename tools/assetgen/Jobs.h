#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/ImageFile.h"

// The generator's work, split into independent jobs (one file or a few) that run in parallel.
// A picture job runs once per picture set, each time with that set's output; a job whose file has
// no sets (a sound; a picture the game never loads) runs once, with the 1× output.
namespace assetgen {

struct Job {
    std::string name;
    std::function<void(const Output& out)> run;
};
using JobList = std::vector<Job>;

void AddObjectPictures(JobList& jobs);    // object atlases, cannons
void AddHudPictures(JobList& jobs);       // 2U.png
void AddMenuPictures(JobList& jobs);      // 1U.png
void AddBackdropPictures(JobList& jobs);  // 3U.png, 5U.png, backgrounds, light, title, story, bands
void AddShopPictures(JobList& jobs);      // 4U.png, shop button
void AddDigitPictures(JobList& jobs);     // number fonts
void AddTextFontPicture(JobList& jobs);   // the text font
void AddGuidePictures(JobList& jobs);     // 7U.png
void AddParticlePictures(JobList& jobs);  // particle pictures
void AddComfortPictures(JobList& jobs);  // 6U.png, help pages, licences
void AddEditorPictures(JobList& jobs);   // 8U.png
void AddSounds(JobList& jobs);            // every sound
void AddTurnPicture(JobList& jobs);       // the browser page's picture for a phone held upright
void AddWebIcons(JobList& jobs);          // the browser page's icons and share picture

// The review sheet: every picture with its regions outlined and labelled. Reads the pictures
// written before, through the game's unscrambling, so it also proves they decode.
void WriteContactSheet(const std::filesystem::path& assetsDir);

// Reads every picture of every set back and checks it against the manifest: its size is the
// sheet's times the set's scale and every frame of every region lies inside it and shows
// something. Returns what is wrong, one line each; empty when all is well.
std::string CheckPictureSets(const std::filesystem::path& assetsDir);

}  // namespace assetgen
