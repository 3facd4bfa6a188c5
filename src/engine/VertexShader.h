// The vertex shader of all the engine's own programs.
#pragma once

namespace engine {

inline constexpr const char* kVertexShader = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

}  // namespace engine
