#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

constexpr GLuint kAllStencilBits = 0xFF;

/// What is being drawn to: the window or a texture.
struct Target {
    GLuint framebuffer = 0;
    Rect viewport;
    Size world;
    std::optional<Rect> clip;
    int maskDepth = 0;
    bool stencilIsClear = false;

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

/// A fingerprint of all that a frame draws, in the order that it draws it. Two frames of one fingerprint show the
/// same picture: the textures and programs are known by ids that change with their content.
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

    /// After this, the frame is like no other, since something in it cannot be told apart.
    void spoil() { m_spoilt = true; }
    std::optional<std::uint64_t> value() const { return m_spoilt ? std::nullopt : std::optional(m_value); }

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
    bool m_spoilt = false;
};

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
        setEnabled(GL_SCISSOR_TEST, target.clip.has_value());
        setEnabled(GL_STENCIL_TEST, target.maskDepth > 0);
        glStencilFunc(GL_EQUAL, target.maskDepth, kAllStencilBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    /// Few frames have a mask, so the stencil buffer is only cleared when one comes.
    void clearStencilOnce() {
        if (recording) return;
        if (std::exchange(target.stencilIsClear, true)) return;
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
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
        glDrawArrays(GL_TRIANGLES, 0, count);
        if (target.framebuffer == 0 && !keepsOpaque(material)) {
            const Rect pixels = target.toPixels(batch.bounds.intersection(target.visibleArea()));
            translucent = translucent ? translucent->united(pixels) : pixels;
        }
        ++stats.drawCalls;
        stats.triangles += count / 3;
    }

    void flush() {
        for (const Batcher::Batch& batch : batcher.getBatches()) draw(batch);
        batcher.clear();
    }

    /// Counts the stencil up or down where the mask draws inside the masks around it.
    void drawMask(const std::function<void()>& mask, float alphaThreshold, GLenum operation) {
        fingerprint.add(operation);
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

    void submit(const Material& material) {
        if (placed.empty()) return;
        const Rect area = boundsOf(placed);
        if (!area.intersects(target.visibleArea())) return;
        fingerprint.add(material.texture ? material.texture->getContentId() : 0);
        fingerprint.add(material.program ? material.program->getId() : 0);
        fingerprint.add(material.blend);
        fingerprint.add(maskThreshold.value_or(-1));
        fingerprint.add(std::as_bytes(std::span(placed)));
        if (!recording) batcher.add(material, placed, area);
    }

    /// Starts telling what a frame would draw, without drawing anything.
    void record(const Rect& viewport, Size world) {
        target = {.viewport = viewport, .world = world};
        recording = true;
        startFingerprint();
    }

    void startFingerprint() {
        fingerprint = {};
        fingerprint.add(target.viewport);
        fingerprint.add(target.world);
    }

    Program textured{kVertexShader, kTexturedShader};
    Program plain{kVertexShader, kPlainShader};
    Program alphaTest{kVertexShader, kAlphaTestShader};
    GlyphAtlas glyphAtlas;
    Batcher batcher;
    Target target{.viewport = {0, 0, 1, 1}, .world = {1, 1}};
    std::optional<float> maskThreshold;      // Set while a mask is being drawn.
    Fingerprint fingerprint;                 // Of the frame being drawn or recorded.
    std::optional<std::uint64_t> lastFrame;  // The fingerprint of the last frame drawn, unless it was spoilt.
    bool recording = false;                  // Only the fingerprint is made.
    bool frameIsNew = false;                 // A frame has been drawn that has not been taken.
    std::optional<Rect> translucent;         // The window's pixels whose alpha may have dropped below 1 in this frame.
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
    drawTriangles(material, triangles, transform, tint);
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
    m_state->fingerprint.add(area);
    m_state->applyTarget();
    content();
    flush();
    target.clip = outer;
    m_state->fingerprint.add(target.visibleArea());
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
    const Fingerprint frame = std::exchange(m_state->fingerprint, {});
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
    m_state->fingerprint = frame;
    m_state->recording = recording;
}

void Renderer::runCommand(const std::function<void()>& command) {
    // What the command draws cannot be told in advance, so no frame with one is taken for another.
    m_state->fingerprint.spoil();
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
    m_state->stats = {};
    m_state->translucent.reset();
    m_state->recording = false;
    m_state->frameIsNew = true;
    m_state->glyphAtlas.clearIfCrowded();
    m_state->target = {.viewport = viewport, .world = world};
    m_state->startFingerprint();
    m_state->lastFrame.reset();
    m_state->applyTarget();
    clearColor(color::kBlack);
}

bool Renderer::drawFrame(const Rect& viewport, Size world, const std::function<void()>& content, bool always) {
    State& state = *m_state;
    state.glyphAtlas.clearIfCrowded();
    if (!always && state.lastFrame) {
        state.record(viewport, world);
        content();
        state.recording = false;
        if (state.fingerprint.value() == state.lastFrame) return false;
    }
    beginFrame(viewport, world);
    content();
    flush();
    state.lastFrame = state.fingerprint.value();
    return true;
}

bool Renderer::takeNewFrame() {
    return std::exchange(m_state->frameIsNew, false);
}

void Renderer::forgetLastFrame() {
    m_state->lastFrame.reset();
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
    flush();
    const std::optional<Rect> translucent = std::exchange(m_state->translucent, std::nullopt);
    if (!translucent) return;
    // Only the alpha of what was drawn without keeping it opaque: elsewhere it is still the clear colour's.
    const auto left = static_cast<GLint>(std::floor(translucent->minX())) - 1;
    const auto bottom = static_cast<GLint>(std::floor(translucent->minY())) - 1;
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, static_cast<GLsizei>(std::ceil(translucent->maxX())) + 1 - left,
              static_cast<GLsizei>(std::ceil(translucent->maxY())) + 1 - bottom);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    clearColor(color::kBlack);
    setColorWrites(true);
    m_state->applyTarget();
}

RenderStats Renderer::getStats() const {
    return m_state->stats;
}

}  // namespace engine
