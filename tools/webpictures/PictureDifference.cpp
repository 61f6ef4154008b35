/*
 * Scores how far one decoded picture is from another by its worst single channel and by its
 * structure. ComparePictures turns away pictures of different sizes, finds the largest error in
 * one pass over the raw pixels, then has PlanesOf split each picture into brightness and alpha for
 * MeanSsim to score separately. Nothing is kept between calls, so several threads can compare
 * pictures at once.
 */
#include "tools/webpictures/PictureDifference.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace webpictures {

namespace {

constexpr int kWindow = 8;
constexpr int kWindowStep = 4;
// The usual SSIM stabilisers for 8-bit values.
constexpr double kC1 = (0.01 * 255) * (0.01 * 255);
constexpr double kC2 = (0.03 * 255) * (0.03 * 255);

struct Planes {
    std::vector<double> light, alpha;
};

// Brightness of the premultiplied colour and the alpha, one value per pixel.
Planes PlanesOf(const engine::DecodedImage& image) {
    const std::size_t pixels = std::size_t(image.width) * std::size_t(image.height);
    Planes planes;
    planes.light.resize(pixels);
    planes.alpha.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        const double a = p[3] / 255.0;
        // The weights sum to 1, so brightness stays within 0..255, the range kC1 and kC2 are
        // scaled for: white at alpha 128 gives 128.
        planes.light[i] = a * (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
        planes.alpha[i] = p[3];
    }
    return planes;
}

double MeanSsim(const std::vector<double>& x, const std::vector<double>& y, int width, int height) {
    // A picture narrower or lower than 8 pixels shrinks the window to fit: 5 x 20 is scored in 5 x
    // 5 windows.
    const int side = std::min({kWindow, width, height});
    double sum = 0;
    int windows = 0;
    for (int top = 0; top + side <= height; top += kWindowStep) {
        for (int left = 0; left + side <= width; left += kWindowStep) {
            double mx = 0, my = 0;
            for (int r = top; r < top + side; ++r)
                for (int c = left; c < left + side; ++c) {
                    mx += x[std::size_t(r) * width + c];
                    my += y[std::size_t(r) * width + c];
                }
            const double n = double(side) * side;
            mx /= n;
            my /= n;
            double vx = 0, vy = 0, cov = 0;
            for (int r = top; r < top + side; ++r)
                for (int c = left; c < left + side; ++c) {
                    const double dx = x[std::size_t(r) * width + c] - mx;
                    const double dy = y[std::size_t(r) * width + c] - my;
                    vx += dx * dx;
                    vy += dy * dy;
                    cov += dx * dy;
                }
            vx /= n - 1;
            vy /= n - 1;
            cov /= n - 1;
            // Equal windows give exactly 1. In two flat windows the variances and covariance are
            // 0, so the kC2 terms cancel and only the means count.
            sum += ((2 * mx * my + kC1) * (2 * cov + kC2)) / ((mx * mx + my * my + kC1) * (vx + vy + kC2));
            ++windows;
        }
    }
    return windows ? sum / windows : 1.0;
}

}  // namespace

PictureDifference ComparePictures(const engine::DecodedImage& reference, const engine::DecodedImage& candidate) {
    PictureDifference d;
    // The loop below takes its pixel count from the reference alone, so equal buffer sizes keep it
    // inside the candidate's.
    if (reference.width != candidate.width || reference.height != candidate.height ||
        reference.rgba.size() != candidate.rgba.size()) {
        d.sameSize = false;
        d.largestError = 255;
        d.ssim = 0;
        return d;
    }
    const std::size_t pixels = reference.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* a = &reference.rgba[i * 4];
        const std::uint8_t* b = &candidate.rgba[i * 4];
        for (int c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain
            // division would give 100.
            const int shownA = (a[c] * a[3] + 127) / 255;
            const int shownB = (b[c] * b[3] + 127) / 255;
            d.largestError = std::max(d.largestError, std::abs(shownA - shownB));
        }
        // Black premultiplies to 0 at any alpha, so only this line sees a black pixel's alpha
        // change.
        d.largestError = std::max(d.largestError, std::abs(a[3] - b[3]));
    }
    const Planes x = PlanesOf(reference);
    const Planes y = PlanesOf(candidate);
    d.ssim = std::min(MeanSsim(x.light, y.light, reference.width, reference.height),
                      MeanSsim(x.alpha, y.alpha, reference.width, reference.height));
    return d;
}

}  // namespace webpictures
