#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PictureFile.h"
#include "engine/render/PictureSet.h"
#include "engine/render/Renderer.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

void TextureCache::setImageBytesHook(BytesHook hook) { hook_ = std::move(hook); }

void TextureCache::setTextureUploader(std::shared_ptr<TextureUploader> uploader) {
    dropPendingPicture();
    uploader_ = std::move(uploader);
}

namespace {

// The picture's file through the hook, decoded. On failure the reason names the file.
std::optional<DecodedImage> readPicture(const std::string& file, const std::string& path,
                                        const TextureCache::BytesHook& hook, std::string* error) {
    std::string why;
    auto bytes = PictureFile::read(path, hook, &why);
    if (!bytes) {
        *error = "Cannot read image file \"" + file + "\" (" + path + "): " + why;
        return std::nullopt;
    }
    std::string reason;
    auto image = bytes->decode(&reason);
    if (!image) *error = "Cannot decode image file \"" + file + "\": " + reason;
    return image;
}

// A picture of a denser set must hold a whole number of texels per design unit.
bool fitsScale(const DecodedImage& image, int scale, const std::string& file, std::string* error) {
    if (image.width % scale == 0 && image.height % scale == 0) return true;
    *error = "Image file \"" + file + "\" of the " + std::to_string(scale) + "x set is " + std::to_string(image.width) +
             " x " + std::to_string(image.height) + " texels, not a whole number of units";
    return false;
}

}  // namespace

// Reading and decoding a picture of a switch, and making its texture when there is an uploader:
// on another thread, except in a browser build without threads, where it waits for the frame that
// asks for it. A texture made there needs no CPU copy: the picture is read again if GL loses it.
std::future<TextureCache::Prepared> TextureCache::prepareLater(std::string path) const {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    constexpr auto kLaunch = std::launch::deferred;
#else
    constexpr auto kLaunch = std::launch::async;
#endif
    return std::async(kLaunch, [path = std::move(path), hook = hook_, uploader = uploader_, epoch = deviceEpoch_] {
        Prepared prepared{std::nullopt, 0, epoch};
        std::string ignored;
        if (auto bytes = PictureFile::read(path, hook, &ignored)) prepared.image = bytes->decode();
        if (prepared.image && uploader) prepared.uploaded = uploader->upload(*prepared.image);
        if (prepared.uploaded != 0) std::vector<std::uint8_t>().swap(prepared.image->rgba);
        return prepared;
    });
}

void TextureCache::takePrepared(Prepared prepared) {
    PendingPicture& picture = *pending_;
    picture.image = std::move(prepared.image);
    if (prepared.uploaded == 0) return;
    if (prepared.deviceEpoch != deviceEpoch_) return;  // made in a lost context: nothing to free
    picture.staged = prepared.uploaded;
    picture.rowsStaged = picture.image ? picture.image->height : 0;
}

TextureCache::Source TextureCache::sourceFor(const std::string& file, int set) const {
    const FileUtils& files = FileUtils::instance();
    // A path of its own names one file, in no set.
    if (set > 1 && !file.empty() && file.front() != '/') {
        std::string dense = files.fullPathForFilename(PictureSetFolder(set) + file);
        if (files.isFileExist(dense)) return {std::move(dense), set};
    }
    return {files.fullPathForFilename(file), 1};
}

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* cached = textureForKey(file)) return cached;

    const Source source = sourceFor(file, set_);
    auto image = readPicture(file, source.path, hook_, &lastError_);
    if (!image || !fitsScale(*image, source.scale, file, &lastError_)) return nullptr;
    return cache(file, source, std::move(*image));
}

void TextureCache::preloadImages(const std::vector<std::string>& files) {
    struct Job {
        std::string file;
        Source source;
        PictureFile bytes;
        std::optional<DecodedImage> image;
    };
    // Reading is quick and goes through the file and byte hooks on this thread; decoding is what
    // takes the time.
    std::vector<Job> jobs;
    jobs.reserve(files.size());
    for (const std::string& file : files) {
        if (textureForKey(file)) continue;
        Source source = sourceFor(file, set_);
        std::string ignored;
        auto bytes = PictureFile::read(source.path, hook_, &ignored);
        if (!bytes) continue;
        jobs.push_back(Job{file, std::move(source), std::move(*bytes), std::nullopt});
    }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // The browser build has one thread: starting another aborts the page.
    for (Job& job : jobs) job.image = job.bytes.decode();
#else
    std::vector<std::thread> decoders;
    for (std::size_t i = 1; i < jobs.size(); ++i) {
        decoders.emplace_back([&job = jobs[i]] { job.image = job.bytes.decode(); });
    }
    if (!jobs.empty()) jobs[0].image = jobs[0].bytes.decode();
    for (std::thread& decoder : decoders) decoder.join();
#endif
    std::string ignored;
    for (Job& job : jobs) {
        if (job.image && fitsScale(*job.image, job.source.scale, job.file, &ignored))
            cache(job.file, job.source, std::move(*job.image));
    }
}

Texture::PixelSource TextureCache::pixelSourceFor(const std::string& file, const Source& source, int width,
                                                  int height) {
    // Read again from the same file, through the same hook, when GL needs it after letting the
    // CPU copy go. A picture that changed size meanwhile is refused (and not drawn).
    // A picture that can no longer be read is reported like one that failed its first load.
    return [this, file, path = source.path, hook = hook_, width, height] {
        std::string error;
        auto again = readPicture(file, path, hook, &error);
        if (again && (again->width != width || again->height != height)) {
            error = "Image file \"" + file + "\" changed size while the game ran";
            again.reset();
        }
        if (!again) {
            lastError_ = error;
            return std::vector<std::uint8_t>();
        }
        return std::move(again->rgba);
    };
}

Texture* TextureCache::cache(const std::string& file, const Source& source, DecodedImage image) {
    auto* texture = new Texture(file, image.width, image.height, std::move(image.rgba), source.scale);
    texture->setPixelSource(pixelSourceFor(file, source, image.width, image.height));
    textures_[file] = texture;
    inSet_.insert(file);
    if (Renderer* renderer = Renderer::current()) renderer->prepareTexture(*texture);
    return texture;
}

void TextureCache::usePictureSet(int scale) {
    dropPendingPicture();
    set_ = scale;
    inSet_.clear();
    while (startNextPicture()) {
        takePrepared(pending_->decoding.get());
        finishPicture();
    }
}

void TextureCache::requestPictureSet(int scale) {
    if (scale == set_) return;
    // The upload context is made by the first switch, here on the drawing thread, before any
    // picture of it goes to another thread.
    if (uploader_) uploader_->openContext();
    set_ = scale;
    inSet_.clear();
}

bool TextureCache::advancePictureSetSwitch() {
    if (!pending_) return startNextPicture();
    PendingPicture& picture = *pending_;
    if (!picture.image) {
        if (picture.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return true;
        takePrepared(picture.decoding.get());
        if (!picture.image || !stillWanted(picture)) {
            dropPendingPicture();
            return startNextPicture();
        }
    }
    const DecodedImage& image = *picture.image;
    Renderer* renderer = Renderer::current();
    // (A picture whose texture was made in a context since lost has no texels left to stage: its
    // texture reads them again.)
    if (renderer && picture.rowsStaged < image.height && !image.rgba.empty()) {
        const std::size_t rowBytes = std::size_t(image.width) * 4;
        const int rows = std::min(image.height - picture.rowsStaged, int(std::max<std::size_t>(1, kStagedBytesPerStep / rowBytes)));
        const unsigned staged =
            renderer->stageRows(picture.staged, image.width, image.height, image.rgba.data(), picture.rowsStaged, rows);
        if (staged != 0) {
            picture.staged = staged;
            picture.rowsStaged += rows;
            if (picture.rowsStaged < image.height) return true;
        }
    }
    finishPicture();
    return startNextPicture();
}

bool TextureCache::startNextPicture() {
    for (const auto& [file, texture] : textures_) {
        if (inSet_.count(file)) continue;
        inSet_.insert(file);
        Source source = sourceFor(file, set_);
        if (texture->texelScale() == source.scale) continue;
        // A picture that cannot be read or decoded stays as it is, in the set it came from.
        std::future<Prepared> preparing = prepareLater(source.path);
        pending_ = PendingPicture{file, std::move(source), std::move(preparing), std::nullopt, 0, 0};
        return true;
    }
    return false;
}

bool TextureCache::stillWanted(const PendingPicture& picture) const {
    return textureForKey(picture.file) && sourceFor(picture.file, set_).scale == picture.source.scale;
}

void TextureCache::finishPicture() {
    PendingPicture& picture = *pending_;
    Texture* texture = textureForKey(picture.file);
    Renderer* renderer = Renderer::current();
    if (!picture.image || !stillWanted(picture) ||
        !texture->replacePicture(picture.source.scale, picture.image->width, picture.image->height,
                                 std::move(picture.image->rgba),
                                 pixelSourceFor(picture.file, picture.source, picture.image->width, picture.image->height))) {
        // Gone, wanted in another set by now (a later pass takes it), or not the same picture.
        dropPendingPicture();
        return;
    }
    if (renderer && picture.staged != 0) renderer->adoptStaged(*texture, picture.staged);
    else if (renderer) renderer->prepareTexture(*texture);
    pending_.reset();
}

void TextureCache::dropPendingPicture() {
    if (!pending_) return;
    if (pending_->decoding.valid()) takePrepared(pending_->decoding.get());
    if (pending_->staged != 0)
        if (Renderer* renderer = Renderer::current()) renderer->dropStaged(pending_->staged);
    pending_.reset();
}

Texture* TextureCache::textureForKey(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& file) {
    auto it = textures_.find(file);
    if (it == textures_.end()) return;
    Texture* texture = it->second;
    textures_.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    dropPendingPicture();
    auto textures = std::exchange(textures_, {});
    for (auto& entry : textures) entry.second->release();
}

std::vector<const Texture*> TextureCache::textures() const {
    std::vector<const Texture*> held;
    held.reserve(textures_.size());
    for (const auto& entry : textures_) held.push_back(entry.second);
    return held;
}

void TextureCache::reloadAllTextures() {
    for (auto& entry : textures_) entry.second->setGlName(0);
    ++deviceEpoch_;
    // A picture being staged was staged into the lost context: it starts over.
    if (pending_) {
        pending_->staged = 0;
        pending_->rowsStaged = 0;
    }
}

}  // namespace engine
