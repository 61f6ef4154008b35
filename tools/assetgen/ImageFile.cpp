/*
 * Turns a drawn cairo surface into a file. Canvas owns the surface and its context, EncodePng
 * gathers the PNG bytes in memory, and WriteFileBytes stores them, either scrambled first or as
 * they are. A failed encoding or write ends in an exception.
 */
#include "tools/assetgen/ImageFile.h"

#include <fstream>
#include <stdexcept>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"

namespace assetgen {

// The context is created from surface_, which works because surface_ is declared before cr_ in the
// class.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {
// Cairo may call this many times for one picture, so each piece is added to the end.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    std::vector<std::uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a picture as PNG");
    return bytes;
}

void WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteScrambledPng(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes = EncodePng(surface);
    // Scrambling works in place on the finished PNG bytes, so it has to come after encoding.
    ScrambleImageData(bytes.data(), static_cast<int>(bytes.size()), kImageKey);
    WriteFileBytes(file, bytes);
}

void WritePlainPng(cairo_surface_t* surface, const std::filesystem::path& file) {
    WriteFileBytes(file, EncodePng(surface));
}

}  // namespace assetgen
