#pragma once

#include "engine/render/ImageCodec.h"

namespace webpictures {

// How far a re-encoded picture is from the true-colour one it replaces. Colours are compared as
// they reach the screen (premultiplied by their alpha), so the colour of an invisible pixel
// never counts.
struct PictureDifference {
    // The largest difference of one channel (red, green, blue or alpha) of one pixel, 0..255.
    int largestError = 0;
    // Structural similarity, 1 for the same picture: the least of the mean SSIM of the
    // brightness and of the alpha, over 8 x 8 windows placed every 4 pixels.
    double ssim = 1.0;
    bool sameSize = true;
};

PictureDifference ComparePictures(const engine::DecodedImage& reference, const engine::DecodedImage& candidate);

// The browser's pictures may replace the true-colour ones only within these limits: no channel
// of any pixel further than kLargestColourError from the original, and a structural similarity of
// at least kLeastSsim. Dithering scatters small errors that lower the SSIM without changing what
// the eye sees, so a dithered picture is held to kLeastSsimDithered; one without dithering bands a
// gradient into contours long before its SSIM drops that far, so it is held to the stricter limit.
inline constexpr int kLargestColourError = 100;
inline constexpr double kLeastSsim = 0.98;
inline constexpr double kLeastSsimDithered = 0.95;

inline bool WithinLimits(const PictureDifference& d, double leastSsim = kLeastSsim) {
    return d.sameSize && d.largestError <= kLargestColourError && d.ssim >= leastSsim;
}

}  // namespace webpictures
