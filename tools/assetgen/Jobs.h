#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The generator's work, split into independent jobs (one file or a few) that run in parallel.
namespace assetgen {

struct Job {
    std::string name;
    std::function<void(const std::filesystem::path& assetsDir)> run;
};
using JobList = std::vector<Job>;

void AddObjectPictures(JobList& jobs);    // object atlases, cannons
void AddHudPictures(JobList& jobs);       // 2U.png
void AddMenuPictures(JobList& jobs);      // 1U.png
void AddBackdropPictures(JobList& jobs);  // 3U.png, 5U.png, backgrounds, light, title, story, bands
void AddShopPictures(JobList& jobs);      // 4U.png, shop button
void AddDigitPictures(JobList& jobs);     // number fonts
void AddParticlePictures(JobList& jobs);  // particle pictures
void AddComfortPictures(JobList& jobs);  // 6U.png, help pages, licences
void AddSounds(JobList& jobs);            // every sound
void AddTurnPicture(JobList& jobs);       // the browser page's picture for a phone held upright
void AddWebIcons(JobList& jobs);          // the browser page's icons and share picture

// The review sheet: every picture with its regions outlined and labelled. Reads the pictures
// written before, through the game's unscrambling, so it also proves they decode.
void WriteContactSheet(const std::filesystem::path& assetsDir);

}  // namespace assetgen
