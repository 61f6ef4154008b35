/*
 * Turns finished cairo drawings into PNG files and reads them back. A job draws through a Canvas;
 * the surface is then encoded into memory, scrambled in place when the game is to load it, and
 * written in one go. Reading runs the same steps backwards and ends in a surface the caller must
 * destroy. Failures to encode, write or decode leave as exceptions.
 */
#include "tools/assetgen/ImageFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"

namespace assetgen {

// The surface grows with the scale while callers keep their units: 100 x 50 at scale 2 gives 200 x
// 100 pixels. `surface_` must stay declared before `cr_`, which is created from it.
Canvas::Canvas(const Output& out, int width, int height)
    : out_(out),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * out.scale, height * out.scale)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
    // The 1× set is drawn untransformed, so its bytes never depend on the denser sets.
    if (out.scale != 1) cairo_scale(cr_, out.scale, out.scale);
}

void Canvas::WriteScrambled(const std::filesystem::path& file) const { WriteScrambledPng(surface_, out_.dir / file); }

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {
// A read position in a borrowed vector, which must outlive the decoding.
struct Reader {
    const std::vector<std::uint8_t>* bytes;
    size_t pos;
};

// All or nothing: a request running past the end copies no bytes, and the error makes the decode
// of a truncated file fail.
cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (r->pos + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(r->bytes->begin() + static_cast<long>(r->pos), length, data);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    std::vector<std::uint8_t> bytes;
    // Cairo keeps errors inside the surface, so one that could not be created is also caught here.
    if (cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a picture as PNG");
    return bytes;
}

void WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed too, so this test catches it.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteScrambledPng(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes = EncodePng(surface);
    // Reading makes this same call with the same key, so applying it twice must restore the bytes.
    ScrambleImageData(bytes.data(), static_cast<int>(bytes.size()), kImageKey);
    WriteFileBytes(file, bytes);
}

void WritePlainPng(cairo_surface_t* surface, const std::filesystem::path& file) {
    WriteFileBytes(file, EncodePng(surface));
}

cairo_surface_t* ReadScrambledPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields no bytes, so an empty file is reported as missing too.
    if (bytes.empty()) throw std::runtime_error("missing " + file.string());
    ScrambleImageData(bytes.data(), static_cast<int>(bytes.size()), kImageKey);
    Reader reader{&bytes, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadBytes, &reader);
    // Cairo reports failure through an error surface rather than null, so the status must be
    // asked.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error("cannot decode " + file.string());
    }
    return s;
}

}  // namespace assetgen
