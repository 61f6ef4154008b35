// The bare program the game's start-up and memory are measured against: SDL with the same kind
// of window and GLES2 context as the game, the same sound device, and no game.
//
// In the game's order: it opens the window (960 x 540, or --window WxH) and its GLES2 context,
// opens SDL's sound device with the game's parameters and streams the music (--music FILE) through
// stb_vorbis in the device's callback, decodes the effects (--sound FILE ...) on a thread of their
// own into the device's format, reads, unscrambles and decodes the game's pictures (--picture
// FILE ..., one thread each) and uploads them, compiles the engine's textured program, and draws
// every picture each frame for a second and a half (or --frames N), each frame waited for as the
// game's window waits. Blank pictures of given sizes (WIDTHxHEIGHT ...) stand in for pictures the
// game holds without their files (the memory peer). --libraries FILE writes, at the end, every
// mapped library with its resident and private dirty kilobytes (from /proc/self/smaps).
//
// --paced keeps the frames at 60 a second as the game's frame loop does: after each frame it
// sleeps until the next one is due, and after a stall starts the schedule again from then.
// --screens N draws, instead of every picture, the first one N times over the whole window: a
// frame of a given area for the pacing figure, where drawing every picture held would be far more
// than the game draws in a frame.
//
//   bench_gl_floor [--frames N] [--paced] [--screens N] [--window WxH] [--music FILE] [--sound FILE ...] [--picture FILE ...]
//                  [--libraries FILE] [WIDTHxHEIGHT ...]
#include <SDL.h>
#include <GLES2/gl2.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_image.h>
#include <stb_vorbis.h>

#include <cctype>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "engine/render/ShaderSource.h"

namespace {

constexpr int kFrames = 90;
// As the game's sound engine opens the device (engine/sdl/SdlAudioEngine.cpp, SoundDecoding.h).
constexpr int kSampleRate = 44100, kChannels = 2, kBufferFrames = 1024;

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The engine's textured program, from its own shader text.
GLuint texturedProgram() {
    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, engine::kTexturedVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, engine::kTexturedFragmentShader));
    glBindAttribLocation(program, engine::kAttribPosition, "a_position");
    glBindAttribLocation(program, engine::kAttribTexCoord, "a_texCoord");
    glBindAttribLocation(program, engine::kAttribColor, "a_color");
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

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A whole Ogg Vorbis file decoded and converted to the device's format, as the game holds an
// effect.
bool decodeToDevice(const std::string& file, std::vector<Uint8>* sound) {
    const std::vector<unsigned char> bytes = readFile(file);
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &samples);
    if (frames <= 0) return false;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, Uint8(channels), rate, AUDIO_S16SYS, kChannels, kSampleRate) < 0) {
        std::free(samples);
        return false;
    }
    convert.len = frames * channels * int(sizeof(short));
    sound->resize(std::size_t(convert.len) * std::size_t(convert.len_mult));
    std::memcpy(sound->data(), samples, std::size_t(convert.len));
    std::free(samples);
    convert.buf = sound->data();
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return false;
    sound->resize(std::size_t(convert.needed ? convert.len_cvt : convert.len));
    return true;
}

// The music, streamed in the device's callback: decoded a piece at a time, mono made stereo.
struct Tune {
    std::vector<unsigned char> bytes;
    stb_vorbis* vorbis = nullptr;
    int channels = 1;
};

void streamTune(void* userdata, Uint8* stream, int length) {
    auto* tune = static_cast<Tune*>(userdata);
    auto* out = reinterpret_cast<short*>(stream);
    const int frames = length / int(kChannels * sizeof(short));
    int done = 0;
    short piece[kBufferFrames * 2];
    while (tune->vorbis && done < frames) {
        const int want = std::min(frames - done, kBufferFrames);
        const int got = stb_vorbis_get_samples_short_interleaved(tune->vorbis, tune->channels, piece,
                                                                want * tune->channels);
        if (got <= 0) {
            stb_vorbis_seek_start(tune->vorbis);  // the menu music loops
            continue;
        }
        for (int i = 0; i < got; ++i)
            for (int c = 0; c < kChannels; ++c) out[(done + i) * kChannels + c] = piece[i * tune->channels + c % tune->channels];
        done += got;
    }
    if (done < frames) SDL_memset(out + done * kChannels, 0, std::size_t(frames - done) * kChannels * sizeof(short));
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

// A game picture read, unscrambled and decoded to RGBA, as the game's texture cache does.
bool decodePicture(std::vector<unsigned char> bytes, Picture* picture) {
    UnscrambleImageDataWithKey(bytes.data(), int(bytes.size()), kImageKey);
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &picture->width, &picture->height,
                                            &channels, STBI_rgb_alpha);
    if (!pixels) return false;
    picture->rgba.assign(pixels, pixels + std::size_t(picture->width) * std::size_t(picture->height) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::string> sounds, pictureFiles;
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
        if (arg == "--picture" && i + 1 < argc) {
            pictureFiles.emplace_back(argv[++i]);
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench_gl_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The game opens its window first, then its sound.
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                          windowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
        std::fprintf(stderr, "bench_gl_floor: no GLES2 context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);

    const bool audio = !sounds.empty() || !music.empty();
    Tune tune;
    SDL_AudioDeviceID device = 0;
    std::vector<std::vector<Uint8>> decoded(sounds.size());
    bool soundsDecoded = true;
    std::thread soundDecoder;
    if (audio) {
        if (!music.empty()) {
            tune.bytes = readFile(music);
            tune.vorbis = stb_vorbis_open_memory(tune.bytes.data(), int(tune.bytes.size()), nullptr, nullptr);
            if (!tune.vorbis) {
                std::fprintf(stderr, "bench_gl_floor: %s: not an Ogg Vorbis file\n", music.c_str());
                return 1;
            }
            tune.channels = stb_vorbis_get_info(tune.vorbis).channels;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = kChannels;
        wanted.samples = kBufferFrames;
        wanted.callback = streamTune;
        wanted.userdata = &tune;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || (device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)) == 0) {
            std::fprintf(stderr, "bench_gl_floor: no sound: %s\n", SDL_GetError());
            return 1;
        }
        SDL_PauseAudioDevice(device, 0);
        soundDecoder = std::thread([&] {
            for (std::size_t i = 0; i < sounds.size(); ++i) soundsDecoded = decodeToDevice(sounds[i], &decoded[i]) && soundsDecoded;
        });
    }

    // The pictures: read here, decoded side by side.
    std::vector<Picture> pictures(pictureFiles.size());
    {
        std::vector<std::vector<unsigned char>> files;
        for (const std::string& file : pictureFiles) files.push_back(readFile(file));
        std::vector<char> ok(files.size(), 0);
        std::vector<std::thread> decoders;
        for (std::size_t i = 1; i < files.size(); ++i)
            decoders.emplace_back([&, i] { ok[i] = decodePicture(std::move(files[i]), &pictures[i]); });
        if (!files.empty()) ok[0] = decodePicture(std::move(files[0]), &pictures[0]);
        for (std::thread& decoder : decoders) decoder.join();
        for (std::size_t i = 0; i < ok.size(); ++i)
            if (!ok[i]) {
                std::fprintf(stderr, "bench_gl_floor: %s: not a picture of the game\n", pictureFiles[i].c_str());
                return 1;
            }
    }
    for (auto [width, height] : sizes) {
        Picture blank{width, height, std::vector<unsigned char>(std::size_t(width) * std::size_t(height) * 4, 0x80)};
        pictures.push_back(std::move(blank));
    }
    if (pictures.empty()) pictures.push_back({2, 2, std::vector<unsigned char>(16, 0x80)});

    std::vector<GLuint> textures(pictures.size());
    glGenTextures(GLsizei(textures.size()), textures.data());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pictures[i].width, pictures[i].height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pictures[i].rgba.data());
        // Given to GL, the pixels are let go, as the game lets a picture read from a file go.
        pictures[i].rgba = {};
        pictures[i].rgba.shrink_to_fit();
    }

    const GLuint program = texturedProgram();
    glUseProgram(program);
    const GLfloat identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUniformMatrix4fv(glGetUniformLocation(program, "u_mvp"), 1, GL_FALSE, identity);
    const GLfloat corners[] = {-1, -1, 0, 1, 1, -1, 1, 1, -1, 1, 0, 0, 1, 1, 1, 0};
    const GLubyte white[] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    glEnableVertexAttribArray(engine::kAttribPosition);
    glEnableVertexAttribArray(engine::kAttribTexCoord);
    glEnableVertexAttribArray(engine::kAttribColor);
    glVertexAttribPointer(engine::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), corners);
    glVertexAttribPointer(engine::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), corners + 2);
    glVertexAttribPointer(engine::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 4, white);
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

    if (soundDecoder.joinable()) soundDecoder.join();
    if (!soundsDecoded) {
        std::fprintf(stderr, "bench_gl_floor: a sound is not an Ogg Vorbis file for this device\n");
        return 1;
    }
    if (!libraries.empty()) writeLibraries(libraries);
    if (device) SDL_CloseAudioDevice(device);
    if (tune.vorbis) stb_vorbis_close(tune.vorbis);
    glDeleteProgram(program);
    glDeleteTextures(GLsizei(textures.size()), textures.data());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
