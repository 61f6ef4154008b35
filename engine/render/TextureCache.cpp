#include "engine/render/TextureCache.h"

#include <optional>
#include <thread>
#include <utility>

#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

void TextureCache::setImageBytesHook(BytesHook hook) { hook_ = std::move(hook); }

namespace {

// The file's bytes through the hook, decoded. On failure the reason names the file.
std::optional<DecodedImage> readPicture(const std::string& file, const std::string& path,
                                        const TextureCache::BytesHook& hook, std::string* error) {
    std::string why;
    auto bytes = FileUtils::instance().getFileData(path, &why);
    if (!bytes) {
        *error = "Cannot read image file \"" + file + "\" (" + path + "): " + why;
        return std::nullopt;
    }
    // The game's pictures are stored scrambled; the hook restores the real bytes.
    if (hook && !bytes->empty()) hook(bytes->data(), int(bytes->size()));

    std::string reason;
    auto image = decodeImage(*bytes, &reason);
    if (!image) *error = "Cannot decode image file \"" + file + "\": " + reason;
    return image;
}

}  // namespace

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* cached = textureForKey(file)) return cached;

    std::string path = FileUtils::instance().fullPathForFilename(file);
    auto image = readPicture(file, path, hook_, &lastError_);
    if (!image) return nullptr;
    return cache(file, path, image->width, image->height, std::move(image->rgba));
}

void TextureCache::preloadImages(const std::vector<std::string>& files) {
    struct Job {
        std::string file, path;
        std::vector<std::uint8_t> bytes;
        std::optional<DecodedImage> image;
    };
    // Reading is quick and goes through the file and byte hooks on this thread; decoding is what
    // takes the time.
    std::vector<Job> jobs;
    jobs.reserve(files.size());
    for (const std::string& file : files) {
        if (textureForKey(file)) continue;
        Job job{file, FileUtils::instance().fullPathForFilename(file), {}, std::nullopt};
        std::string ignored;
        auto bytes = FileUtils::instance().getFileData(job.path, &ignored);
        if (!bytes) continue;
        if (hook_ && !bytes->empty()) hook_(bytes->data(), int(bytes->size()));
        job.bytes = std::move(*bytes);
        jobs.push_back(std::move(job));
    }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // The browser build has one thread: starting another aborts the page.
    for (Job& job : jobs) job.image = decodeImage(job.bytes);
#else
    std::vector<std::thread> decoders;
    for (std::size_t i = 1; i < jobs.size(); ++i) {
        decoders.emplace_back([&job = jobs[i]] { job.image = decodeImage(job.bytes); });
    }
    if (!jobs.empty()) jobs[0].image = decodeImage(jobs[0].bytes);
    for (std::thread& decoder : decoders) decoder.join();
#endif
    for (Job& job : jobs) {
        if (job.image) cache(job.file, job.path, job.image->width, job.image->height, std::move(job.image->rgba));
    }
}

Texture* TextureCache::cache(const std::string& file, const std::string& path, int width, int height,
                             std::vector<std::uint8_t> rgba) {
    auto* texture = new Texture(file, width, height, std::move(rgba));
    // Read again from the same file, through the same hook, when GL needs it after letting the
    // CPU copy go. A picture that changed size meanwhile is refused (and not drawn).
    // A picture that can no longer be read is reported like one that failed its first load.
    texture->setPixelSource([this, file, path, hook = hook_, width, height] {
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
    });
    textures_[file] = texture;
    if (Renderer* renderer = Renderer::current()) renderer->prepareTexture(*texture);
    return texture;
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
}

}  // namespace engine
