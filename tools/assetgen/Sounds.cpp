// Every sound of the game, synthesised. Music loops are built so the end flows into the start.
#include <cmath>
#include <functional>

#include "art/Sounds.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Synth.h"

namespace assetgen {
namespace {


// Peak level of every sound: below full scale with room for the encoder's ripple.
constexpr double kPeak = 0.8;

// The sample count is rounded to the nearest, so 0.09 s at 44.1 kHz gives 3969 zeros. The notes
// and noises are added into this buffer, so its length fixes the length of the sound.
Samples Silence(double seconds) { return Samples(SecondsToSamples(seconds), 0.0f); }

// With sustain 0 the note falls exponentially towards silence instead of holding a level. After
// three time constants about 5% is left, which is why Chime lets its fundamental run for decay *
// 3.
Envelope Bell(double decay) { return {0.002, decay, 0.0, 0.05}; }
Envelope Pad() { return {0.5, 1.5, 0.65, 0.9}; }
Envelope Brass() { return {0.03, 0.4, 0.7, 0.12}; }

// Builds a bell from three sines whose ratios, 1, 2.76 and 5.4, are not whole numbers, which the
// ear takes for struck metal. The upper two are quieter and die sooner: a decay of 0.28 s becomes
// 0.112 s and 0.056 s for them.
void Chime(Samples& s, double start, double hz, double amp, double decay) {
    AddNote(s, {start, decay * 3, hz, amp, Wave::Sine, Bell(decay)});
    AddNote(s, {start, decay * 2, hz * 2.76, amp * 0.18, Wave::Sine, Bell(decay * 0.4)});
    AddNote(s, {start, decay * 2, hz * 5.4, amp * 0.06, Wave::Sine, Bell(decay * 0.2)});
}

// Menu music: 8 bars at 80 beats a minute (24 s), A minor, pad, bass, arpeggio and bells. Every
// note wraps around the end, so the loop has no seam.
Samples MenuMusic() {
    constexpr double kBeat = 0.75;
    // The buffer holds exactly 8 bars of 4 beats, so a tail that wraps lands in time on the first
    // bar.
    Samples s = Silence(32 * kBeat);
    struct Chord {
        int root;
        bool minor;
    };
    // Roots are MIDI notes. The last chord, E major, leads back to the A minor of the first bar,
    // and the 68 in the last melody bar is its third, an octave up.
    constexpr Chord kChords[8] = {{57, true}, {53, false}, {60, false}, {55, false},
                                  {57, true}, {53, false}, {50, true},  {52, false}};
    constexpr int kMelody[8][4] = {{76, 72, 74, 76}, {77, 76, 72, 69}, {72, 74, 76, 79}, {79, 77, 74, 71},
                                   {76, 79, 81, 79}, {77, 76, 74, 72}, {74, 77, 76, 74}, {71, 68, 71, 76}};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord c = kChords[bar];
        const int third = c.minor ? 3 : 4;
        // Root, third and fifth: bar 0 has root 57 and a minor third, giving 57, 60, 64.
        const int tones[3] = {c.root, c.root + third, c.root + 7};
        const double t0 = bar * 4 * kBeat;
        // The release starts 0.2 s before the bar ends and lasts 0.9 s, so each chord fades 0.7 s
        // into the next one. In the last bar that tail passes 24 s and needs the wrap.
        for (int tone : tones) AddRichNote(s, {t0, 4 * kBeat - 0.2, NoteHz(tone), 0.07, Wave::Saw, Pad()}, true);
        for (int beat = 0; beat < 4; ++beat) {
            // The bass doubled an octave up, so it is heard on a phone's small speaker too.
            const Envelope pluck{0.01, 0.3, 0.3, 0.1};
            AddNote(s, {t0 + beat * kBeat, kBeat * 0.6, NoteHz(c.root - 24), 0.14, Wave::Triangle, pluck}, true);
            AddNote(s, {t0 + beat * kBeat, kBeat * 0.6, NoteHz(c.root - 12), 0.08, Wave::Triangle, pluck}, true);
        }
        for (int step = 0; step < 8; ++step) {
            // The arpeggio climbs the triad an octave above the pad, and its last two steps jump
            // one octave more. Bar 0 plays 69, 72, 76, 69, 72, 76, 81, 84.
            const int note = tones[step % 3] + 12 + (step >= 6 ? 12 : 0);
            AddNote(s, {t0 + step * kBeat / 2, 0.3, NoteHz(note), 0.06, Wave::Triangle, Bell(0.18)}, true);
        }
        for (int k = 0; k < 4; ++k) {
            AddNote(s, {t0 + k * kBeat, 0.6, NoteHz(kMelody[bar][k]), 0.1, Wave::Sine, Bell(0.45)}, true);
            // A faint third harmonic with a shorter decay brightens the attack of the melody note
            // and is gone before the note itself.
            AddNote(s, {t0 + k * kBeat, 0.4, NoteHz(kMelody[bar][k]) * 3, 0.015, Wave::Sine, Bell(0.2)}, true);
        }
    }
    return s;
}

// The shot's flight: a hum whose partials fit the loop exactly, over a crossfaded rush of noise.
// The hum sits where a phone's speaker still plays (from 220 Hz up), with a faint low root.
Samples FlightLoop() {
    // The hum has no crossfade, so this length must hold whole cycles of the partials and of the
    // wobble: 110 Hz * 3 s = 330 cycles. A length of 2.75 s would break the wobble at the seam.
    constexpr double kLoop = 3.0;
    const int loop = SecondsToSamples(kLoop);
    Samples hum(loop, 0.0f);
    const double partials[5][2] = {{110, 0.1}, {220, 0.3}, {330, 0.16}, {440, 0.12}, {660, 0.05}};  // whole cycles per loop
    for (int i = 0; i < loop; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double wobble = 0.75 + 0.25 * std::sin(2 * kPi * 2.0 * t);  // 6 cycles per loop
        double v = 0;
        for (const auto& p : partials) v += p[1] * std::sin(2 * kPi * p[0] * t);
        hum[i] = static_cast<float>(v * wobble);
    }
    // The noise has no period to fit, so it is made 0.5 s too long and CrossfadeLoop spends that
    // surplus on the blend. Its decay of 1000 s keeps the level practically constant, since a fade
    // would be heard as a jump at the restart.
    Samples rush = Silence(kLoop + 0.5);
    AddNoise(rush, 0, kLoop + 0.5, 0.9, 900, 1400, 0.001, 1000.0, 0xf1);
    CrossfadeLoop(rush, loop, 0.5);
    for (int i = 0; i < loop; ++i) hum[i] += rush[i];
    return hum;
}

// Two sines an octave apart give the click its pitch and 10 ms of noise gives it an edge. The
// longer sine releases at 0.02 s and is silent by 0.07 s, inside the buffer.
Samples Click() {
    Samples s = Silence(0.09);
    AddNote(s, {0, 0.01, 1800, 0.6, Wave::Sine, Bell(0.012)});
    AddNote(s, {0, 0.02, 900, 0.5, Wave::Sine, Bell(0.02)});
    AddNoise(s, 0, 0.01, 0.3, 6000, 3000, 0.0005, 0.003, 0xc1);
    return s;
}

// A deep thump for weight, with a mid-range pop and a bright whoosh that carry on a phone.
Samples Fire() {
    Samples s = Silence(0.55);
    // The last value is the frequency the note slides to. Falling two octaves, from 180 to 45 Hz,
    // turns a plain tone into a thump.
    AddNote(s, {0, 0.2, 180, 0.45, Wave::Sine, Bell(0.1), 45});
    AddNote(s, {0, 0.12, 520, 0.35, Wave::Triangle, Bell(0.06), 160});
    AddNote(s, {0, 0.15, 1200, 0.25, Wave::Saw, Bell(0.08), 300});
    AddNoise(s, 0, 0.5, 0.9, 6000, 600, 0.002, 0.12, 0xf2);
    AddNoise(s, 0.02, 0.35, 0.5, 2500, 1200, 0.03, 0.1, 0xf3);
    return s;
}

// A boom with harmonics a small speaker can play, a long rumble and a spray of crackles.
Samples Explosion() {
    Samples s = Silence(1.5);
    AddNoise(s, 0, 1.5, 1.0, 5000, 200, 0.003, 0.3, 0xe1);
    AddNoise(s, 0.04, 1.2, 0.5, 900, 120, 0.01, 0.5, 0xe2);
    AddNote(s, {0, 0.5, 70, 0.4, Wave::Sine, {0.004, 0.35, 0, 0.3}, 32});
    AddNote(s, {0, 0.35, 240, 0.3, Wave::Saw, {0.004, 0.15, 0, 0.2}, 70});
    // The seed is fixed, so the crackles fall at the same times with the same levels on each run.
    Rng rng(0xe3);
    for (int i = 0; i < 14; ++i) {
        // Multiplying two random draws crowds the crackles towards the start: they lie between
        // 0.03 and 0.63 s, but their mean is 0.18 s.
        const double at = 0.03 + rng.Uniform(0, 0.6) * rng.Uniform(0, 1);
        // Each crackle gets its own noise seed; with a shared one they would all repeat the same
        // burst.
        AddNoise(s, at, 0.04, rng.Uniform(0.25, 0.5), 8000, 3000, 0.0005, 0.006, 0xe30 + i);
    }
    return s;
}

// Two voices an octave apart slide down more than three octaves while the noise closes from 2500
// to 80 Hz, so the sound seems to sink away. The voices are silent at 1.25 s, just before the
// buffer ends.
Samples Swallowed() {
    Samples s = Silence(1.3);
    AddNote(s, {0, 1.0, 900, 0.45, Wave::Sine, {0.03, 0.6, 0.5, 0.25}, 45, 0.6});
    AddNote(s, {0, 1.0, 450, 0.25, Wave::Triangle, {0.03, 0.6, 0.5, 0.25}, 30});
    AddNoise(s, 0, 1.3, 0.6, 2500, 80, 0.08, 0.45, 0xb1);
    return s;
}

// Rock breaking: a dull knock, sharp cracks and a stony ring.
Samples PlanetCrack() {
    Samples s = Silence(0.7);
    AddNote(s, {0, 0.2, 95, 0.4, Wave::Sine, Bell(0.1), 55});
    AddNote(s, {0, 0.2, 310, 0.3, Wave::Triangle, Bell(0.08), 200});
    Rng rng(0x91);
    for (int i = 0; i < 12; ++i) {
        // A single draw spreads the cracks evenly over the first 0.3 s, unlike the front-loaded
        // crackles of Explosion.
        const double at = rng.Uniform(0, 0.3);
        AddNoise(s, at, 0.05, rng.Uniform(0.4, 0.8), 7000, 2500, 0.0005, 0.01, 0x900 + i);
    }
    AddNoise(s, 0, 0.6, 0.45, 2500, 400, 0.002, 0.15, 0x92);
    AddNote(s, {0.01, 0.3, 1870, 0.08, Wave::Sine, Bell(0.12)});
    AddNote(s, {0.01, 0.3, 2950, 0.05, Wave::Sine, Bell(0.09)});
    return s;
}

// Two harsh buzzes, pitched where a phone plays them loudly.
Samples PenaltyBuzz() {
    Samples s = Silence(0.62);
    for (int pulse = 0; pulse < 2; ++pulse) {
        const double t = pulse * 0.3;
        // The two voices lie 8 Hz apart and beat roughly eight times a second, which makes the
        // buzz rough. Each pulse is silent after 0.23 s, leaving a gap of 0.07 s before the
        // second. The 0 means no slide and is there to reach the vibrato depth.
        AddNote(s, {t, 0.2, 330, 0.3, Wave::Saw, {0.005, 1.0, 0.9, 0.03}, 0, 0.3});
        AddNote(s, {t, 0.2, 338, 0.25, Wave::Square, {0.005, 1.0, 0.9, 0.03}});
    }
    return s;
}

Samples MetalKnock() {
    Samples s = Silence(0.55);
    // Frequency, level and decay of each partial. The ratios are not whole and the high partials
    // die first, as in struck metal.
    const double partials[4][3] = {{520, 0.5, 0.18}, {1430, 0.35, 0.1}, {2680, 0.25, 0.06}, {3900, 0.15, 0.04}};
    for (const auto& p : partials) AddNote(s, {0, p[2] * 3, p[0], p[1], Wave::Sine, Bell(p[2])});
    AddNoise(s, 0, 0.02, 0.4, 8000, 4000, 0.0005, 0.004, 0x77);
    return s;
}

// A short jingle of bell notes (midi, start in beats) over a soft chord.
Samples Jingle(const std::vector<std::pair<int, double>>& notes, const std::vector<int>& chord, double beat,
               double seconds, Wave wave) {
    Samples s = Silence(seconds);
    for (const auto& [note, at] : notes) {
        AddNote(s, {at * beat, beat * 0.9, NoteHz(note), 0.3, wave, {0.005, 0.35, 0.25, 0.2}});
        AddNote(s, {at * beat, beat * 0.6, NoteHz(note + 12), 0.06, Wave::Sine, Bell(0.2)});
    }
    // The chord enters with the last note in the list, so the list must not be empty. Its length
    // leaves 0.6 s for a release of 0.5 s: with that note on beat 3 of 0.16 s and 1.8 s in all, it
    // starts at 0.48 s, holds 0.72 s and is silent at 1.7 s.
    const double chordAt = notes.back().second * beat;
    for (int n : chord) AddRichNote(s, {chordAt, seconds - chordAt - 0.6, NoteHz(n), 0.08, Wave::Saw, {0.02, 0.6, 0.4, 0.5}});
    return s;
}

// A value other than 0 or 1 gets the third tune, whose last note comes half a beat late.
Samples LevelTune(int which) {
    switch (which) {
        case 0: return Jingle({{72, 0}, {76, 1}, {79, 2}, {84, 3}}, {60, 64, 67}, 0.16, 1.8, Wave::Triangle);
        case 1: return Jingle({{74, 0}, {77, 1}, {81, 2}, {77, 3}, {86, 4}}, {62, 65, 69}, 0.14, 1.9, Wave::Triangle);
        default: return Jingle({{67, 0}, {71, 1}, {74, 2}, {79, 3}, {83, 4.5}}, {55, 59, 62}, 0.13, 1.9, Wave::Triangle);
    }
}

Samples LevelWon() {
    return Jingle({{72, 0}, {76, 1}, {79, 2}, {84, 3}, {88, 4}}, {60, 64, 67, 72}, 0.12, 1.8, Wave::Square);
}

// Four notes step down by semitones, played an octave below the listed numbers; the last is held
// three times as long with a deeper vibrato.
Samples LevelLost() {
    Samples s = Silence(2.0);
    const int notes[4] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const double len = i == 3 ? 0.9 : 0.3;
        AddRichNote(s, {i * 0.36, len, NoteHz(notes[i] - 12), 0.3, Wave::Saw, {0.02, 0.5, 0.6, 0.2}, 0,
                        i == 3 ? 0.35 : 0.1});
    }
    return s;
}

// Star chimes rise with the star: E6, G6, C7.
Samples StarChime(int star) {
    constexpr int kNotes[3] = {88, 91, 96};
    Samples s = Silence(1.0);
    // The star number indexes the table unchecked and must be 0 to 2. A quieter chime an octave up
    // follows 70 ms later.
    Chime(s, 0, NoteHz(kNotes[star]), 0.5, 0.28);
    Chime(s, 0.07, NoteHz(kNotes[star] + 12), 0.12, 0.12);
    return s;
}

Samples ScoreSparkle() {
    Samples s = Silence(0.9);
    const int notes[5] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) Chime(s, i * 0.055, NoteHz(notes[i]), 0.3, 0.12);
    return s;
}

Samples Fanfare() {
    Samples s = Silence(3.4);
    // MIDI note and length in seconds; the running sum t turns the lengths into start times.
    const std::pair<int, double> notes[] = {{72, 0.15}, {72, 0.15}, {72, 0.15}, {79, 0.6}, {76, 0.3}, {79, 1.2}};
    double t = 0;
    for (const auto& [note, len] : notes) {
        AddRichNote(s, {t, len * 0.9, NoteHz(note), 0.28, Wave::Saw, Brass(), 0, len > 0.5 ? 0.15 : 0});
        AddRichNote(s, {t, len * 0.9, NoteHz(note - 5), 0.12, Wave::Saw, Brass()});
        t += len;
    }
    // The last melody note starts at 0.45 + 0.6 + 0.3 = 1.35 s, so the chord comes in 0.2 s under
    // it. This is a fixed time and has to move by hand if the lengths above change.
    const double chordAt = 1.55;
    for (int n : {48, 55, 60, 64}) AddRichNote(s, {chordAt, 1.2, NoteHz(n), 0.1, Wave::Saw, Brass()});
    AddNoise(s, chordAt, 1.8, 0.25, 9000, 5000, 0.002, 0.5, 0xfa);
    for (int i = 0; i < 4; ++i) Chime(s, chordAt + 0.1 + i * 0.08, NoteHz(96 + i * 4), 0.1, 0.2);
    return s;
}

void WriteSound(const std::filesystem::path& dir, const char* name, Samples s, bool loop) {
    // A loop must not be faded, or a dip would be heard at each repeat. The fade precedes
    // Normalize so that the peak is measured on the final samples.
    if (!loop) EdgeFades(s, 0.003);
    // Because of this scaling, the amplitudes given to the notes count only relative to the others
    // in the same sound.
    Normalize(s, kPeak);
    WriteFileBytes(dir / name, EncodeOggVorbis(s, loop ? 0.4f : 0.5f));
}

// Nothing is synthesised here: the job captures the generator and runs it later, possibly on a
// worker thread. The name is captured as a bare pointer, so its text must outlive the job list.
void Add(JobList& jobs, const char* name, std::function<Samples()> make, bool loop = false) {
    jobs.push_back({name, [=](const Output& out) { WriteSound(out.dir, name, make(), loop); }});
}

}  // namespace

void AddSounds(JobList& jobs) {
    Add(jobs, art::kMusicMenu, MenuMusic, true);
    Add(jobs, art::kMusicFlight, FlightLoop, true);
    Add(jobs, art::kSoundButton, Click);
    Add(jobs, art::kSoundFire, Fire);
    Add(jobs, art::kSoundExplosion, Explosion);
    Add(jobs, art::kSoundSwallowed, Swallowed);
    Add(jobs, art::kSoundPlanetDamaged, PlanetCrack);
    Add(jobs, art::kSoundPenalty, PenaltyBuzz);
    Add(jobs, art::kSoundWeaponKnock, MetalKnock);
    // The index is captured by value because the job runs after this loop has ended.
    for (int i = 0; i < 3; ++i) Add(jobs, art::kSoundLevelTune[i], [i] { return LevelTune(i); });
    Add(jobs, art::kSoundLevelWon, LevelWon);
    Add(jobs, art::kSoundLevelLost, LevelLost);
    for (int i = 0; i < 3; ++i) Add(jobs, art::kSoundStar[i], [i] { return StarChime(i); });
    Add(jobs, art::kSoundScoreExtra, ScoreSparkle);
    Add(jobs, art::kSoundFanfare, Fanfare);
}

}  // namespace assetgen
