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

/// A frame whose changes cover more of it than this is drawn whole.
constexpr double kMostChangedShare = 0.5;
/// The changed parts of a frame are drawn as at most this many rectangles.
constexpr std::size_t kMostChangedBoxes = 12;
/// Where pieces have come or gone, how far on in the other frame a piece is looked for.
constexpr std::size_t kMostPiecesApart = 16;
/// A back buffer older than this many frames is drawn whole.
constexpr std::size_t kMostBufferAge = 4;
/// OpenGL keeps at most one error of each kind.
constexpr int kMostEarlierErrors = 8;
/// A piece joins the picture of what stays once this many frames in a row have drawn it the same, or twice as many for
/// each time that it changed before, as a twinkle or a clock does. The picture is drawn again at most once in as many
/// frames by parts, or, while each picture serves for fewer frames than that, in twice as many each time, up to the
/// most.
constexpr int kStillAfterFrames = 8;
constexpr int kMostChangesCounted = 5;
constexpr int kMostFramesBetweenStill = 64;
/// How many layers, on average over the pixels drawn again, the picture of what stays must save to be used; and in how
/// many frames what it saves must make up for a frame drawn whole, for it to be drawn.
constexpr double kLeastLayersSaved = 0.5;
constexpr double kPaysBackWithin = 15;
/// How many of the pieces outside that picture it is placed under, at most; any piece after them stays out of it.
constexpr std::size_t kMostPiecesOver = 64;

/// Whole pixels of the window, from its bottom left corner.
struct Box {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    /// The pixels that anything drawn inside that rectangle of pixels can touch, and one more all round.
    static Box around(const Rect& pixels) {
        return {static_cast<int>(std::floor(pixels.minX())) - 1, static_cast<int>(std::floor(pixels.minY())) - 1,
                static_cast<int>(std::ceil(pixels.maxX())) + 1, static_cast<int>(std::ceil(pixels.maxY())) + 1};
    }

    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool isEmpty() const { return right <= left || top <= bottom; }
    std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width()} * height(); }
    bool intersects(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    Box united(const Box& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    Box intersection(const Box& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    bool operator==(const Box&) const = default;
};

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

    Box box() const { return {x, y, x + width, y + height}; }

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

/// One piece of what a frame draws, and the pixels that it can touch. Two frames of the same pieces show the same
/// picture: the textures and programs are known by ids that change with their content.
struct Piece {
    /// Of each quad of a piece that draws several, such as the particles of one system.
    struct Part {
        std::uint64_t fingerprint;
        Box pixels;

        bool operator==(const Part&) const = default;
    };

    std::uint64_t fingerprint;
    Box pixels;
    std::vector<Part> parts;  ///< Told by the fingerprint.
    /// It only changes how what follows is drawn, as a clip does.
    bool drawsNothing = false;
    /// A mask or what a mask clips, whose pixels depend on the stencil.
    bool masked = false;
    /// How many frames in a row before this one drew it the same, how often it has changed before, and all the pixels
    /// that it has touched in the frames since it came; not compared.
    int unchangedFor = 0;
    int changes = 0;
    Box reach;

    bool operator==(const Piece& other) const { return fingerprint == other.fingerprint && pixels == other.pixels; }
};

/// All that a frame draws.
struct FrameRecord {
    Rect viewport;
    Size world;
    std::vector<Piece> pieces;
    bool spoilt = false;  ///< It ran a command whose drawing cannot be told.

    bool showsAs(const FrameRecord& other) const {
        return !spoilt && !other.spoilt && viewport == other.viewport && world == other.world && pieces == other.pieces;
    }
};

/// The pixels where two frames of the same viewport may differ. Each piece of `after` that is matched to the same one
/// of `before` is counted one more frame unchanged.
std::vector<Box> changedPixels(const std::vector<Piece>& before, std::vector<Piece>& after) {
    std::vector<Box> changed;
    const auto same = [&](std::size_t i, std::size_t j) {
        after[j].unchangedFor = before[i].unchangedFor + 1;
        after[j].changes = before[i].changes;
        after[j].reach = before[i].reach;
    };
    const auto add = [&](const auto& piece) {
        if (!piece.pixels.isEmpty()) changed.push_back(piece.pixels);
    };
    // The same piece, moved or changed, and of it perhaps only some quads.
    const auto addChange = [&](const Piece& old, Piece& now) {
        now.changes = std::min(old.changes + 1, kMostChangesCounted);
        if (now.reach.isEmpty()) {
            now.reach = old.reach;
        } else if (!old.reach.isEmpty()) {
            now.reach = now.reach.united(old.reach);
        }
        if (old.parts.empty() || old.parts.size() != now.parts.size()) {
            add(old), add(now);
            return;
        }
        for (std::size_t part = 0; part < old.parts.size(); ++part) {
            if (old.parts[part] != now.parts[part]) add(old.parts[part]), add(now.parts[part]);
        }
    };
    if (before.size() == after.size()) {
        // Mostly the same pieces, some of which have moved or changed.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i]) {
                addChange(before[i], after[i]);
            } else {
                same(i, i);
            }
        }
        return changed;
    }
    // Pieces have come or gone. The two lists are walked side by side, each piece matched to the same piece in the
    // other list a little further on where there is one, so that what came or went counts, and no piece between it
    // and the next difference. Only equal pieces are matched, in their order, so a pixel that no unmatched piece
    // touches is covered by the same pieces, in the same order, in both frames.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            same(i++, j++);
            continue;
        }
        bool matched = false;
        for (std::size_t ahead = 1; ahead <= kMostPiecesApart && !matched; ++ahead) {
            if (j + ahead < after.size() && after[j + ahead] == before[i]) {
                // Pieces have come.
                for (std::size_t k = j; k < j + ahead; ++k) add(after[k]);
                j += ahead, matched = true;
            } else if (i + ahead < before.size() && before[i + ahead] == after[j]) {
                // Pieces have gone.
                for (std::size_t k = i; k < i + ahead; ++k) add(before[k]);
                i += ahead, matched = true;
            }
        }
        if (!matched) addChange(before[i++], after[j++]);
    }
    for (; i < before.size(); ++i) add(before[i]);
    for (; j < after.size(); ++j) add(after[j]);
    return changed;
}

/// Adds `box` to `kept` without overlapping any box there: it takes in each one that it meets, again and again.
void keepApart(std::vector<Box>& kept, Box box) {
    for (std::size_t i = 0; i < kept.size();) {
        if (!kept[i].intersects(box)) {
            ++i;
            continue;
        }
        box = box.united(kept[i]);
        kept[i] = kept.back();
        kept.pop_back();
        i = 0;
    }
    kept.push_back(box);
}

/// Makes the boxes few and apart, so that each pixel is drawn at most once, and keeps them inside `frame`. Nothing
/// when so much has changed that the whole frame had better be drawn. Each box meets only the few kept so far, so the
/// cost grows as the number of boxes and no faster, and it gives up as soon as the kept boxes pass the limit.
std::optional<std::vector<Box>> fewSeparateBoxes(std::span<const Box> boxes, const Box& frame) {
    const double most = kMostChangedShare * static_cast<double>(frame.area());
    std::vector<Box> kept;
    kept.reserve(kMostChangedBoxes + 1);
    for (const Box& each : boxes) {
        const Box box = each.intersection(frame);
        if (box.isEmpty()) continue;
        keepApart(kept, box);
        if (kept.size() > kMostChangedBoxes) {
            // Too many: the two that cost least to join are joined.
            std::size_t cheapestI = 0;
            std::size_t cheapestJ = 1;
            std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
            for (std::size_t i = 0; i < kept.size(); ++i) {
                for (std::size_t j = i + 1; j < kept.size(); ++j) {
                    const std::int64_t growth = kept[i].united(kept[j]).area() - kept[i].area() - kept[j].area();
                    if (growth < leastGrowth) leastGrowth = growth, cheapestI = i, cheapestJ = j;
                }
            }
            const Box joined = kept[cheapestI].united(kept[cheapestJ]);
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(cheapestJ));
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(cheapestI));
            keepApart(kept, joined);
        }
        std::int64_t area = 0;
        for (const Box& box : kept) area += box.area();
        if (static_cast<double>(area) > most) return std::nullopt;
    }
    return kept;
}

/// Tells which pieces of a frame may be drawn first, each before every piece that it meets and that is drawn after it:
/// at every pixel, those first come before all of the others, in their own order, as in the frame.
class FirstPieces {
public:
    /// Where the pieces not taken lie, when they are drawn later: where they are now, or all that they have reached.
    explicit FirstPieces(bool byReach) : m_byReach(byReach) {}

    /// Whether `piece` may be drawn first, if it is one that could.
    bool take(const Piece& piece, bool could) {
        if (piece.drawsNothing) return false;
        if (could && !piece.masked && m_over.size() <= kMostPiecesOver &&
            std::ranges::none_of(m_over, [&](const Box& box) { return box.intersects(piece.pixels); }))
            return true;
        const Box& over = m_byReach ? piece.reach : piece.pixels;
        if (!over.isEmpty()) m_over.push_back(over);
        return false;
    }

private:
    std::vector<Box> m_over;  // Of the pieces drawn later.
    bool m_byReach;
};

/// Of how many layers' worth of the pixels in `damage` the pieces taken cover, at most.
double layersCovered(const std::vector<Piece>& pieces, const std::vector<bool>& taken, const std::vector<Box>& damage) {
    std::int64_t covered = 0;
    std::int64_t area = 0;
    for (const Box& box : damage) area += box.area();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!taken[i]) continue;
        for (const Box& box : damage) covered += pieces[i].pixels.intersection(box).area();
    }
    return area > 0 ? static_cast<double>(covered) / static_cast<double>(area) : 0;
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
    /// once for all. `draw` is given the part, or nothing.
    template <typename Draw>
    void inEachDamagedPart(const Draw& draw, const std::optional<Box>& within = {}) const {
        if (target.damage.empty()) return draw(within);
        Box clip = PixelBox(target.toPixels(target.visibleArea())).box();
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

    void draw(const Batcher::Batch& batch) {
        const Material& material = batch.material;
        const GLuint program = useProgramFor(material);
        glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, target.projection().data());
        if (material.texture) material.texture->bind();
        setEnabled(GL_BLEND, material.blend != blend::kReplace);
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
            pixels);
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

    /// Sends what `place` made. Each `piece` vertices, if given, are written down as a piece of their own, so that
    /// one of many quads drawn at once, such as a particle, changes only its own pixels.
    void submit(const Material& material, std::size_t piece = 0) {
        if (placed.empty()) return;
        const Rect area = boundsOf(placed);
        if (!area.intersects(target.visibleArea())) return;
        const Box pixels = pixelsOf(area);
        const bool leftOut = leavesOutNextPiece();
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
                    const std::span<const Vertex> vertices = all.subspan(first, std::min(piece, all.size() - first));
                    const Rect partArea = boundsOf(vertices);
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
        if (!recording && !leftOut && touchesDamage(pixels)) batcher.add(material, placed, area);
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

    /// What the still picture does for a frame by parts that draws `damage` again.
    struct StillUse {
        std::vector<bool> pieces;  ///< Of the frame, those that the picture gives.
        bool drawsIt = false;      ///< The picture is to be drawn first, in a frame drawn whole.
    };

    /// Which pieces of `frame` the still picture gives in a frame by parts that draws `damage` again. When it no
    /// longer shows what it showed, it is to be drawn anew, of the pieces that have stayed the same for a while.
    /// Nothing when that saves too little.
    std::optional<StillUse> useOfStill(const FrameRecord& frame, const std::vector<Box>& damage) {
        const std::vector<Piece>& pieces = frame.pieces;
        StillUse use{.pieces = std::vector<bool>(pieces.size())};
        still.framesSinceDrawn = std::min(still.framesSinceDrawn + 1, kMostFramesBetweenStill);
        // Enough of what is drawn again lies under the changes that starting from the picture saves more than it costs:
        // the copy costs about a layer.
        const auto pays = [&] { return layersCovered(pieces, use.pieces, damage) >= kLeastLayersSaved + 1; };
        if (!still.pieces.empty() && still.viewport == frame.viewport && still.world == frame.world &&
            still.texture.get() != 0) {
            FirstPieces first(false);
            std::size_t held = 0;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const bool same = held < still.pieces.size() && pieces[i] == still.pieces[held];
                if (first.take(pieces[i], same)) use.pieces[i] = true, ++held;
            }
            if (held == still.pieces.size()) return pays() ? std::optional(std::move(use)) : std::nullopt;
            still.pieces.clear();
            use.pieces.assign(pieces.size(), false);
            // A picture spoilt soon after it was drawn, as by something that moves across it, waits longer next time.
            const bool soon = still.framesSinceDrawn < kStillAfterFrames;
            still.framesBetween = soon ? std::min(2 * still.framesBetween, kMostFramesBetweenStill) : kStillAfterFrames;
        }
        if (still.framesSinceDrawn < still.framesBetween) return std::nullopt;
        // Not under what moves, wherever it has moved so far, so that the picture lasts.
        FirstPieces first(true);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            use.pieces[i] = first.take(pieces[i], pieces[i].unchangedFor >= kStillAfterFrames << pieces[i].changes);
        std::int64_t redrawn = 0;
        for (const Box& box : damage) redrawn += box.area();
        const double saved = (layersCovered(pieces, use.pieces, damage) - 1) * static_cast<double>(redrawn);
        if (!pays() || saved * kPaysBackWithin < static_cast<double>(canvasBox().area())) return std::nullopt;
        use.drawsIt = true;
        return use;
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
        still.pieces.clear();
        // A window without alpha cannot be copied from; the picture is then never used.
        if (glGetError() == GL_NO_ERROR && frame.pieces.size() == inStill.size()) {
            for (std::size_t i = 0; i < inStill.size(); ++i) {
                if (inStill[i])
                    still.pieces.push_back(
                        {.fingerprint = frame.pieces[i].fingerprint, .pixels = frame.pieces[i].pixels});
            }
        }
        still.viewport = frame.viewport;
        still.world = frame.world;
        still.translucent = translucent;
        still.framesSinceDrawn = 0;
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

    /// Where `now` differs from `before`, if that can be told and is not too much. Counts how long its pieces have
    /// stayed the same.
    static std::optional<std::vector<Box>> changesBetween(const FrameRecord& before, FrameRecord& now) {
        if (before.spoilt || now.spoilt || before.viewport != now.viewport || before.world != now.world) return {};
        return fewSeparateBoxes(changedPixels(before.pieces, now.pieces), PixelBox(now.viewport).box());
    }

    /// What to draw of a frame that makes `changes` to the last one, into a back buffer that shows the frame shown
    /// `age` frames ago. Nothing when the whole frame is to be drawn.
    std::optional<std::vector<Box>> damageAtAge(int age, const std::optional<std::vector<Box>>& changes) const {
        if (!changes) return {};
        // What was drawn since the last swap is still there: the buffer holds the last frame.
        if (drawnSinceShown) return changes;
        const auto older = static_cast<std::size_t>(age - 1);
        if (older > shownChanges.size()) return {};
        std::vector<Box> damage = *changes;
        for (std::size_t i = 0; i < older; ++i) {
            if (!shownChanges[i]) return {};
            damage.insert(damage.end(), shownChanges[i]->begin(), shownChanges[i]->end());
        }
        return fewSeparateBoxes(damage, canvasBox());
    }

    /// A frame has been drawn that makes `changes` to the last one, or unknown ones.
    void noteDrawn(const std::optional<std::vector<Box>>& changes) {
        drawnSinceShown = true;
        if (!changes || !changedSinceShown) {
            changedSinceShown.reset();
            return;
        }
        changedSinceShown->insert(changedSinceShown->end(), changes->begin(), changes->end());
        changedSinceShown = fewSeparateBoxes(*changedSinceShown, canvasBox());
    }

    /// Clears the window for a frame drawn whole, and has the canvas take it unless the back buffer's age is known.
    void startWholeFrame(const Rect& viewport, Size world, bool keepsCanvas) {
        if (!toKeep.empty()) makeOpaque();
        stats = {};
        translucent.reset();
        frameIsNew = true;
        glyphAtlas.clearIfCrowded();
        lastFrame.reset();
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
    std::optional<float> maskThreshold;    // Set while a mask is being drawn.
    FrameRecord frame;                     // What the frame being drawn or recorded draws.
    std::optional<FrameRecord> lastFrame;  // What the last frame drawn drew.
    bool recording = false;                // Nothing is drawn; the frame is only written down.
    bool frameIsNew = false;               // A frame has been drawn that has not been taken.
    // The last frame's picture, as the window showed it, so that the next frame need only draw what changed.
    GlName canvas;
    std::pair<int, int> canvasSize;
    std::optional<Rect> canvasViewport;  // Of the frame that the canvas holds, once it holds one.
    std::vector<Box> toKeep;             // What the canvas is yet to take from the window.
    std::optional<Box> translucent;      // The window's pixels whose alpha may have dropped below 1 in this frame.
    // Of the window's back buffer, where the driver tells it: how many frames ago it was shown.
    std::function<int()> backBufferAge;
    // For each of the last frames shown, the newest first, where it differed from the one shown before it, or
    // nothing where that is not known.
    std::deque<std::optional<std::vector<Box>>> shownChanges;
    // Where the frames drawn since the last one shown differ from it, or nothing where that is not known.
    std::optional<std::vector<Box>> changedSinceShown;
    bool drawnSinceShown = false;  // The back buffer holds the last frame drawn.
    // What the pieces that have stayed the same for a while draw, over the whole frame and as the frame has them
    // below the others: a frame by parts starts each changed part from it, and draws only the other pieces there.
    struct {
        GlName texture;
        std::pair<int, int> size;
        Rect viewport;
        Size world;
        std::vector<Piece> pieces;       // What it shows, in order; none while it shows nothing of use.
        std::optional<Box> translucent;  // Where its alpha may be below 1.
        int framesSinceDrawn = kStillAfterFrames;
        int framesBetween = kStillAfterFrames;  // At the least.
    } still;
    std::vector<bool> leftOut;  // Of the pieces of the frame being drawn, those not drawn now.
    std::size_t nextPiece = 0;  // Of the frame being drawn.
    bool piecesKnown = false;   // The frame being drawn has been recorded already.
    RenderStats stats;
    std::vector<Vertex> triangles;
    std::vector<Vertex> placed;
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
    m_state->submit(material, triangles.size() / std::max<std::size_t>(quads.size(), 1));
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
    State& state = *m_state;
    state.startWholeFrame(viewport, world, true);
    state.noteDrawn(std::nullopt);
}

bool Renderer::drawFrame(const Rect& viewport, Size world, const std::function<void()>& content, bool always) {
    State& state = *m_state;
    // The last frame that was drawn and not shown goes to the canvas before anything is drawn over it.
    if (!state.toKeep.empty()) makeOpaque();
    state.glyphAtlas.clearIfCrowded();
    // Where the back buffer's age is known, it says what is still there, and the canvas is not needed.
    const int age = state.backBufferAge ? state.backBufferAge() : 0;
    std::optional<std::vector<Box>> changes;   // From the last frame drawn.
    std::optional<std::vector<bool>> inStill;  // The pieces to draw the still picture of, first.
    if (!always && state.lastFrame) {
        state.startFrame(viewport, world, false);
        content();
        state.recording = false;
        FrameRecord recorded = std::move(state.frame);
        if (recorded.showsAs(*state.lastFrame)) return false;
        changes = State::changesBetween(*state.lastFrame, recorded);
        std::optional<std::vector<Box>> damage;
        if (age > 0) {
            damage = state.damageAtAge(age, changes);
        } else if (state.canvasViewport == viewport) {
            damage = changes;
        }
        std::optional<State::StillUse> still;
        if (damage && !damage->empty()) still = state.useOfStill(recorded, *damage);
        if (still && still->drawsIt) {
            inStill = std::move(still->pieces);
        } else if (damage && !damage->empty()) {
            state.stats = {};
            state.translucent.reset();
            state.frameIsNew = true;
            std::int64_t redrawn = 0;
            for (const Box& box : *damage) redrawn += box.area();
            state.stats.redrawnShare =
                static_cast<double>(redrawn) / static_cast<double>(PixelBox(viewport).box().area());
            state.startFrame(viewport, world, true, *damage);
            if (age > 0) {
                // The rest of the back buffer shows this frame already; nothing else is painted.
                state.applyTarget();
                state.canvasViewport.reset();
            } else {
                // The rest of the window gets the last frame's picture back.
                state.restoreFromCanvas();
                state.toKeep = *damage;
            }
            if (still) {
                // What stays under the changes comes from the still picture, and only the rest is drawn over it.
                state.copyToWindow(state.still.texture.get(), [&](const std::optional<Box>&, const auto& copy) {
                    state.inEachDamagedPart([&](const std::optional<Box>& part) {
                        copy();
                        if (!part || !state.still.translucent) return;
                        const Box reached = part->intersection(*state.still.translucent);
                        if (reached.isEmpty()) return;
                        state.translucent = state.translucent ? state.translucent->united(reached) : reached;
                    });
                });
                state.leftOut = std::move(still->pieces);
                state.stats.fromStillPicture = true;
            } else {
                state.inEachDamagedPart([](const std::optional<Box>&) { clearColor(color::kBlack); });
            }
            content();
            flush();
            state.leftOut.clear();
            state.lastFrame = std::move(recorded);
            state.noteDrawn(changes);
            return true;
        }
    }
    std::optional<FrameRecord> before = std::move(state.lastFrame);
    state.startWholeFrame(viewport, world, age == 0);
    if (inStill) {
        state.drawWithStill(content, std::move(*inStill));
    } else {
        content();
        flush();
    }
    // A frame drawn whole may yet have changed little, which the frames after it can build on; and its pieces count
    // how long they have stayed the same.
    if (before && (!changes || state.stats.drewStillPicture)) changes = State::changesBetween(*before, state.frame);
    state.lastFrame = std::move(state.frame);
    state.noteDrawn(changes);
    return true;
}

bool Renderer::takeNewFrame() {
    return std::exchange(m_state->frameIsNew, false);
}

void Renderer::forgetLastFrame() {
    m_state->lastFrame.reset();
}

void Renderer::setBackBufferAge(std::function<int()> age) {
    m_state->backBufferAge = std::move(age);
}

std::vector<PixelArea> Renderer::changedSinceShown() const {
    std::vector<PixelArea> areas;
    if (m_state->changedSinceShown) {
        for (const Box& box : *m_state->changedSinceShown)
            areas.push_back({box.left, box.bottom, box.width(), box.height()});
    }
    return areas;
}

void Renderer::frameShown() {
    State& state = *m_state;
    state.shownChanges.push_front(std::exchange(state.changedSinceShown, std::vector<Box>()));
    if (state.shownChanges.size() > kMostBufferAge) state.shownChanges.pop_back();
    state.drawnSinceShown = false;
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
