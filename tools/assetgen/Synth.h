#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/OggVorbis.h"

// A small synthesiser for the game's sounds: mono sample buffers at 44.1 kHz.
namespace assetgen {

using Samples = std::vector<float>;

inline int SecondsToSamples(double s) { return static_cast<int>(s * kSampleRate + 0.5); }
double NoteHz(int midiNote);

enum class Wave { Sine, Triangle, Saw, Square };

struct Envelope {
    double attack = 0.005;  // seconds to full level
    double decay = 0.2;     // time constant of the fall after the attack, seconds
    double sustain = 0.0;   // level held until the release
    double release = 0.05;  // seconds from sustain to silence at the note's end
};

struct Note {
    double start;     // seconds
    double length;    // seconds until the release starts
    double hz;
    double amp;
    Wave wave = Wave::Sine;
    Envelope env{};
    double glideTo = 0;   // end frequency of a slide, 0 = none
    double vibrato = 0;   // depth in semitones at 5.5 Hz
};

// Adds a note; with `wrap` set the note's tail past the end continues at the start, so a loop
// made of such notes has no seam.
void AddNote(Samples& out, const Note& n, bool wrap = false);
// Adds a second voice an octave up and a detuned copy, for a fuller tone.
void AddRichNote(Samples& out, const Note& n, bool wrap = false);

// White noise through a sweeping one-pole low-pass (cutoff from `hzFrom` to `hzTo`) with an
// exponential fade of time constant `decay` after `attack` seconds.
void AddNoise(Samples& out, double start, double length, double amp, double hzFrom, double hzTo, double attack,
              double decay, std::uint64_t seed);

// Blends the last `seconds` of a longer buffer into its start and cuts it to `loopSamples`, so the
// end flows into the beginning.
void CrossfadeLoop(Samples& s, int loopSamples, double seconds);
// Scales to the given peak (below full scale leaves room for the encoder's overshoot).
void Normalize(Samples& s, double peak);
// Short fades at both ends of a one-shot effect so it starts and stops without a click.
void EdgeFades(Samples& s, double seconds);

}  // namespace assetgen
