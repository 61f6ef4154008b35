#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "art/Region.h"

namespace assetgen {

// Where a job writes and how dense it draws: the picture set's folder and its texels per design
// unit (engine/render/PictureSet.h). Sounds are written once, into the 1× output.
struct Output {
    std::filesystem::path dir;
    int scale = 1;
};

// A transparent picture with a cairo context on it. Sizes and drawing are in design units (the
// art manifest's numbers); the surface has `out.scale` pixels per unit, so every set is drawn by
// the same code.
class Canvas {
public:
    Canvas(const Output& out, int width, int height);
    Canvas(const Output& out, const art::Sheet& sheet) : Canvas(out, sheet.width, sheet.height) {}
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Writes the picture into its set's folder as the game stores it (see WriteScrambledPng).
    void WriteScrambled(const std::filesystem::path& file) const;

private:
    Output out_;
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

// Reads a written picture the way the game does: unscrambled, then decoded. Throws
// std::runtime_error naming the file when it is missing or does not decode. The caller owns the
// surface.
cairo_surface_t* ReadScrambledPng(const std::filesystem::path& file);

}  // namespace assetgen
