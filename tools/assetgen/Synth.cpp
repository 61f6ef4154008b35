/*
 * Mixes sounds into a buffer supplied by the caller: voices and noise bursts are computed sample
 * by sample and added to what is there, so overlapping parts sum and may pass 1. AddNote does the
 * tonal work from a running phase, a waveform and an envelope. The whole-buffer steps belong after
 * the mixing, with Normalize last because it fixes the final level. No state is kept between
 * calls.
 */
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Paint.h"

namespace assetgen {

namespace {

double WaveValue(Wave w, double phase) {  // phase in cycles
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        // Soft-edged saw and square: a few harmonics only, so they never alias into hiss.
        case Wave::Saw: {
            double v = 0;
            for (int k = 1; k <= 6; ++k) v += std::sin(2 * kPi * k * p) / k;
            // The raw sum peaks near 1.62, so 0.6 brings it to about 0.97, close to the sine's
            // level.
            return v * 0.6;
        }
        case Wave::Square: {
            double v = 0;
            for (int k = 1; k <= 9; k += 2) v += std::sin(2 * kPi * k * p) / k;
            return v * 0.9;
        }
    }
    return 0;
}

double EnvelopeAt(const Envelope& e, double t, double length) {
    if (t < 0) return 0;
    double level;
    if (t < e.attack) {
        level = t / e.attack;
    } else {
        // The fall stops at `length`, so the release fades from the level reached there. With
        // sustain 0.65 and decay 1.5, that is about 0.78 when 1.5 s have passed since the attack.
        const double held = std::min(t, length) - e.attack;
        level = e.sustain + (1 - e.sustain) * std::exp(-held / std::max(e.decay, 1e-4));
    }
    if (t > length) {
        const double r = (t - length) / std::max(e.release, 1e-4);
        if (r >= 1) return 0;
        level *= 1 - r;
    }
    return level;
}
}  // namespace

double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void AddNote(Samples& out, const Note& n, bool wrap) {
    const int begin = SecondsToSamples(n.start);
    const int total = SecondsToSamples(n.length + n.env.release);
    const int size = static_cast<int>(out.size());
    double phase = 0;
    for (int i = 0; i < total; ++i) {
        int at = begin + i;
        // Wrapping needs a non-empty buffer, since a remainder by zero is undefined.
        if (wrap) at %= size;
        if (at < 0 || at >= size) continue;
        const double t = static_cast<double>(i) / kSampleRate;
        double hz = n.hz;
        if (n.glideTo > 0) hz = n.hz * std::pow(n.glideTo / n.hz, std::min(1.0, t / std::max(n.length, 1e-3)));
        if (n.vibrato > 0) hz *= std::pow(2.0, n.vibrato * std::sin(2 * kPi * 5.5 * t) / 12.0);
        // Summing the phase keeps the wave continuous while hz changes; hz * t would give the
        // wrong pitch during a slide or vibrato.
        phase += hz / kSampleRate;
        out[at] += static_cast<float>(n.amp * EnvelopeAt(n.env, t, n.length) * WaveValue(n.wave, phase));
    }
}

void AddRichNote(Samples& out, const Note& n, bool wrap) {
    AddNote(out, n, wrap);
    Note up = n;
    up.hz *= 2;
    up.amp *= 0.25;
    AddNote(out, up, wrap);
    Note detuned = n;
    // About 7 cents sharp: at 220 Hz the copy beats against the note 0.88 times a second.
    detuned.hz *= 1.004;
    detuned.amp *= 0.4;
    AddNote(out, detuned, wrap);
}

void AddNoise(Samples& out, double start, double length, double amp, double hzFrom, double hzTo, double attack,
              double decay, std::uint64_t seed) {
    Rng rng(seed);
    const int begin = SecondsToSamples(start);
    const int total = SecondsToSamples(length);
    double low = 0;
    for (int i = 0; i < total; ++i) {
        const int at = begin + i;
        if (at < 0 || at >= static_cast<int>(out.size())) break;
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = hzFrom * std::pow(hzTo / hzFrom, t / length);
        // Smoothing factor of the filter for this cutoff: 1000 Hz gives about 0.13. A lower cutoff
        // gives a smaller factor, hence duller and quieter noise.
        const double k = 1 - std::exp(-2 * kPi * hz / kSampleRate);
        low += k * (rng.Uniform(-1, 1) - low);
        const double env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        const double tail = std::min(1.0, (length - t) / 0.02);  // no cut at the end
        out[at] += static_cast<float>(amp * env * tail * low);
    }
}

void CrossfadeLoop(Samples& s, int loopSamples, double seconds) {
    const int fade = SecondsToSamples(seconds);
    for (int i = 0; i < fade && loopSamples + i < static_cast<int>(s.size()); ++i) {
        const double t = (i + 0.5) / fade;  // weight of the head, rising from 0 to 1
        // The squared weights add to 1, which keeps the loudness of unrelated noise steady. At i =
        // 0 nearly all comes from s[loopSamples], the sample that followed the loop's last one, so
        // the seam is continuous.
        const double head = std::sin(t * kPi / 2), tail = std::cos(t * kPi / 2);
        s[i] = static_cast<float>(s[i] * head + s[loopSamples + i] * tail);
    }
    s.resize(loopSamples);
}

void Normalize(Samples& s, double peak) {
    float most = 0;
    for (float v : s) most = std::max(most, std::fabs(v));
    // A silent buffer stays as it is, as there is no peak to divide by.
    if (most <= 0) return;
    const float k = static_cast<float>(peak / most);
    for (float& v : s) v *= k;
}

void EdgeFades(Samples& s, double seconds) {
    // Capped at half the buffer, so the two fades never overlap in a very short sound.
    const int n = std::min<int>(SecondsToSamples(seconds), static_cast<int>(s.size()) / 2);
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / n;
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

}  // namespace assetgen
