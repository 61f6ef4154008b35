#pragma once

#include <string>

#include <GLES2/gl2.h>

#include "engine/render/ShaderSource.h"

namespace engine {

// The two programs everything is drawn with: textured quads tinted by a vertex colour, and
// plain geometry in one uniform colour (the drawing primitives). Compiled on first use and
// forgotten when the GL context is lost.
enum class ShaderKind { TexturedColor, UniformColor };

struct ShaderProgram {
    GLuint program = 0;
    GLint mvp = -1;      // mat4, projection × model-view
    GLint color = -1;    // vec4, UniformColor only
};

class ShaderCache {
public:
    ShaderCache() = default;
    ShaderCache(const ShaderCache&) = delete;
    ShaderCache& operator=(const ShaderCache&) = delete;
    ~ShaderCache();  // deletes the programs; the context must still be current

    // The program, compiled if needed; null if compiling failed (see lastError()).
    const ShaderProgram* program(ShaderKind kind);

    // Lost context: the old names mean nothing any more, so they are dropped, not deleted.
    void forget();

    const std::string& lastError() const { return lastError_; }

private:
    ShaderProgram programs_[2];
    std::string lastError_;
};

}  // namespace engine
