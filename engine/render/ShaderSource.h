#pragma once

// The text of the two programs everything is drawn with, and the attribute slots they are linked
// with. The engine's shader cache compiles it; the benchmark's bare GL replay compiles the very
// same text, so the two draw with the same programs.

namespace engine {

// Fixed attribute slots, bound before linking so both programs agree on them.
inline constexpr unsigned kAttribPosition = 0;
inline constexpr unsigned kAttribTexCoord = 1;
inline constexpr unsigned kAttribColor = 2;

// Textured quads tinted by a vertex colour.
inline constexpr const char* kTexturedVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_mvp;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

inline constexpr const char* kTexturedFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Plain geometry in one uniform colour (the drawing primitives).
inline constexpr const char* kUniformVertexShader = R"(
attribute vec2 a_position;
uniform mat4 u_mvp;
void main() {
    gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
}
)";

inline constexpr const char* kUniformFragmentShader = R"(
precision mediump float;
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
}
)";

}  // namespace engine
