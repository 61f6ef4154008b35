// Particle pictures. They are white: every emitter tints its particles with its own colours.
#include <cmath>

#include "art/ArtRegions.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Paint.h"

namespace assetgen {
namespace {

constexpr Rgb kWhite{1, 1, 1};

// The black hole's sparks are drawn only about 11 pixels wide and added onto the sky, so the
// picture is mostly a solid bright core: a soft glow alone would shrink to a faint dot.
void Fire(cairo_t* cr, double w, double h) {
    Glow(cr, w / 2, h / 2, w * 0.5, kWhite, 0.8);
    Glow(cr, w / 2, h / 2, w * 0.32, kWhite, 1.0);
    cairo_arc(cr, w / 2, h / 2, w * 0.17, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

void Ring(cairo_t* cr, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, w * 0.36, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, w * 0.12);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2, h / 2, w * 0.36, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
}

void Smoke(cairo_t* cr, double w, double h) {
    Rng rng(0x5a0c);
    for (int i = 0; i < 9; ++i) {
        const double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(0, w * 0.16);
        Glow(cr, w / 2 + d * std::cos(a), h / 2 + d * std::sin(a), w * rng.Uniform(0.2, 0.32), kWhite, 0.35);
    }
}

void SoftGlow(cairo_t* cr, double w, double h) { Glow(cr, w / 2, h / 2, w / 2, kWhite, 1.0); }

void Star(cairo_t* cr, double w, double h) {
    Glow(cr, w / 2, h / 2, w * 0.45, kWhite, 0.5);
    StarPath(cr, w / 2, h / 2 + w * 0.03, w * 0.42, w * 0.18, 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

void Sparkle(cairo_t* cr, double w, double h) {
    Glow(cr, w / 2, h / 2, w * 0.3, kWhite, 0.9);
    StarPath(cr, w / 2, h / 2, w * 0.48, w * 0.06, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

struct Particle {
    const art::Region* region;
    void (*draw)(cairo_t*, double, double);
};

const Particle kParticles[] = {{&art::kParticleFire, Fire},      {&art::kParticleRing, Ring},
                               {&art::kParticleSmoke, Smoke},    {&art::kParticleGlow, SoftGlow},
                               {&art::kParticleStar, Star},      {&art::kParticleSparkle, Sparkle}};

}  // namespace

void AddParticlePictures(JobList& jobs) {
    for (const Particle& p : kParticles)
        jobs.push_back({p.region->sheet->files[0], [&p](const Output& out) {
                            Canvas canvas(out, *p.region->sheet);
                            InRect(canvas.cr(), p.region->rect, [&](double w, double h) { p.draw(canvas.cr(), w, h); });
                            canvas.WriteScrambled(p.region->sheet->files[0]);
                        }});
}

}  // namespace assetgen
