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
#include "engine/render/PictureFile.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureUploader.h"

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
    using BytesHook = PictureFile::BytesHook;

    static TextureCache& instance();
    ~TextureCache();  // gives up every texture it still holds

    void setImageBytesHook(BytesHook hook);
    // Where a set switch makes its textures, away from the drawing thread; null: on it, in steps.
    void setTextureUploader(std::shared_ptr<TextureUploader> uploader);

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
    // thread. With a texture uploader that thread also makes its texture (the uploader's context
    // is made here, by the first switch), and the call that finds it ready only takes it over; without one (the browser) the picture is handed to the
    // renderer a few rows a call, so that no frame pays for more than kStagedBytesPerStep of
    // upload. Asking for the set in force does nothing.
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
    // What the other thread makes of a picture's file: its texels, and the texture it filled
    // with them (0 without an uploader, or when it could not) in the device of `deviceEpoch`.
    struct Prepared {
        std::optional<DecodedImage> image;
        unsigned uploaded = 0;
        unsigned deviceEpoch = 0;
    };
    // The picture a switch is moving: prepared on another thread, then staged on the device.
    struct PendingPicture {
        std::string file;
        Source source;
        std::future<Prepared> decoding;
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
    std::future<Prepared> prepareLater(std::string path) const;
    // Takes the prepared picture into the pending one: its texels, and its texture if it is
    // still of this device.
    void takePrepared(Prepared prepared);
    // Puts the decoded (and staged) picture into its texture, and gives up the pending one.
    void finishPicture();
    void dropPendingPicture();

    std::map<std::string, Texture*> textures_;  // one reference each
    BytesHook hook_;
    std::string lastError_;
    int set_ = 1;
    std::set<std::string> inSet_;  // cached pictures already taken from set_ (or that have no other)
    std::optional<PendingPicture> pending_;
    std::shared_ptr<TextureUploader> uploader_;
    unsigned deviceEpoch_ = 0;  // counts lost contexts: a texture made before one means nothing
};

}  // namespace engine
