/*
 * Reads shader sources, shares one program for each pair of file names, and puts off compiling
 * until a program is first used. `load` fetches only text; `use` builds on demand and so needs a
 * current OpenGL context. A failed build is remembered, so later calls to `use` give 0 without
 * compiling again.
 */
#include "engine/Program.h"

#include <GLES2/gl2.h>

#include <array>
#include <map>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Misses.h"

namespace engine {
namespace {

using FilePair = std::pair<std::string, std::string>;

// Raised before each use, so the first program gets 1 and no program has the id 0.
std::uint64_t s_lastId = 0;

std::map<FilePair, Ref<Program>>& loadedPrograms() {
    static std::map<FilePair, Ref<Program>> programs;
    return programs;
}

std::optional<std::string> readSource(std::string_view file) {
    if (const auto bytes = FileUtils::getInstance()->readResource(file)) return std::string(asText(*bytes));
    recordMiss(MissKind::kShader, file);
    return std::nullopt;
}

template <typename GetLog>
void logFailure(GLuint object, GetLog getLog) {
    // A longer log is cut to 1023 characters and the closing zero.
    std::array<char, 1024> message{};
    getLog(object, message.size(), nullptr, message.data());
    logError("a shader program does not build: ", message.data());
}

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A shader that fails is still attached and marked for deletion below, so that it is freed
    // along with the program.
    if (!compiled) logFailure(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It goes with the program.
    return compiled;
}

bool link(GLuint program) {
    // Locations take effect only at linking, so they must be bound before `glLinkProgram`.
    glBindAttribLocation(program, Program::kPosition, "a_position");
    glBindAttribLocation(program, Program::kColor, "a_color");
    glBindAttribLocation(program, Program::kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logFailure(program, glGetProgramInfoLog);
    return linked;
}

}  // namespace

Program* Program::load(std::string_view vertexFile, std::string_view fragmentFile) {
    // The lookup adds an empty entry for a new pair. If a file cannot be read the entry stays
    // empty, and the next call tries again.
    Ref<Program>& program = loadedPrograms()[FilePair(vertexFile, fragmentFile)];
    if (program) return program;
    // Both files are read before either result is tested, so two absent files are recorded as two
    // misses.
    const auto vertexSource = readSource(vertexFile);
    const auto fragmentSource = readSource(fragmentFile);
    if (vertexSource && fragmentSource) program = make<Program>(*vertexSource, *fragmentSource);
    return program;
}

void Program::clearCache() {
    loadedPrograms().clear();
}

Program::Program(std::string vertexSource, std::string fragmentSource)
    : m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource)), m_id(++s_lastId) {}

unsigned Program::use() {
    if (m_name.get() == 0 && !m_broken) build();
    glUseProgram(m_name.get());
    return m_name.get();
}

void Program::build() {
    m_name.reset(glCreateProgram(), glDeleteProgram);
    // Stops at the first failure: when the vertex shader does not compile, the fragment shader is
    // not tried and its errors are not logged.
    m_broken = !attachShader(m_name.get(), GL_VERTEX_SHADER, m_vertexSource) ||
               !attachShader(m_name.get(), GL_FRAGMENT_SHADER, m_fragmentSource) || !link(m_name.get());
    if (m_broken) m_name.reset();
}

}  // namespace engine
