// The memory floor of the software GL driver, for the memory figures: a bare SDL program with the
// same kind of window and GLES2 context as `morva --headless`, and no game. It uploads blank
// pictures of the sizes it is given (the pictures the game holds at its busiest), draws every one
// of them each frame for a second and a half, and exits. Measured with /usr/bin/time -v beside
// the game, the difference is what the game itself costs.
//
//   bench_gl_floor [WIDTHxHEIGHT ...]
#include <SDL.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 90;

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

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<int, int>> sizes;
    for (int i = 1; i < argc; ++i) {
        int width = 0, height = 0;
        if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0 ||
            width > 4096 || height > 4096) {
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
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 540,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
        std::fprintf(stderr, "bench_gl_floor: no GLES2 context: %s\n", SDL_GetError());
        return 1;
    }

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
    for (int frame = 0; frame < kFrames; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (GLuint texture : textures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        glFinish();
        SDL_GL_SwapWindow(window);
    }

    glDeleteTextures(GLsizei(textures.size()), textures.data());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
