#pragma once

#include <string>

// Pictures come in sets by pixel density: set s holds every picture drawn with s texels per
// design unit, so a picture's rectangles are the same numbers in every set (design units) and
// only its texels differ. The 1× set lies at the top of the assets folder; set s beside it in
// the folder "<s>x/" under the same file names.
namespace engine {

inline constexpr int kPictureSetScales[] = {1, 2, 3};
inline constexpr int kLargestPictureSet = 3;
// The densest set the browser downloads: the 3x set would more than double its bytes again.
inline constexpr int kLargestBrowserPictureSet = 2;
// A set is taken while it is shown magnified less than this; from this much on, the next denser
// one (so a frame of exactly three pixels a unit takes the 3× set, not the 2× one at 1.5×).
inline constexpr float kMostPictureMagnification = 1.5f;

// The folder of set `scale` relative to the assets folder, with its trailing slash ("" for 1×).
inline std::string PictureSetFolder(int scale) { return scale <= 1 ? std::string() : std::to_string(scale) + "x/"; }

// The sets a host has: every one on the desktop; in the browser only the one its page downloaded.
struct PictureSetRange {
    int smallest = 1;
    int largest = kLargestPictureSet;
};

// The set for a frame drawn with `pixelScale` frame pixels per design unit: the smallest set
// magnified less than 1.5×, within the host's `sets`.
constexpr int ChoosePictureSet(float pixelScale, PictureSetRange sets) {
    int scale = sets.smallest;
    while (scale < sets.largest && scale < kLargestPictureSet && pixelScale >= float(scale) * kMostPictureMagnification)
        ++scale;
    return scale;
}

}  // namespace engine
