// Decides what a frame of the window draws, and where, from the pieces that the frame was found to draw: nothing, when
// it shows what the last one showed; only the parts that changed, over what the window's back buffer or the copy of
// the last frame still holds; or the whole frame. It also says when the still picture, of the pieces that have stayed
// the same for a while, gives what lies under the changes, and when it is to be drawn anew. It knows nothing of
// OpenGL: the renderer owns one, records each frame's pieces for it, and draws what it plans.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine::plan {

/// A piece joins the picture of what stays once this many frames in a row have drawn it the same, or twice as many for
/// each time that it changed before, as a twinkle or a clock does. The picture is drawn again at most once in as many
/// frames by parts, or, while each picture serves for fewer frames than that, in twice as many each time, up to the
/// most.
inline constexpr int kStillAfterFrames = 8;

/// Whole pixels of the window, from its bottom left corner.
struct Box {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    /// The pixels that anything drawn inside that rectangle of pixels can touch, and one more all round.
    static Box around(const Rect& pixels);
    /// That rectangle of pixels, its corners rounded to the nearest pixel.
    static Box rounded(const Rect& pixels);

    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool isEmpty() const { return right <= left || top <= bottom; }
    std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width()} * height(); }
    bool intersects(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    Box united(const Box& other) const;
    Box intersection(const Box& other) const;
    bool operator==(const Box&) const = default;
};

/// One piece of what a frame draws, and the pixels that it can touch. Two frames of the same pieces show the same
/// picture: the fingerprint tells what is drawn, to the texture's content.
struct Piece {
    /// Of each quad of a piece that draws several, such as the particles of one system.
    struct Part {
        std::uint64_t fingerprint;
        Box pixels;

        bool operator==(const Part&) const = default;
    };

    std::uint64_t fingerprint = 0;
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
struct Frame {
    Rect viewport;
    Size world;
    std::vector<Piece> pieces;
    bool spoilt = false;  ///< It ran a command whose drawing cannot be told.

    bool showsAs(const Frame& other) const {
        return !spoilt && !other.spoilt && viewport == other.viewport && world == other.world && pieces == other.pieces;
    }
    /// The window's pixels that the frame covers.
    Box box() const { return Box::rounded(viewport); }
};

/// Makes the boxes few and apart, so that each pixel is drawn at most once, and keeps them inside `frame`. Nothing
/// when so much has changed that the whole frame had better be drawn.
std::optional<std::vector<Box>> fewSeparateBoxes(std::span<const Box> boxes, const Box& frame);

/// What to draw of one frame.
struct Plan {
    enum class Kind {
        kNothing,  ///< It shows what the last frame showed.
        kParts,    ///< Only `damage` is drawn; the rest of the window shows the frame already, or gets it back.
        kWhole,
    };

    Kind kind = Kind::kWhole;
    /// Of a frame by parts: the pixels to draw, apart from one another.
    std::vector<Box> damage;
    /// Of a frame by parts: the rest of the window is to get the last frame back from its copy first, and the copy is
    /// to take the damage once drawn. Otherwise the back buffer shows the rest already.
    bool fromCopy = false;
    /// Of a frame by parts, when not empty: which pieces the still picture gives, copied into the damage first; only
    /// the others are drawn over it.
    std::vector<bool> fromStill;
    /// Of a frame drawn whole, when not empty: which pieces are drawn first, and then taken into the still picture,
    /// before the others are drawn over them.
    std::vector<bool> intoStill;
    /// Of a frame drawn whole: the copy of the last frame is to take it all, since the back buffer's age is unknown.
    bool keepsCopy = true;
    /// Of the window's pixels, the share drawn again.
    double redrawnShare = 1;
};

class Planner {
public:
    /// Whether a frame is to be recorded before it is planned: there is a last frame to compare it with.
    bool hasLastFrame() const { return m_lastFrame.has_value(); }

    /// Plans `recorded`, which is compared with the last frame drawn. `age` is how many frames ago the back buffer was
    /// shown, 0 when that is unknown; `copyHoldsIt` whether the copy of the last frame holds it at this viewport.
    /// A frame by parts is then to be reported with `drawnByParts`, and one drawn whole with `drawnWhole`.
    Plan plan(Frame recorded, int age, bool copyHoldsIt);
    /// A frame to be drawn whole without being compared, as when it is asked for or there is no last frame.
    Plan whole(int age);

    /// The frame just planned by parts has been drawn.
    void drawnByParts();
    /// The frame just planned whole has been drawn, and `frame` is what it drew, as recorded while drawing it.
    void drawnWhole(Frame frame, const Plan& plan);
    /// A frame has been drawn whole that was not planned: what it drew is not known.
    void drawnUnplanned();

    /// The still picture has been taken of those pieces of `frame` that `inStill` says; or could not be, when
    /// `taken` is false, and then it shows nothing of use.
    void stillTaken(const Frame& frame, const std::vector<bool>& inStill, bool taken);

    /// The frame drawn has been shown, and the back buffer holds an older one.
    void shown();
    /// The window no longer shows the last frame: the next one is drawn whole.
    void forgetLastFrame() { m_lastFrame.reset(); }

    /// Where the frame about to be shown differs from the one shown before it; nothing when that is not known.
    const std::optional<std::vector<Box>>& changedSinceShown() const { return m_changedSinceShown; }

private:
    struct StillUse {
        std::vector<bool> pieces;
        bool drawsIt = false;
    };

    std::optional<std::vector<Box>> damageAtAge(int age, const std::optional<std::vector<Box>>& changes,
                                                const Box& canvas) const;
    std::optional<StillUse> useOfStill(const Frame& frame, const std::vector<Box>& damage);
    std::optional<StillUse> stillAnew(const Frame& frame, const std::vector<Box>& damage, double savedNow) const;
    void noteDrawn(const std::optional<std::vector<Box>>& changes, const Box& canvas);

    std::optional<Frame> m_lastFrame;  // What the last frame drawn drew.
    // Of the frame being drawn: what was recorded of it, the frame before it, and where they differ, if that is known.
    std::optional<Frame> m_recorded;
    std::optional<Frame> m_before;
    std::optional<std::vector<Box>> m_changes;
    // For each of the last frames shown, the newest first, where it differed from the one shown before it, or
    // nothing where that is not known.
    std::deque<std::optional<std::vector<Box>>> m_shownChanges;
    // Where the frames drawn since the last one shown differ from it, or nothing where that is not known.
    std::optional<std::vector<Box>> m_changedSinceShown;
    bool m_drawnSinceShown = false;  // The back buffer holds the last frame drawn.
    // What the still picture shows: the pieces that had stayed the same for a while, over the whole frame and as the
    // frame had them below the others.
    struct {
        Rect viewport;
        Size world;
        std::vector<Piece> pieces;  // In order; none while it shows nothing of use.
        int framesSinceDrawn = kStillAfterFrames;
        int framesBetween = kStillAfterFrames;  // At the least.
    } m_still;
};

}  // namespace engine::plan
