#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Textures keyed by file name (as the game names them, e.g. "1U.png").
// Every image file's raw bytes pass through the image-bytes hook before decoding:
// the application installs its unscrambling routine there.
class TextureCache {
public:
    using BytesHook = std::function<void(std::uint8_t* data, int length)>;

    static TextureCache& instance();
    ~TextureCache();  // gives up every texture it still holds

    void setImageBytesHook(BytesHook hook);

    // Loads (or returns the cached) texture. On a file that cannot be read or decoded returns null
    // and records an error message naming the file (see lastError()); so does a cached picture
    // that cannot be read again when GL needs its pixels once more.
    Texture* addImage(const std::string& file);
    // Reads the pictures not yet cached and decodes them at once, one thread each, then caches
    // them in this order as addImage would. A picture that fails is only left out: addImage meets
    // the same failure when the picture is asked for and reports it as ever.
    void preloadImages(const std::vector<std::string>& files);
    Texture* textureForKey(const std::string& file) const;

    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();
    // After a lost GL context: every texture forgets its GL name and uploads again on next draw.
    void reloadAllTextures();

    std::size_t count() const { return textures_.size(); }
    // Every texture it holds, by file name.
    std::vector<const Texture*> textures() const;
    const std::string& lastError() const { return lastError_; }

private:
    Texture* cache(const std::string& file, const std::string& path, int width, int height,
                   std::vector<std::uint8_t> rgba);

    std::map<std::string, Texture*> textures_;  // one reference each
    BytesHook hook_;
    std::string lastError_;
};

}  // namespace engine
