#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "art/Region.h"

namespace assetgen {

// A transparent picture of a sheet's size with a cairo context on it.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const art::Sheet& sheet) : Canvas(sheet.width, sheet.height) {}
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The picture as PNG file bytes (cairo's writer stores no time stamp, so the bytes repeat).
std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface);

// Writes the picture as the game stores it: PNG bytes scrambled with the game's image key.
// Throws std::runtime_error naming the file when it cannot be written.
void WriteScrambledPng(cairo_surface_t* surface, const std::filesystem::path& file);
// Writes a plain PNG (the review contact sheet, which the game never loads).
void WritePlainPng(cairo_surface_t* surface, const std::filesystem::path& file);

void WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace assetgen
