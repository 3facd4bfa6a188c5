// A window in which only a 64x64 square changes, drawn with SDL and OpenGL ES 2 alone: at each frame it clears the
// square under a scissor, draws the other of two pictures there, and swaps, at the main loop's pace. Once the time is
// up it prints the CPU time that all of its threads spent on those frames, the wall time they took and how many were
// shown, as three numbers on one line; the window's opening and first frame are not counted. Usage:
// landlord-bare-floor [SECONDS]
#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSide = 64;
constexpr int kFramesPerSecond = 30;
constexpr int kChannelBits = 8;
constexpr double kDefaultSeconds = 4;

constexpr const char* kVertexShader = R"(
    attribute vec2 a_position;
    varying vec2 v_texCoord;
    void main() {
        v_texCoord = a_position * 0.5 + 0.5;
        gl_Position = vec4(a_position, 0.0, 1.0);
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform highp sampler2D u_texture;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& value) {
        return static_cast<double>(value.tv_sec) + static_cast<double>(value.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A picture the size of the square, of one colour.
GLuint picture(std::uint32_t rgba) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSide) * kSide, rgba);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

int fail(const char* what) {
    std::fprintf(stderr, "landlord-bare-floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : kDefaultSeconds;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("no video");
    // The same kind of context and frame buffer as the game's window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
    SDL_Window* window = SDL_CreateWindow("bare floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return fail("no window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return fail("no context");
    SDL_GL_SetSwapInterval(0);

    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glBindAttribLocation(program, 0, "a_position");
    glLinkProgram(program);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    const std::array<GLuint, 2> pictures{picture(0xFF00FF00), picture(0xFFFF0000)};
    // The square in the middle of the window, as two triangles.
    const float right = static_cast<float>(kSide) / kWidth;
    const float top = static_cast<float>(kSide) / kHeight;
    const std::array<float, 12> square{-right, -top, right, -top, -right, top, right, -top, right, top, -right, top};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, square.data());

    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    // The first frame fills the window and shows the square; it is not counted.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, pictures[1]);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(square.size() / 2));
    SDL_GL_SwapWindow(window);
    glFinish();

    glEnable(GL_SCISSOR_TEST);
    glScissor((width - kSide) / 2, (height - kSide) / 2, kSide, kSide);
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / kFramesPerSecond);
    const double cpuStart = processCpuSeconds();
    const Clock::time_point start = Clock::now();
    Clock::time_point next = start;
    long frames = 0;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindTexture(GL_TEXTURE_2D, pictures[frames % 2]);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(square.size() / 2));
        SDL_GL_SwapWindow(window);
        glFinish();
        ++frames;
        next = std::max(next + kFrame, Clock::now());
        std::this_thread::sleep_until(next);
    }
    const double cpu = processCpuSeconds() - cpuStart;
    const std::chrono::duration<double> wall = Clock::now() - start;
    std::printf("%.6f %.6f %ld\n", cpu, wall.count(), frames);

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
