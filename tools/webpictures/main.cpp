// morva_webpictures: the browser's copy of the game's files, in the smallest form that looks the
// same. Every picture the game reads, in every picture set the browser takes (1x at the top, 2x in
// its folder: engine/render/PictureSet.h), is re-encoded (a palette by Debian's pngquant, or a
// JPEG) and kept so only when it stays within the limits of PictureDifference.h; the sounds are
// copied as they are. Nothing the game does not read (the contact sheet, the 3x set) is copied.
//
//   morva_webpictures ASSETS_DIR OUTPUT_DIR REPORT.tsv
//
// The report gives, for every picture of every set, its bytes before and after, the largest colour error and
// the SSIM of the candidate, and which form is shipped.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <stb_image_write.h>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "art/Sounds.h"
#include "engine/render/PictureFile.h"
#include "engine/render/PictureSet.h"
#include "tools/webpictures/PictureDifference.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// The encodings tried for every picture: 256-colour palettes (pngquant) without dithering, with
// light and with full error diffusion, for an opaque picture a JPEG (which the game's decoder
// reads the same way), and for one with alpha a JPEG of its colour with its alpha as a grey JPEG
// beside it (engine/render/PictureFile.h, joined by the game on loading). The smallest within the
// limits is shipped.
enum class Encoding { Palette, Jpeg, JpegWithAlpha };
struct Candidate {
    const char* name;
    Encoding encoding;
    const char* ditherOption;
    double leastSsim;
};
constexpr Candidate kCandidates[] = {
    {"palette", Encoding::Palette, "--nofs", webpictures::kLeastSsim},
    {"lightly dithered palette", Encoding::Palette, "--floyd=0.5", webpictures::kLeastSsimDithered},
    {"dithered palette", Encoding::Palette, "--floyd=1", webpictures::kLeastSsimDithered},
    {"jpeg", Encoding::Jpeg, nullptr, webpictures::kLeastSsim},
    {"jpeg with a grey alpha picture", Encoding::JpegWithAlpha, nullptr, webpictures::kLeastSsim},
};
constexpr int kJpegQuality = 90;

bool Opaque(const engine::DecodedImage& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

// `channels` 4: the picture's colour (its alpha left out); 1: one channel of it, `channel`.
Bytes EncodeJpeg(const engine::DecodedImage& image, int channels = 4, int channel = 0) {
    std::vector<std::uint8_t> grey;
    if (channels == 1) {
        grey.reserve(image.rgba.size() / 4);
        for (std::size_t i = std::size_t(channel); i < image.rgba.size(); i += 4) grey.push_back(image.rgba[i]);
    }
    Bytes out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<Bytes*>(context);
            const auto* from = static_cast<const std::uint8_t*>(data);
            bytes->insert(bytes->end(), from, from + size);
        },
        &out, image.width, image.height, channels, channels == 1 ? grey.data() : image.rgba.data(), kJpegQuality);
    return out;
}

std::size_t SizeOf(const engine::PictureFile& file) { return file.colour.size() + (file.alpha ? file.alpha->size() : 0); }

// pngquant on a plain PNG file; the palette picture's bytes, or nothing when it declines.
std::optional<Bytes> Quantise(const fs::path& plain, const fs::path& quantised, const char* ditherOption) {
    const pid_t child = fork();
    if (child == 0) {
        execl(MORVA_PNGQUANT, "pngquant", "256", ditherOption, "--speed", "1", "--strip", "--force", "--output",
              quantised.c_str(), "--", plain.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return ReadBytes(quantised);
}

struct Row {
    std::string file;
    std::size_t before = 0, after = 0;
    webpictures::PictureDifference difference;
    std::string shippedAs;
    std::string failure;
};

Row ShipPicture(const std::string& name, int set, const fs::path& from, const fs::path& to) {
    Row row;
    row.file = name;
    auto scrambled = ReadBytes(from / name);
    if (!scrambled) {
        row.failure = "cannot read " + (from / name).string();
        return row;
    }
    row.before = row.after = scrambled->size();
    Bytes plain = *scrambled;
    UnscrambleImageDataWithKey(plain.data(), int(plain.size()), kImageKey);
    auto reference = engine::decodeImage(plain, &row.failure);
    if (!reference) return row;

    const fs::path plainFile = to / (name + ".plain.png");
    const fs::path candidateFile = to / (name + ".candidate.png");
    WriteBytes(plainFile, plain);
    engine::PictureFile shipped{*scrambled, std::nullopt};
    for (const Candidate& candidate : kCandidates) {
        std::optional<engine::PictureFile> bytes;
        const bool opaque = Opaque(*reference);
        if (candidate.encoding == Encoding::Jpeg) {
            if (opaque) bytes = engine::PictureFile{EncodeJpeg(*reference), std::nullopt};
        } else if (candidate.encoding == Encoding::JpegWithAlpha) {
            // The 1x set's copy stays as it was measured and shown (its budgets, its screenshots).
            if (!opaque && set > 1) bytes = engine::PictureFile{EncodeJpeg(*reference), EncodeJpeg(*reference, 1, 3)};
        } else if (auto palette = Quantise(plainFile, candidateFile, candidate.ditherOption)) {
            bytes = engine::PictureFile{std::move(*palette), std::nullopt};
        }
        if (!bytes || SizeOf(*bytes) >= SizeOf(shipped)) continue;
        auto decoded = bytes->decode();
        if (!decoded) continue;
        const webpictures::PictureDifference difference = webpictures::ComparePictures(*reference, *decoded);
        // A picture kept in true colour reports the figures of the last candidate it refused.
        if (!webpictures::WithinLimits(difference, candidate.leastSsim)) {
            if (row.shippedAs.empty()) row.difference = difference;
            continue;
        }
        row.difference = difference;
        ScrambleImageData(bytes->colour.data(), int(bytes->colour.size()), kImageKey);
        if (bytes->alpha) ScrambleImageData(bytes->alpha->data(), int(bytes->alpha->size()), kImageKey);
        shipped = std::move(*bytes);
        row.shippedAs = candidate.name;
    }
    fs::remove(plainFile);
    fs::remove(candidateFile);
    row.after = SizeOf(shipped);
    if (!WriteBytes(to / name, shipped.colour)) row.failure = "cannot write " + (to / name).string();
    const std::string alphaName = engine::AlphaFileOf(name);
    if (shipped.alpha && !WriteBytes(to / alphaName, *shipped.alpha))
        row.failure = "cannot write " + (to / alphaName).string();
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: morva_webpictures ASSETS_DIR OUTPUT_DIR REPORT.tsv\n");
        return 2;
    }
    const fs::path from = argv[1], to = argv[2], report = argv[3];
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to / "androidMusic", ec);
    for (int set = 2; set <= engine::kLargestBrowserPictureSet && !ec; ++set)
        fs::create_directories(to / engine::PictureSetFolder(set), ec);
    if (ec) {
        std::fprintf(stderr, "morva_webpictures: cannot create %s: %s\n", to.c_str(), ec.message().c_str());
        return 1;
    }
    for (const char* sound : art::kAllSounds) {
        if (!fs::copy_file(from / sound, to / sound, fs::copy_options::overwrite_existing, ec)) {
            std::fprintf(stderr, "morva_webpictures: cannot copy %s: %s\n", sound, ec.message().c_str());
            return 1;
        }
    }

    // Every set's pictures, named as the game looks them up ("2x/1U.png").
    struct Picture {
        std::string name;
        int set;
    };
    std::vector<Picture> pictures;
    for (int set = 1; set <= engine::kLargestBrowserPictureSet; ++set)
        for (const char* name : art::kAllPictureFiles) pictures.push_back({engine::PictureSetFolder(set) + name, set});
    std::vector<Row> rows(pictures.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < rows.size(); i = next++)
            rows[i] = ShipPicture(pictures[i].name, pictures[i].set, from, to);
    };
    std::vector<std::thread> pool;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();

    std::ofstream out(report);
    out << "file\tbytes\tshipped bytes\tlargest colour error\tssim\tshipped as\n";
    int failures = 0;
    for (const Row& row : rows) {
        if (!row.failure.empty()) {
            std::fprintf(stderr, "morva_webpictures: %s: %s\n", row.file.c_str(), row.failure.c_str());
            ++failures;
        }
        out << row.file << '\t' << row.before << '\t' << row.after << '\t' << row.difference.largestError << '\t'
            << row.difference.ssim << '\t' << (row.shippedAs.empty() ? "true colour" : row.shippedAs) << '\n';
    }
    return failures || !out ? 1 : 0;
}
