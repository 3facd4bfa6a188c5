// Turns the nodes' quads into as few OpenGL ES 2 draw calls as it can. The view owns it while its window is open.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/BackBuffer.h"
#include "engine/Image.h"
#include "engine/Quad.h"

namespace engine {

class GlyphAtlas;
class Program;
class Texture;

struct Material {
    Texture* texture = nullptr;  ///< Null draws the vertex colours alone.
    BlendFunc blend;
    Program* program = nullptr;  ///< Null is the standard program.

    bool operator==(const Material&) const = default;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Of the window's picture. A frame draws only what changed since the last one; the rest it takes from that.
    double redrawnShare = 1;
    /// What stays under the changes was not drawn again, but taken from a picture of it kept from an earlier frame.
    bool fromStillPicture = false;
    /// That picture was drawn in this frame, since what it showed has changed.
    bool drewStillPicture = false;
};

/// Geometry of one material becomes one draw call, even with other materials in between, as long as drawing it early
/// changes no pixel. Geometry outside the clip is dropped.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// `tint` (not premultiplied) multiplies the vertex colours.
    void drawQuads(const Material& material, std::span<const Quad> quads, const Transform& transform, Color4 tint = {});
    void drawQuad(const Material& material, const Quad& quad, const Transform& transform, Color4 tint = {});
    /// Three vertices to the triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices, const Transform& transform,
                       Color4 tint = {});

    /// Shows what `content` draws only inside a rectangle of the world.
    void drawClipped(const Rect& worldArea, const std::function<void()>& content);
    /// Shows what `content` draws only where `mask` draws, whatever its colour and opacity. With an `alphaThreshold`
    /// below 1, only texture pixels whose alpha is above it count.
    void drawMasked(const std::function<void()>& mask, float alphaThreshold, const std::function<void()>& content);
    /// Clears the texture and draws into it, a point to the pixel. Its rows come out bottom first.
    void drawInto(Texture& target, Color4 background, const std::function<void()>& content);
    /// Runs a custom command, which may call OpenGL itself, after everything that was drawn so far.
    void runCommand(const std::function<void()>& command);

    /// Whether any of that rectangle of the world is inside the clip.
    bool isVisible(const Rect& worldArea) const;
    bool isDrawingMask() const;
    float getPixelsPerPoint() const;
    GlyphAtlas& getGlyphAtlas();

    /// Starts a frame that shows `world` in `viewport`, which is in the window's pixels.
    void beginFrame(const Rect& viewport, Size world);
    /// A frame of what `content` draws, as `beginFrame` and `flush` would make it. `content` first runs only to tell
    /// what it would draw: if that is what the last frame drew, nothing is drawn; if only some parts changed, only
    /// they are drawn, and the rest of the picture is taken from the last frame. Gives whether it drew. `always`
    /// draws the whole frame in any case.
    bool drawFrame(const Rect& viewport, Size world, const std::function<void()>& content, bool always = false);
    /// Whether a frame has been drawn since the last call; a frame that was not drawn need not be shown.
    bool takeNewFrame();
    /// The window no longer shows the last frame, as when it was resized or uncovered: the next one is drawn.
    void forgetLastFrame();
    /// Tells how many frames ago the window's back buffer was shown, 0 when that is unknown. Where it is known, a frame
    /// draws only what changed since the picture in the back buffer, and paints nothing else.
    void setBackBufferAge(std::function<int()> age);
    /// Where the frame about to be shown differs from the one shown before it; empty when that is not known.
    std::vector<PixelArea> changedSinceShown() const;
    /// The frame drawn has been shown, and the back buffer holds an older one.
    void frameShown();
    void flush();
    /// Waits until the driver has drawn all that was sent, so that a frame's time can include its pixels.
    void finish();
    /// What has been drawn so far, without the letterbox bars; opaque.
    Image readFrame();
    /// Sets the frame's alpha to 1, so that no desktop shows through the window.
    void makeOpaque();
    /// Of the current or last frame.
    RenderStats getStats() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
