// A shader program for sprites and other textured nodes. The nodes that use it share it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GlName.h"
#include "engine/Ref.h"

namespace engine {

/// GLSL ES 1.00, with the attributes `a_position` (location 0, in world space), `a_color` (1) and `a_texCoord` (2),
/// and the uniforms `mat4 u_projection` and `sampler2D u_texture`. All colours are premultiplied.
/// It is compiled when first drawn; if that fails, the reason is logged and the standard program draws in its place.
class Program : public RefCounted {
public:
    enum Attribute { kPosition, kColor, kTexCoord };

    /// From two files of the search paths; the same pair gives the same program. Null, and a miss, without them.
    static Program* load(std::string_view vertexFile, std::string_view fragmentFile);
    /// Forgets what `load` has loaded.
    static void clearCache();

    Program(std::string vertexSource, std::string fragmentSource);

    /// Makes this the current OpenGL program and gives its name, or 0 when it does not compile.
    unsigned use();
    /// Different for every program that has been made.
    std::uint64_t getId() const { return m_id; }

private:
    void build();

    std::string m_vertexSource;
    std::string m_fragmentSource;
    GlName m_name;
    std::uint64_t m_id;
    bool m_broken = false;
};

}  // namespace engine
