#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <utility>

#include "engine/Batcher.h"
#include "engine/FramePlan.h"
#include "engine/GlyphAtlas.h"
#include "engine/Program.h"
#include "engine/Texture.h"
#include "engine/VertexShader.h"

namespace engine {
namespace {

// High precision throughout: a large sheet needs it, and software OpenGL is slower at half precision.
constexpr const char* kTexturedShader = R"(
    precision highp float;
    uniform highp sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); })";

constexpr const char* kPlainShader = R"(
    precision highp float;
    varying vec4 v_color;
    void main() { gl_FragColor = v_color; })";

constexpr const char* kAlphaTestShader = R"(
    precision highp float;
    uniform highp sampler2D u_texture;
    uniform float u_alphaThreshold;
    varying vec2 v_texCoord;
    void main() {
        if (texture2D(u_texture, v_texCoord).a <= u_alphaThreshold) discard;
        gl_FragColor = vec4(1.0);
    })";

// Puts back pixels that were taken from the window, as they were.
constexpr const char* kCopyShader = R"(
    precision highp float;
    uniform highp sampler2D u_texture;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

constexpr GLuint kAllStencilBits = 0xFF;

/// OpenGL keeps at most one error of each kind.
constexpr int kMostEarlierErrors = 8;

using plan::Box;
using plan::Piece;

/// What is being drawn to: the window or a texture.
struct Target {
    GLuint framebuffer = 0;
    Rect viewport;
    Size world;
    std::optional<Rect> clip;
    int maskDepth = 0;
    bool stencilIsClear = false;
    /// When not empty, only these pixels are drawn: the rest already shows the right picture.
    std::vector<Box> damage;
    /// It takes a frame's pieces, or some of them, rather than what is drawn into a texture.
    bool takesPieces = false;

    Rect visibleArea() const { return clip.value_or(Rect({}, world)); }

    Rect toPixels(const Rect& area) const {
        const Transform map =
            Transform::translation(viewport.origin) *
            Transform::scaling(viewport.size.width / world.width, viewport.size.height / world.height);
        return map.apply(area);
    }

    std::array<float, 16> projection() const {
        return {2 / world.width, 0, 0, 0, 0, 2 / world.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    }
};

struct PixelBox {
    explicit PixelBox(const Rect& rect)
        : x(static_cast<GLint>(std::lround(rect.minX()))),
          y(static_cast<GLint>(std::lround(rect.minY()))),
          width(static_cast<GLsizei>(std::lround(rect.maxX()) - x)),
          height(static_cast<GLsizei>(std::lround(rect.maxY()) - y)) {}

    plan::Box box() const { return {x, y, x + width, y + height}; }

    GLint x;
    GLint y;
    GLsizei width;
    GLsizei height;
};

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setColorWrites(bool enabled) {
    glColorMask(enabled, enabled, enabled, enabled);
}

void clearColor(Color4 color) {
    const Color4 stored = color.premultiplied();
    glClearColor(stored.r / 255.0F, stored.g / 255.0F, stored.b / 255.0F, stored.a / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool changesNothing(BlendFunc blend, Color4 tint) {
    return tint.a == 0 &&
           (blend.destination == BlendFactor::kOne || blend.destination == BlendFactor::kOneMinusSrcAlpha);
}

/// Whether an opaque frame is still opaque after drawing with this.
bool keepsOpaque(const Material& material) {
    if (material.blend == blend::kReplace) return material.texture && material.texture->isOpaque();
    return material.blend == blend::kNormal || material.blend.destination == BlendFactor::kOne;
}

/// Of one piece of what a frame draws.
class Fingerprint {
public:
    void add(std::span<const std::byte> bytes) {
        std::size_t offset = 0;
        for (; offset + sizeof(std::uint64_t) <= bytes.size(); offset += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + offset, sizeof word);
            mix(word);
        }
        std::uint64_t rest = 0;
        if (offset < bytes.size()) std::memcpy(&rest, bytes.data() + offset, bytes.size() - offset);
        mix(rest ^ bytes.size());
    }

    template <typename Value>
    void add(const Value& value) {
        add(std::as_bytes(std::span(&value, 1)));
    }

    std::uint64_t value() const { return m_value; }

private:
    void mix(std::uint64_t word) {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
        constexpr int kShift = 29;
        word *= kMultiplier;
        word ^= word >> kShift;
        m_value = (m_value ^ word) * kMultiplier;
        m_value ^= m_value >> kShift;
    }

    std::uint64_t m_value = 0;
};

/// How much of a quad's pixels a part of it must leave out to be drawn on its own, under a scissor of its own.
constexpr double kMostSharedAlone = 0.75;
constexpr std::int64_t kLeastPixelsSavedAlone = 2048;

/// Where in the world a quad drawn with `texture`, as two triangles that `appendTriangles` made, can change a pixel:
/// only where what it samples of the texture is not wholly clear, since a clear texel drawn so that a clear source
/// changes nothing leaves the pixel as it was, to the bit. Linear sampling reads texels up to one away, so the painted
/// texels are taken one further all round. Empty when it changes none; nothing when that is not known, or when that
/// is all of it.
std::optional<Rect> paintedPart(std::span<const Vertex> triangles, const Texture& texture) {
    const Size size = texture.getSize();
    const auto texel = [&](const Vertex& vertex) {
        return Vec2(vertex.texCoord.x * size.width, vertex.texCoord.y * size.height);
    };
    const Vertex& corner = triangles[0];
    const Vertex& right = triangles[1];
    const Vertex& up = triangles[2];
    const Vertex& opposite = triangles[5];
    const Vec2 origin = texel(corner);
    const Vec2 across = texel(right) - origin;
    const Vec2 along = texel(up) - origin;
    // Only a parallelogram of positions that shows a parallelogram of the texture maps one onto the other.
    const auto near = [](Vec2 one, Vec2 other, float scale) {
        constexpr float kTolerance = 1e-3F;
        return std::abs(one.x - other.x) <= kTolerance * scale && std::abs(one.y - other.y) <= kTolerance * scale;
    };
    const float spread = std::abs(across.x) + std::abs(across.y) + std::abs(along.x) + std::abs(along.y);
    const Vec2 reach = right.position - corner.position;
    const Vec2 rise = up.position - corner.position;
    const float extent = std::abs(reach.x) + std::abs(reach.y) + std::abs(rise.x) + std::abs(rise.y);
    if (!near(texel(opposite), origin + across + along, spread) ||
        !near(opposite.position, corner.position + reach + rise, extent)) {
        return std::nullopt;
    }
    const float determinant = across.x * along.y - across.y * along.x;
    if (std::abs(determinant) < 1) return std::nullopt;
    const Rect sampled = Rect::between({std::min({origin.x, texel(right).x, texel(up).x, texel(opposite).x}),
                                        std::min({origin.y, texel(right).y, texel(up).y, texel(opposite).y})},
                                       {std::max({origin.x, texel(right).x, texel(up).x, texel(opposite).x}),
                                        std::max({origin.y, texel(right).y, texel(up).y, texel(opposite).y})});
    // Beyond its edges a texture repeats its outermost texels, which the map of what is painted does not tell.
    constexpr float kEdgeTolerance = 1e-3F;
    if (sampled.minX() < -kEdgeTolerance || sampled.minY() < -kEdgeTolerance ||
        sampled.maxX() > size.width + kEdgeTolerance || sampled.maxY() > size.height + kEdgeTolerance) {
        return std::nullopt;
    }
    const auto widened = [](const Rect& area) {
        return Rect::between({area.minX() - 1, area.minY() - 1}, {area.maxX() + 1, area.maxY() + 1});
    };
    const std::optional<Rect> painted = texture.paintedWithin(widened(sampled));
    if (!painted) return std::nullopt;
    if (painted->isEmpty()) return Rect();
    const Rect drawn = widened(*painted).intersection(sampled);
    if (drawn.isEmpty()) return Rect();
    if (drawn == sampled) return std::nullopt;
    // Each corner of that part of the texture, where the quad shows it.
    Vec2 low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    for (const Vec2 at : {drawn.origin, Vec2(drawn.maxX(), drawn.minY()), Vec2(drawn.minX(), drawn.maxY()),
                          Vec2(drawn.maxX(), drawn.maxY())}) {
        const Vec2 offset = at - origin;
        const float first = (offset.x * along.y - offset.y * along.x) / determinant;
        const float second = (across.x * offset.y - across.y * offset.x) / determinant;
        const Vec2 position = corner.position + reach * first + rise * second;
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    return Rect::between(low, high);
}

Rect boundsOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::between(low, high);
}

}  // namespace

struct Renderer::State {
    /// Brings OpenGL in line with `target`.
    void applyTarget() const {
        if (recording) return;
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        const PixelBox viewport(target.viewport);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        const PixelBox clip(target.toPixels(target.visibleArea()));
        glScissor(clip.x, clip.y, clip.width, clip.height);
        setEnabled(GL_SCISSOR_TEST, target.clip.has_value() || !target.damage.empty());
        setEnabled(GL_STENCIL_TEST, target.maskDepth > 0);
        glStencilFunc(GL_EQUAL, target.maskDepth, kAllStencilBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    /// Runs `draw` once for each part of the damage inside the clip and `within`, with the scissor around it, or
    /// once for all, under a scissor around `within` if `scissored`. `draw` is given the part, or nothing.
    template <typename Draw>
    void inEachDamagedPart(const Draw& draw, const std::optional<Box>& within = {}, bool scissored = false) const {
        Box clip = PixelBox(target.toPixels(target.visibleArea())).box();
        if (target.damage.empty() && scissored && within) {
            const Box part = clip.intersection(*within);
            if (part.isEmpty()) return;
            glEnable(GL_SCISSOR_TEST);
            glScissor(part.left, part.bottom, part.width(), part.height());
            draw(std::optional(part));
            setEnabled(GL_SCISSOR_TEST, target.clip.has_value());
            glScissor(clip.left, clip.bottom, clip.width(), clip.height());
            return;
        }
        if (target.damage.empty()) return draw(within);
        if (within) clip = clip.intersection(*within);
        for (const Box& damaged : target.damage) {
            const Box part = damaged.intersection(clip);
            if (part.isEmpty()) continue;
            glScissor(part.left, part.bottom, part.width(), part.height());
            draw(std::optional(part));
        }
    }

    /// Few frames have a mask, so the stencil buffer is only cleared when one comes.
    void clearStencilOnce() {
        if (recording) return;
        if (std::exchange(target.stencilIsClear, true)) return;
        // A frame by parts reads the stencil only where it draws, whatever clip it is in now.
        if (target.damage.empty()) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        for (const Box& damaged : target.damage) {
            glScissor(damaged.left, damaged.bottom, damaged.width(), damaged.height());
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        applyTarget();
    }

    GLuint useProgramFor(const Material& material) {
        if (!material.texture) return plain.use();
        if (maskThreshold) {
            if (*maskThreshold >= 1) return plain.use();
            const GLuint program = alphaTest.use();
            glUniform1f(glGetUniformLocation(program, "u_alphaThreshold"), *maskThreshold);
            return program;
        }
        const GLuint custom = material.program ? material.program->use() : 0;
        return custom != 0 ? custom : textured.use();
    }

    /// Whether blending the batch in the usual way would give what it draws alone, to the bit: an opaque picture at
    /// full opacity hides what is under it, and the software driver then need not read that.
    bool coversWhatIsUnder(const Batcher::Batch& batch) const {
        const Material& material = batch.material;
        return material.blend == blend::kNormal && material.texture && material.texture->isOpaque() &&
               !material.program && !maskThreshold &&
               std::ranges::all_of(batch.vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    }

    void draw(const Batcher::Batch& batch) {
        const Material& material = batch.material;
        const GLuint program = useProgramFor(material);
        glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, target.projection().data());
        if (material.texture) material.texture->bind();
        setEnabled(GL_BLEND, material.blend != blend::kReplace && !coversWhatIsUnder(batch));
        glBlendFunc(static_cast<GLenum>(material.blend.source), static_cast<GLenum>(material.blend.destination));

        const Vertex& first = batch.vertices.front();
        glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        const bool leavesAlpha = target.framebuffer == 0 && !keepsOpaque(material);
        const Box pixels = pixelsOf(batch.bounds);
        // Only the damaged parts that the batch reaches are drawn, and only there can its alpha have dropped.
        inEachDamagedPart(
            [&](const std::optional<Box>& part) {
                glDrawArrays(GL_TRIANGLES, 0, count);
                if (leavesAlpha) {
                    const Box reached = part.value_or(pixels);
                    translucent = translucent ? translucent->united(reached) : reached;
                }
            },
            pixels, batch.alone);
        ++stats.drawCalls;
        stats.triangles += count / 3;
    }

    void flush() {
        for (const Batcher::Batch& batch : batcher.getBatches()) draw(batch);
        batcher.clear();
    }

    /// Counts the stencil up or down where the mask draws inside the masks around it.
    void drawMask(const std::function<void()>& mask, float alphaThreshold, GLenum operation) {
        recordStateChange(static_cast<int>(operation), {});
        if (!recording) {
            glEnable(GL_STENCIL_TEST);
            glStencilOp(GL_KEEP, GL_KEEP, operation);
            setColorWrites(false);
        }
        maskThreshold = alphaThreshold;
        mask();
        flush();
        maskThreshold.reset();
        if (!recording) setColorWrites(true);
        target.maskDepth += operation == GL_INCR ? 1 : -1;
        applyTarget();
    }

    bool skips(const Material& material, Color4 tint) const {
        return !maskThreshold && changesNothing(material.blend, tint);
    }

    /// Fills `placed` with the vertices as they go to OpenGL.
    void place(std::span<const Vertex> vertices, const Transform& transform, Color4 tint) {
        const Color4 factor = tint.premultiplied();
        const bool tinted = factor != Color4();
        placed.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : placed) {
            vertex.position = transform.apply(vertex.position);
            if (tinted) vertex.color = vertex.color * factor;
        }
    }

    /// Whether a clear texel of the material, drawn in the usual way, leaves the pixel under it as it was.
    bool leavesClearOut(const Material& material) const {
        return material.texture && !material.program && !maskThreshold &&
               (material.blend.destination == BlendFactor::kOne ||
                material.blend.destination == BlendFactor::kOneMinusSrcAlpha);
    }

    /// Sends what `place` made. Each `piece` vertices, if given, are written down as a piece of their own, so that
    /// one of many quads drawn at once, such as a particle, changes only its own pixels. Of `quads`, each six
    /// vertices are a quad, which counts only where it can change a pixel.
    void submit(const Material& material, std::size_t piece = 0, bool quads = false) {
        if (placed.empty()) return;
        const Rect area = boundsOf(placed);
        if (!area.intersects(target.visibleArea())) return;
        const bool leftOut = leavesOutNextPiece();
        // Where each quad can change a pixel, where some quad cannot everywhere.
        constexpr std::size_t kQuad = 6;
        painted.clear();
        if (quads && leavesClearOut(material)) {
            bool some = false;
            for (std::size_t first = 0; first + kQuad <= placed.size(); first += kQuad) {
                painted.push_back(paintedPart(std::span(placed).subspan(first, kQuad), *material.texture));
                some = some || painted.back().has_value();
            }
            if (!some) painted.clear();
        }
        const auto drawnOf = [&](std::size_t first, std::size_t count) {
            const std::span<const Vertex> vertices = std::span(placed).subspan(first, count);
            if (painted.empty()) return boundsOf(vertices);
            std::optional<Rect> drawn;
            for (std::size_t quad = first / kQuad; quad < (first + count) / kQuad; ++quad) {
                const Rect part = painted[quad].value_or(boundsOf(vertices.subspan(quad * kQuad - first, kQuad)));
                if (!part.isEmpty()) drawn = drawn ? drawn->united(part) : part;
            }
            return drawn.value_or(Rect());
        };
        const Rect drawn = drawnOf(0, placed.size());
        const Box pixels = drawn.isEmpty() ? Box() : pixelsOf(drawn);
        if (recordingPieces()) {
            Fingerprint drawing;
            drawing.add(material.texture ? material.texture->getContentId() : 0);
            drawing.add(material.program ? material.program->getId() : 0);
            drawing.add(material.blend);
            drawing.add(maskThreshold.value_or(-1));
            drawing.add(target.maskDepth);
            drawing.add(target.visibleArea());
            std::vector<Piece::Part> parts;
            if (piece != 0 && piece < placed.size()) {
                // Each part's fingerprint tells its material too, so that a new texture changes every part.
                const Fingerprint material = drawing;
                const std::span<const Vertex> all(placed);
                for (std::size_t first = 0; first < all.size(); first += piece) {
                    const std::size_t count = std::min(piece, all.size() - first);
                    const std::span<const Vertex> vertices = all.subspan(first, count);
                    const Rect partArea = drawnOf(first, count);
                    Fingerprint part = material;
                    part.add(std::as_bytes(vertices));
                    // A quad out of sight keeps its place, so that the others are still told apart by their order.
                    parts.push_back(
                        {part.value(), partArea.intersects(target.visibleArea()) ? pixelsOf(partArea) : Box()});
                    drawing.add(part.value());
                }
            } else {
                drawing.add(std::as_bytes(std::span(placed)));
            }
            frame.pieces.push_back({.fingerprint = drawing.value(),
                                    .pixels = pixels,
                                    .parts = std::move(parts),
                                    .masked = maskThreshold.has_value() || target.maskDepth > 0,
                                    .reach = pixels});
        }
        if (recording || leftOut || !touchesDamage(pixels)) return;
        if (painted.empty()) return batcher.add(material, placed, area);
        for (std::size_t quad = 0; quad < painted.size(); ++quad) {
            const std::span<const Vertex> vertices = std::span(placed).subspan(quad * kQuad, kQuad);
            const Rect whole = boundsOf(vertices);
            const Rect part = painted[quad].value_or(whole);
            if (part.isEmpty() || !part.intersects(target.visibleArea())) continue;
            const Box partPixels = pixelsOf(part);
            if (!touchesDamage(partPixels)) continue;
            // A quad that can change few of its pixels is drawn alone, under a scissor around those.
            const std::int64_t wholePixels = pixelsOf(whole).area();
            const bool alone = static_cast<double>(partPixels.area()) <= kMostSharedAlone * wholePixels &&
                               wholePixels - partPixels.area() >= kLeastPixelsSavedAlone;
            batcher.add(material, vertices, part, alone);
        }
    }

    /// The pixels of the window that something drawn in that area of the world may touch.
    Box pixelsOf(const Rect& area) const {
        return Box::around(target.toPixels(area.intersection(target.visibleArea())));
    }

    bool touchesDamage(const Box& pixels) const {
        return target.damage.empty() ||
               std::ranges::any_of(target.damage, [&](const Box& damaged) { return damaged.intersects(pixels); });
    }

    /// A piece that draws nothing itself, yet changes how what follows is drawn inside that area.
    void recordStateChange(int kind, const Rect& area) {
        leavesOutNextPiece();
        if (!recordingPieces()) return;
        Fingerprint piece;
        piece.add(kind);
        piece.add(area);
        frame.pieces.push_back(
            {.fingerprint = piece.value(), .pixels = area.isEmpty() ? Box() : pixelsOf(area), .drawsNothing = true});
    }

    /// Counts a piece of the frame, and tells whether it is not to be drawn now.
    bool leavesOutNextPiece() {
        if (!target.takesPieces) return false;
        const std::size_t piece = nextPiece++;
        return piece < leftOut.size() && leftOut[piece];
    }

    /// The pieces are written down while a frame of the window is recorded or drawn whole: not while only its
    /// changed parts are drawn, nor while drawing into a texture.
    bool recordingPieces() const { return target.framebuffer == 0 && target.damage.empty() && !piecesKnown; }

    /// Starts a frame of the window, which is only recorded unless `drawing`, and drawn where `damage` says if that
    /// is not empty.
    void startFrame(const Rect& viewport, Size world, bool drawing, std::vector<Box> damage = {}) {
        target = {.viewport = viewport, .world = world, .damage = std::move(damage), .takesPieces = true};
        nextPiece = 0;
        recording = !drawing;
        if (target.damage.empty()) frame = {.viewport = viewport, .world = world};
    }

    /// The window's pixels that the canvas keeps.
    Box canvasBox() const { return PixelBox(target.viewport).box(); }

    /// Puts the last frame's picture back into the window from the canvas.
    void restoreFromCanvas() {
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_BLEND);
        clearColor(color::kBlack);  // The bars beside the picture.
        copyToWindow(canvas.get(), [](const std::optional<Box>&, const auto& copy) { copy(); });
    }

    /// Copies a texture the size of the window's picture onto it, pixel for pixel, unblended, where `inParts` calls
    /// the copy it is given.
    template <typename InParts>
    void copyToWindow(GLuint texture, const InParts& inParts) {
        const Box box = canvasBox();
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_BLEND);
        glViewport(box.left, box.bottom, box.width(), box.height());
        const GLuint program = copying.use();
        const std::array<float, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, identity.data());
        glBindTexture(GL_TEXTURE_2D, texture);
        const std::array<Vertex, 6> corners{Vertex{{-1, -1}, {0, 0}}, {{1, -1}, {1, 0}}, {{-1, 1}, {0, 1}},
                                            {{1, -1}, {1, 0}},        {{1, 1}, {1, 1}},  {{-1, 1}, {0, 1}}};
        glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &corners[0].position);
        glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &corners[0].color);
        glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &corners[0].texCoord);
        inParts(std::optional<Box>(), [&] { glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size())); });
        applyTarget();
    }

    /// Draws only the damage that `plan` gives of a frame of what `content` draws: over what the back buffer still
    /// holds, or over the last frame's picture put back from the canvas; and from the still picture, where the plan
    /// says so, drawing only the other pieces over it.
    void drawByParts(const Rect& viewport, Size world, const plan::Plan& plan, const std::function<void()>& content) {
        stats = {.redrawnShare = plan.redrawnShare};
        translucent.reset();
        frameIsNew = true;
        startFrame(viewport, world, true, plan.damage);
        if (plan.fromCopy) {
            // The rest of the window gets the last frame's picture back.
            restoreFromCanvas();
            toKeep = plan.damage;
        } else {
            // The rest of the back buffer shows this frame already; nothing else is painted.
            applyTarget();
            canvasViewport.reset();
        }
        if (!plan.fromStill.empty()) {
            // What stays under the changes comes from the still picture, and only the rest is drawn over it.
            copyToWindow(still.texture.get(), [&](const std::optional<Box>&, const auto& copy) {
                inEachDamagedPart([&](const std::optional<Box>& part) {
                    copy();
                    if (!part || !still.translucent) return;
                    const Box reached = part->intersection(*still.translucent);
                    if (reached.isEmpty()) return;
                    translucent = translucent ? translucent->united(reached) : reached;
                });
            });
            leftOut = plan.fromStill;
            stats.fromStillPicture = true;
        } else {
            inEachDamagedPart([](const std::optional<Box>&) { clearColor(color::kBlack); });
        }
        content();
        flush();
        leftOut.clear();
    }

    /// Draws a whole frame of what `content` draws in two goes: first the pieces `inStill`, which the still picture
    /// then takes from the window, then the others over them. At each pixel those come after all of the first, so
    /// the frame is the same. The still picture is drawn as the window's frames are, to the bit.
    void drawWithStill(const std::function<void()>& content, std::vector<bool> inStill) {
        leftOut.assign(inStill.size(), false);
        for (std::size_t i = 0; i < inStill.size(); ++i) leftOut[i] = !inStill[i];
        nextPiece = 0;
        content();
        flush();
        const Box box = canvasBox();
        if (still.texture.get() == 0 || still.size != std::pair(box.width(), box.height())) {
            GLuint name = 0;
            glGenTextures(1, &name);
            still.texture.reset(name, [](GLuint texture) { glDeleteTextures(1, &texture); });
            glBindTexture(GL_TEXTURE_2D, name);
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
            for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, box.width(), box.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            still.size = {box.width(), box.height()};
        }
        glBindTexture(GL_TEXTURE_2D, still.texture.get());
        for (int earlier = 0; earlier < kMostEarlierErrors && glGetError() != GL_NO_ERROR; ++earlier) {
        }
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, box.left, box.bottom, box.width(), box.height());
        // A window without alpha cannot be copied from; the picture is then never used.
        planner.stillTaken(frame, inStill, glGetError() == GL_NO_ERROR);
        still.translucent = translucent;
        stats.drewStillPicture = true;
        // The rest, over it; the pieces are known already.
        leftOut = std::move(inStill);
        nextPiece = 0;
        const bool recorded = std::exchange(piecesKnown, true);
        content();
        flush();
        piecesKnown = recorded;
        leftOut.clear();
    }

    void makeOpaque() {
        flush();
        // Only the alpha of what was drawn without keeping it opaque: elsewhere it is still the clear colour's.
        const std::optional<Box> area = std::exchange(translucent, std::nullopt);
        if (const Box box = area.value_or(Box()).intersection(canvasBox()); !box.isEmpty()) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(box.left, box.bottom, box.width(), box.height());
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
            clearColor(color::kBlack);
            setColorWrites(true);
            applyTarget();
        }
        keepInCanvas();
    }

    /// Copies what the last frame drew from the window into the canvas, once the frame is opaque.
    void keepInCanvas() {
        if (toKeep.empty()) return;
        const Box box = canvasBox();
        if (canvas.get() == 0 || canvasSize != std::pair(box.width(), box.height())) {
            canvasViewport.reset();
            GLuint texture = 0;
            glGenTextures(1, &texture);
            canvas.reset(texture, [](GLuint name) { glDeleteTextures(1, &name); });
            glBindTexture(GL_TEXTURE_2D, texture);
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
            for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, box.width(), box.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            canvasSize = {box.width(), box.height()};
            toKeep = {box};
        }
        glBindTexture(GL_TEXTURE_2D, canvas.get());
        // Only the copies' own errors count.
        for (int earlier = 0; earlier < kMostEarlierErrors && glGetError() != GL_NO_ERROR; ++earlier) {
        }
        for (const Box& kept : toKeep) {
            const Box part = kept.intersection(box);
            if (part.isEmpty()) continue;
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, part.left - box.left, part.bottom - box.bottom, part.left,
                                part.bottom, part.width(), part.height());
        }
        toKeep.clear();
        // A window without alpha cannot be copied from; its frames are then always drawn whole.
        if (glGetError() != GL_NO_ERROR) {
            canvas.reset();
            canvasSize = {};
            canvasViewport.reset();
            return;
        }
        canvasViewport = target.viewport;
    }

    /// Clears the window for a frame drawn whole, and has the canvas take it unless the back buffer's age is known.
    void startWholeFrame(const Rect& viewport, Size world, bool keepsCanvas) {
        if (!toKeep.empty()) makeOpaque();
        stats = {};
        translucent.reset();
        frameIsNew = true;
        glyphAtlas.clearIfCrowded();
        startFrame(viewport, world, true);
        if (keepsCanvas) {
            toKeep = {canvasBox()};
        } else {
            canvasViewport.reset();
        }
        applyTarget();
        clearColor(color::kBlack);
    }

    Program textured{kVertexShader, kTexturedShader};
    Program plain{kVertexShader, kPlainShader};
    Program alphaTest{kVertexShader, kAlphaTestShader};
    Program copying{kVertexShader, kCopyShader};
    GlyphAtlas glyphAtlas;
    Batcher batcher;
    Target target{.viewport = {0, 0, 1, 1}, .world = {1, 1}};
    std::optional<float> maskThreshold;  // Set while a mask is being drawn.
    plan::Frame frame;                   // What the frame being drawn or recorded draws.
    plan::Planner planner;               // What each frame of the window draws, and where.
    bool recording = false;              // Nothing is drawn; the frame is only written down.
    bool frameIsNew = false;             // A frame has been drawn that has not been taken.
    // The last frame's picture, as the window showed it, so that the next frame need only draw what changed.
    GlName canvas;
    std::pair<int, int> canvasSize;
    std::optional<Rect> canvasViewport;  // Of the frame that the canvas holds, once it holds one.
    std::vector<Box> toKeep;             // What the canvas is yet to take from the window.
    std::optional<Box> translucent;      // The window's pixels whose alpha may have dropped below 1 in this frame.
    // Of the window's back buffer, where the driver tells it: how many frames ago it was shown.
    std::function<int()> backBufferAge;
    // What the pieces that have stayed the same for a while draw, over the whole frame and as the frame has them
    // below the others: a frame by parts starts each changed part from it, and draws only the other pieces there.
    struct {
        GlName texture;
        std::pair<int, int> size;
        std::optional<Box> translucent;  // Where its alpha may be below 1.
    } still;
    std::vector<bool> leftOut;  // Of the pieces of the frame being drawn, those not drawn now.
    std::size_t nextPiece = 0;  // Of the frame being drawn.
    bool piecesKnown = false;   // The frame being drawn has been recorded already.
    RenderStats stats;
    std::vector<Vertex> triangles;
    std::vector<Vertex> placed;
    std::vector<std::optional<Rect>> painted;  // Of the quads that `placed` holds, by `paintedPart`.
};

Renderer::Renderer() : m_state(std::make_unique<State>()) {
    for (const auto attribute : {Program::kPosition, Program::kColor, Program::kTexCoord})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Transform& transform,
                         Color4 tint) {
    std::vector<Vertex>& triangles = m_state->triangles;
    triangles.clear();
    for (const Quad& quad : quads) appendTriangles(triangles, quad);
    if (m_state->skips(material, tint)) return;
    m_state->place(triangles, transform, tint);
    m_state->submit(material, triangles.size() / std::max<std::size_t>(quads.size(), 1), true);
}

void Renderer::drawQuad(const Material& material, const Quad& quad, const Transform& transform, Color4 tint) {
    drawQuads(material, {&quad, 1}, transform, tint);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices, const Transform& transform,
                             Color4 tint) {
    if (m_state->skips(material, tint)) return;
    m_state->place(vertices, transform, tint);
    m_state->submit(material);
}

void Renderer::drawClipped(const Rect& worldArea, const std::function<void()>& content) {
    Target& target = m_state->target;
    const Rect area = worldArea.intersection(target.visibleArea());
    if (area.isEmpty()) return;
    flush();
    const auto outer = std::exchange(target.clip, area);
    m_state->recordStateChange('C', area);
    m_state->applyTarget();
    content();
    flush();
    target.clip = outer;
    m_state->recordStateChange('c', area);
    m_state->applyTarget();
}

void Renderer::drawMasked(const std::function<void()>& mask, float alphaThreshold,
                          const std::function<void()>& content) {
    flush();
    m_state->clearStencilOnce();
    m_state->drawMask(mask, alphaThreshold, GL_INCR);
    content();
    flush();
    m_state->drawMask(mask, alphaThreshold, GL_DECR);
}

void Renderer::drawInto(Texture& target, Color4 background, const std::function<void()>& content) {
    // A texture is drawn into at once, even while a frame is only being recorded; the frame sees its new content id.
    const bool recording = std::exchange(m_state->recording, false);
    flush();
    const Rect whole({}, target.getSize());
    const PixelBox box(whole);
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencil);

    const Target outer = std::exchange(m_state->target, {framebuffer, whole, whole.size});
    m_state->applyTarget();
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, box.width, box.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.bind(), 0);
    clearColor(background);
    content();
    flush();

    m_state->target = outer;
    m_state->applyTarget();
    glDeleteRenderbuffers(1, &stencil);
    glDeleteFramebuffers(1, &framebuffer);
    target.markDrawnInto();
    m_state->recording = recording;
}

void Renderer::runCommand(const std::function<void()>& command) {
    // What the command draws cannot be told in advance, so no frame with one is taken for another.
    m_state->frame.spoilt = true;
    if (m_state->recording) return;
    flush();
    command();
    m_state->applyTarget();
}

bool Renderer::isVisible(const Rect& worldArea) const {
    return worldArea.intersects(m_state->target.visibleArea());
}

bool Renderer::isDrawingMask() const {
    return m_state->maskThreshold.has_value();
}

float Renderer::getPixelsPerPoint() const {
    return m_state->target.viewport.size.height / m_state->target.world.height;
}

GlyphAtlas& Renderer::getGlyphAtlas() {
    return m_state->glyphAtlas;
}

void Renderer::beginFrame(const Rect& viewport, Size world) {
    m_state->startWholeFrame(viewport, world, true);
    m_state->planner.drawnUnplanned();
}

bool Renderer::drawFrame(const Rect& viewport, Size world, const std::function<void()>& content, bool always) {
    State& state = *m_state;
    // The last frame that was drawn and not shown goes to the canvas before anything is drawn over it.
    if (!state.toKeep.empty()) makeOpaque();
    state.glyphAtlas.clearIfCrowded();
    // Where the back buffer's age is known, it says what is still there, and the canvas is not needed.
    const int age = state.backBufferAge ? state.backBufferAge() : 0;
    plan::Plan plan;
    if (!always && state.planner.hasLastFrame()) {
        // `content` first runs only to tell what it would draw.
        state.startFrame(viewport, world, false);
        content();
        state.recording = false;
        plan = state.planner.plan(std::move(state.frame), age, state.canvasViewport == viewport);
    } else {
        plan = state.planner.whole(age);
    }
    switch (plan.kind) {
        case plan::Plan::Kind::kNothing:
            return false;
        case plan::Plan::Kind::kParts:
            state.drawByParts(viewport, world, plan, content);
            state.planner.drawnByParts();
            return true;
        case plan::Plan::Kind::kWhole:
            break;
    }
    state.startWholeFrame(viewport, world, plan.keepsCopy);
    if (!plan.intoStill.empty()) {
        state.drawWithStill(content, plan.intoStill);
    } else {
        content();
        flush();
    }
    state.planner.drawnWhole(std::move(state.frame), plan);
    return true;
}

bool Renderer::takeNewFrame() {
    return std::exchange(m_state->frameIsNew, false);
}

void Renderer::forgetLastFrame() {
    m_state->planner.forgetLastFrame();
}

void Renderer::setBackBufferAge(std::function<int()> age) {
    m_state->backBufferAge = std::move(age);
}

std::vector<PixelArea> Renderer::changedSinceShown() const {
    std::vector<PixelArea> areas;
    if (const auto& changed = m_state->planner.changedSinceShown()) {
        for (const Box& box : *changed) areas.push_back({box.left, box.bottom, box.width(), box.height()});
    }
    return areas;
}

void Renderer::frameShown() {
    m_state->planner.shown();
}

void Renderer::flush() {
    m_state->flush();
}

void Renderer::finish() {
    flush();
    glFinish();
}

Image Renderer::readFrame() {
    makeOpaque();
    const PixelBox box(m_state->target.viewport);
    Image frame(box.width, box.height);
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.getPixels().data());
    frame.flipVertically();
    return frame;
}

void Renderer::makeOpaque() {
    m_state->makeOpaque();
}

RenderStats Renderer::getStats() const {
    return m_state->stats;
}

}  // namespace engine
