/*
 * Builds GL programs on first request and keeps each one with its uniform locations. A request
 * runs from program() through link(), which compiles the vertex stage and then the fragment stage;
 * a failed step comes back as 0 with the GL log in the error string, which ends up in lastError_.
 * Building and deleting both need a current context. After a lost context, forget() has to run
 * before the next request or the destructor, or stale names would be handed out or deleted.
 */
#include "engine/render/ShaderCache.h"

#include <vector>

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length, so 1 means an empty log just as 0 does.
    if (length <= 1) return "no log";
    std::vector<char> log(std::size_t(length), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is read before the delete.
        error = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return 0;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Slot bindings take effect only at the next link, so they must come before glLinkProgram.
    // Names a program lacks, such as a_color in the uniform one, are harmless.
    glBindAttribLocation(program, kAttribPosition, "a_position");
    glBindAttribLocation(program, kAttribTexCoord, "a_texCoord");
    glBindAttribLocation(program, kAttribColor, "a_color");
    glLinkProgram(program);
    // The program keeps the compiled stages alive; these names are no longer needed.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = infoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

ShaderCache::~ShaderCache() {
    for (ShaderProgram& p : programs_)
        if (p.program) glDeleteProgram(p.program);
}

const ShaderProgram* ShaderCache::program(ShaderKind kind) {
    ShaderProgram& p = programs_[kind == ShaderKind::TexturedColor ? 0 : 1];
    if (p.program) return &p;

    bool textured = kind == ShaderKind::TexturedColor;
    std::string error;
    GLuint program = textured ? link(kTexturedVertexShader, kTexturedFragmentShader, error)
                              : link(kUniformVertexShader, kUniformFragmentShader, error);
    if (!program) {
        // The slot's program stays 0, so the next request compiles again.
        lastError_ = std::string(textured ? "textured" : "primitive") + " shader: " + error;
        return nullptr;
    }
    p.program = program;
    p.mvp = glGetUniformLocation(program, "u_mvp");
    // GL silently ignores a uniform set at location -1.
    p.color = textured ? -1 : glGetUniformLocation(program, "u_color");
    return &p;
}

void ShaderCache::forget() {
    for (ShaderProgram& p : programs_) p = ShaderProgram{};
}

}  // namespace engine
