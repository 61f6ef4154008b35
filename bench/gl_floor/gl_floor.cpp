// The bare program the game's start-up and memory are measured against: SDL with the same kind
// of window and GLES2 context as the game, and no game. It uploads blank pictures of the sizes it
// is given (the pictures the game holds at its busiest), draws every one of them each frame for a
// second and a half (or --frames N), and exits. With --music and --sound it also opens SDL_mixer
// as the game's audio engine does and loads the same sounds.
//
// Built twice from this file: bench_gl_floor through SDL_mixer as the game does, and
// bench_gl_floor_without_mixer (GL_FLOOR_WITHOUT_MIXER), which opens SDL's own sound device with
// the same parameters and decodes the same Ogg Vorbis files itself into the device's format, as
// the mixer holds them, so that it maps none of the mixer's other decoders and what they pull in.
// --libraries FILE writes, at the end, every mapped library with its resident and private dirty
// kilobytes (from /proc/self/smaps).
//
// --window WxH opens the window at the game's frame size (960 x 540 unless told).
// --paced keeps the frames at 60 a second as the game's frame loop does: after each frame it
// sleeps until the next one is due, and after a stall starts the schedule again from then.
// --screens N draws, instead of every picture, the first one N times over the whole window: a
// frame of a given area for the pacing figure, where drawing every picture held would be far more
// than the game draws in a frame.
//
//   bench_gl_floor [--frames N] [--paced] [--screens N] [--window WxH] [--music FILE] [--sound FILE ...]
//                  [--libraries FILE] [WIDTHxHEIGHT ...]
#include <SDL.h>
#include <GLES2/gl2.h>
#ifdef GL_FLOOR_WITHOUT_MIXER
#include <stb_vorbis.h>
#else
#include <SDL_mixer.h>
#endif

#include <cctype>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 90;
// As the game's audio engine opens the mixer (engine/sdl/SdlAudioEngine.cpp).
constexpr int kSampleRate = 44100, kChannels = 2, kChunkBytes = 1024, kEffectChannels = 16;

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint texturedProgram() {
    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER,
                                    "attribute vec2 position; attribute vec2 uv; varying vec2 v;"
                                    "void main() { v = uv; gl_Position = vec4(position, 0.0, 1.0); }"));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER,
                                    "precision mediump float; varying vec2 v; uniform sampler2D picture;"
                                    "void main() { gl_FragColor = texture2D(picture, v); }"));
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "uv");
    glLinkProgram(program);
    return program;
}

// Resident and private dirty kilobytes of every mapped file under a lib directory.
void writeLibraries(const std::string& path) {
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, std::pair<long, long>> libraries;
    std::string line, current;
    while (std::getline(smaps, line)) {
        long kilobytes = 0;
        if (std::sscanf(line.c_str(), "Rss: %ld kB", &kilobytes) == 1) {
            if (!current.empty()) libraries[current].first += kilobytes;
        } else if (std::sscanf(line.c_str(), "Private_Dirty: %ld kB", &kilobytes) == 1) {
            if (!current.empty()) libraries[current].second += kilobytes;
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
            // A mapping's first line: address range, flags, offset, device, inode, path.
            const auto slash = line.find('/');
            current = slash != std::string::npos && line.find(".so", slash) != std::string::npos ? line.substr(slash)
                                                                                               : std::string();
        }
    }
    std::ofstream out(path);
    for (const auto& [library, kilobytes] : libraries)
        out << library << ' ' << kilobytes.first << ' ' << kilobytes.second << '\n';
}

#ifdef GL_FLOOR_WITHOUT_MIXER
// A whole Ogg Vorbis file decoded and converted to the device's format, as the mixer holds an
// effect.
struct DecodedSound {
    std::vector<Uint8> bytes;
};

bool decodeToDevice(const std::string& file, const SDL_AudioSpec& device, DecodedSound* sound) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &samples);
    if (frames <= 0) return false;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, Uint8(channels), rate, device.format, device.channels,
                          device.freq) < 0) {
        std::free(samples);
        return false;
    }
    convert.len = frames * channels * int(sizeof(short));
    sound->bytes.resize(std::size_t(convert.len) * std::size_t(convert.len_mult));
    std::memcpy(sound->bytes.data(), samples, std::size_t(convert.len));
    std::free(samples);
    convert.buf = sound->bytes.data();
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return false;
    sound->bytes.resize(std::size_t(convert.len_cvt));
    sound->bytes.shrink_to_fit();
    return true;
}

void silence(void*, Uint8* stream, int length) { SDL_memset(stream, 0, std::size_t(length)); }
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::string> sounds;
    std::string music, libraries;
    int frames = kFrames;
    bool paced = false;
    int screens = 0;  // 0: every picture once
    int windowWidth = 960, windowHeight = 540;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &windowWidth, &windowHeight) != 2 || windowWidth <= 0 ||
                windowHeight <= 0) {
                std::fprintf(stderr, "bench_gl_floor: not a window size: %s\n", argv[i]);
                return 1;
            }
            continue;
        }
        if (arg == "--screens" && i + 1 < argc) {
            screens = std::atoi(argv[++i]);
            continue;
        }
        if (arg == "--paced") {
            paced = true;
            continue;
        }
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
            continue;
        }
        if (arg == "--sound" && i + 1 < argc) {
            sounds.emplace_back(argv[++i]);
            continue;
        }
        if (arg == "--music" && i + 1 < argc) {
            music = argv[++i];
            continue;
        }
        if (arg == "--libraries" && i + 1 < argc) {
            libraries = argv[++i];
            continue;
        }
        int width = 0, height = 0;
        if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0 ||
            width > 8192 || height > 8192) {
            std::fprintf(stderr, "bench_gl_floor: not a picture size: %s\n", argv[i]);
            return 1;
        }
        sizes.emplace_back(width, height);
    }

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_gl_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The game opens its window first, then its sound.
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                          windowHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
        std::fprintf(stderr, "bench_gl_floor: no GLES2 context: %s\n", SDL_GetError());
        return 1;
    }

    const bool audio = !sounds.empty() || !music.empty();
#ifdef GL_FLOOR_WITHOUT_MIXER
    std::vector<DecodedSound> decoded;
    SDL_AudioDeviceID device = 0;
    stb_vorbis* tune = nullptr;
    if (audio) {
        SDL_AudioSpec wanted{}, got{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = kChannels;
        wanted.samples = kChunkBytes;
        wanted.callback = silence;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            (device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_ANY_CHANGE)) == 0) {
            std::fprintf(stderr, "bench_gl_floor: no sound: %s\n", SDL_GetError());
            return 1;
        }
        SDL_PauseAudioDevice(device, 0);
        // The music is streamed, as the mixer streams it: its decoder stays open.
        if (!music.empty() && !(tune = stb_vorbis_open_filename(music.c_str(), nullptr, nullptr))) {
            std::fprintf(stderr, "bench_gl_floor: %s: not an Ogg Vorbis file\n", music.c_str());
            return 1;
        }
        for (const std::string& sound : sounds) {
            decoded.emplace_back();
            if (!decodeToDevice(sound, got, &decoded.back())) {
                std::fprintf(stderr, "bench_gl_floor: %s: not an Ogg Vorbis file for this device\n", sound.c_str());
                return 1;
            }
        }
    }
#else
    std::vector<Mix_Chunk*> chunks;
    Mix_Music* tune = nullptr;
    if (audio) {
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (started) Mix_Init(MIX_INIT_OGG);
        if (!started || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) != 0) {
            std::fprintf(stderr, "bench_gl_floor: no sound: %s\n", SDL_GetError());
            return 1;
        }
        Mix_AllocateChannels(kEffectChannels);
        if (!music.empty()) {
            tune = Mix_LoadMUS(music.c_str());
            if (!tune || Mix_PlayMusic(tune, -1) != 0) {
                std::fprintf(stderr, "bench_gl_floor: %s: %s\n", music.c_str(), Mix_GetError());
                return 1;
            }
        }
        for (const std::string& sound : sounds) {
            Mix_Chunk* chunk = Mix_LoadWAV(sound.c_str());
            if (!chunk) {
                std::fprintf(stderr, "bench_gl_floor: %s: %s\n", sound.c_str(), Mix_GetError());
                return 1;
            }
            chunks.push_back(chunk);
        }
    }

#endif

    glUseProgram(texturedProgram());
    std::vector<GLuint> textures(sizes.empty() ? 1 : sizes.size());
    glGenTextures(GLsizei(textures.size()), textures.data());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        auto [width, height] = sizes.empty() ? std::pair{2, 2} : sizes[i];
        std::vector<unsigned char> blank(std::size_t(width) * std::size_t(height) * 4, 0x80);
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
    }

    const GLfloat corners[] = {-1, -1, 0, 1, 1, -1, 1, 1, -1, 1, 0, 0, 1, 1, 1, 0};
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), corners);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), corners + 2);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / 60));
    auto due = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        if (paced) {
            const auto now = std::chrono::steady_clock::now();
            due = now > due + 2 * interval ? now + interval : due + interval;
            std::this_thread::sleep_until(due);
        }
        glClear(GL_COLOR_BUFFER_BIT);
        if (screens > 0) {
            glBindTexture(GL_TEXTURE_2D, textures.front());
            for (int screen = 0; screen < screens; ++screen) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        } else {
            for (GLuint texture : textures) {
                glBindTexture(GL_TEXTURE_2D, texture);
                glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            }
        }
        glFinish();
        SDL_GL_SwapWindow(window);
    }

    if (!libraries.empty()) writeLibraries(libraries);
#ifdef GL_FLOOR_WITHOUT_MIXER
    if (device) SDL_CloseAudioDevice(device);
    if (tune) stb_vorbis_close(tune);
#else
    if (audio) {
        Mix_HaltMusic();
        if (tune) Mix_FreeMusic(tune);
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
#endif
    glDeleteTextures(GLsizei(textures.size()), textures.data());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
