#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"

#include "engine/render/Texture.h"

namespace engine {

// Textures keyed by file name (as the game names them, e.g. "1U.png").
// Every image file's raw bytes pass through the image-bytes hook before decoding:
// the application installs its unscrambling routine there.
//
// Pictures come from one picture set (engine/render/PictureSet.h): the set's file where it has
// one, else the 1× file. A texture keeps its key and its size in design units whichever set its
// texels come from, so a set switch changes no sprite's place or size.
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

    // The set pictures are loaded from (and being moved to during a switch).
    int pictureSet() const { return set_; }
    // Takes every cached picture from set `scale` at once: before the first frame, and tests.
    void usePictureSet(int scale);
    // Starts a switch to set `scale`: pictures loaded from now on come from it, and the cached
    // ones move over one at a time through advancePictureSetSwitch, each decoded on another
    // thread and then handed to the renderer a few rows a call, so that no frame pays for more
    // than kStagedBytesPerStep of upload. Asking for the set in force does nothing.
    void requestPictureSet(int scale);
    // One frame's step of a switch; true while pictures are left to move.
    bool advancePictureSetSwitch();
    static constexpr std::size_t kStagedBytesPerStep = 4u << 20;
    bool isSwitchingPictureSet() const { return pending_.has_value(); }

    std::size_t count() const { return textures_.size(); }
    // Every texture it holds, by file name.
    std::vector<const Texture*> textures() const;
    const std::string& lastError() const { return lastError_; }

private:
    // Where a picture's file of a set lies, and the set it really comes from.
    struct Source {
        std::string path;
        int scale = 1;
    };
    // The picture a switch is moving: decoded on another thread, then staged on the device.
    struct PendingPicture {
        std::string file;
        Source source;
        std::future<std::optional<DecodedImage>> decoding;
        std::optional<DecodedImage> image;  // once decoded
        unsigned staged = 0;                // the device's texture it is staged into
        int rowsStaged = 0;
    };

    Source sourceFor(const std::string& file, int set) const;
    Texture* cache(const std::string& file, const Source& source, DecodedImage image);
    Texture::PixelSource pixelSourceFor(const std::string& file, const Source& source, int width, int height);
    // Begins decoding the next cached picture not yet in the set; false when there is none.
    bool startNextPicture();
    // Whether the picture's texture is still cached and still wants its set.
    bool stillWanted(const PendingPicture& picture) const;
    // Puts the decoded (and staged) picture into its texture, and gives up the pending one.
    void finishPicture();
    void dropPendingPicture();

    std::map<std::string, Texture*> textures_;  // one reference each
    BytesHook hook_;
    std::string lastError_;
    int set_ = 1;
    std::set<std::string> inSet_;  // cached pictures already taken from set_ (or that have no other)
    std::optional<PendingPicture> pending_;
};

}  // namespace engine
