#include "engine/render/TextureCache.h"

#include <climits>
#include <utility>

#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

void TextureCache::setImageBytesHook(BytesHook hook) { hook_ = std::move(hook); }

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* cached = textureForKey(file)) return cached;

    const FileUtils& files = FileUtils::instance();
    std::string path = files.fullPathForFilename(file);
    auto bytes = files.getFileData(path);
    if (!bytes) {
        lastError_ = "Cannot open image file \"" + file + "\" (" + path + ")";
        return nullptr;
    }
    if (bytes->size() > std::size_t(INT_MAX)) {
        lastError_ = "Image file \"" + file + "\" is too large";
        return nullptr;
    }
    // The game's pictures are stored scrambled; the hook restores the real bytes.
    if (hook_ && !bytes->empty()) hook_(bytes->data(), int(bytes->size()));

    std::string reason;
    auto image = decodeImage(*bytes, &reason);
    if (!image) {
        lastError_ = "Cannot decode image file \"" + file + "\": " + reason;
        return nullptr;
    }
    auto* texture = new Texture(file, image->width, image->height, std::move(image->rgba));
    textures_[file] = texture;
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

void TextureCache::reloadAllTextures() {
    for (auto& entry : textures_) entry.second->setGlName(0);
}

}  // namespace engine
