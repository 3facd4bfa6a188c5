#include "engine/FramePlan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::plan {
namespace {

/// A frame whose changes cover more of it than this is drawn whole.
constexpr double kMostChangedShare = 0.5;
/// The changed parts of a frame are drawn as at most this many rectangles.
constexpr std::size_t kMostChangedBoxes = 12;
/// Where pieces have come or gone, how far on in the other frame a piece is looked for.
constexpr std::size_t kMostPiecesApart = 16;
/// A back buffer older than this many frames is drawn whole.
constexpr std::size_t kMostBufferAge = 4;
/// How many earlier changes of a piece put off its joining the still picture, and how many frames by parts the
/// picture waits at the most before it is drawn again.
constexpr int kMostChangesCounted = 5;
constexpr int kMostFramesBetweenStill = 64;
/// How many layers, on average over the pixels drawn again, the picture of what stays must save to be used; and in how
/// many frames what it saves must make up for a frame drawn whole, for it to be drawn.
constexpr double kLeastLayersSaved = 0.5;
constexpr double kPaysBackWithin = 15;
/// How many of the pieces outside that picture it is placed under, at most; any piece after them stays out of it.
constexpr std::size_t kMostPiecesOver = 64;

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

}  // namespace

// Each box meets only the few kept so far, so the cost grows as the number of boxes and no faster, and it gives up as
// soon as the kept boxes pass the limit.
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

namespace {

/// Tells which pieces of a frame may be drawn first, each before every piece that it meets and that is drawn after it:
/// at every pixel, those first come before all of the others, in their own order, as in the frame.
class FirstPieces {
public:
    /// Where the pieces not taken lie, when they are drawn later: where they are now, or all that they have reached.
    explicit FirstPieces(bool byReach) : m_byReach(byReach) {}

    /// Whether `piece` may be drawn first, if it is one that could.
    bool take(const Piece& piece, bool could) {
        // What changes no pixel has nothing to give, nor to keep in order.
        if (piece.drawsNothing || piece.pixels.isEmpty()) return false;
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

/// Where `now` differs from `before`, if that can be told and is not too much. Counts how long the pieces of `now` have
/// stayed the same.
std::optional<std::vector<Box>> changesBetween(const Frame& before, Frame& now) {
    if (before.spoilt || now.spoilt || before.viewport != now.viewport || before.world != now.world) return {};
    return fewSeparateBoxes(changedPixels(before.pieces, now.pieces), now.box());
}

std::int64_t areaOf(const std::vector<Box>& boxes) {
    std::int64_t area = 0;
    for (const Box& box : boxes) area += box.area();
    return area;
}

}  // namespace

Box Box::around(const Rect& pixels) {
    return {static_cast<int>(std::floor(pixels.minX())) - 1, static_cast<int>(std::floor(pixels.minY())) - 1,
            static_cast<int>(std::ceil(pixels.maxX())) + 1, static_cast<int>(std::ceil(pixels.maxY())) + 1};
}

Box Box::rounded(const Rect& pixels) {
    return {static_cast<int>(std::lround(pixels.minX())), static_cast<int>(std::lround(pixels.minY())),
            static_cast<int>(std::lround(pixels.maxX())), static_cast<int>(std::lround(pixels.maxY()))};
}

Box Box::united(const Box& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

Box Box::intersection(const Box& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

Plan Planner::plan(Frame recorded, int age, bool copyHoldsIt) {
    if (!m_lastFrame) return whole(age);
    if (recorded.showsAs(*m_lastFrame)) return {.kind = Plan::Kind::kNothing};
    const Box canvas = recorded.box();
    std::optional<std::vector<Box>> changes = changesBetween(*m_lastFrame, recorded);
    std::optional<std::vector<Box>> damage;
    if (age > 0) {
        damage = damageAtAge(age, changes, canvas);
    } else if (copyHoldsIt) {
        damage = changes;
    }
    std::optional<StillUse> still;
    if (damage && !damage->empty()) still = useOfStill(recorded, *damage);
    if (!damage || damage->empty() || (still && still->drawsIt)) {
        Plan plan = whole(age);
        m_changes = std::move(changes);
        if (still) plan.intoStill = std::move(still->pieces);
        return plan;
    }
    const double redrawn = static_cast<double>(areaOf(*damage)) / static_cast<double>(canvas.area());
    Plan plan{.kind = Plan::Kind::kParts, .damage = std::move(*damage), .fromCopy = age <= 0, .redrawnShare = redrawn};
    if (still) plan.fromStill = std::move(still->pieces);
    m_recorded = std::move(recorded);
    m_changes = std::move(changes);
    return plan;
}

Plan Planner::whole(int age) {
    m_before = std::exchange(m_lastFrame, std::nullopt);
    m_recorded.reset();
    m_changes.reset();
    return {.kind = Plan::Kind::kWhole, .keepsCopy = age <= 0};
}

void Planner::drawnByParts() {
    if (!m_recorded) return;
    const Box canvas = m_recorded->box();
    m_lastFrame = std::exchange(m_recorded, std::nullopt);
    noteDrawn(std::exchange(m_changes, std::nullopt), canvas);
}

void Planner::drawnWhole(Frame frame, const Plan& plan) {
    // A frame drawn whole may yet have changed little, which the frames after it can build on; and its pieces count
    // how long they have stayed the same.
    if (m_before && (!m_changes || !plan.intoStill.empty())) m_changes = changesBetween(*m_before, frame);
    const Box canvas = frame.box();
    m_lastFrame = std::move(frame);
    m_before.reset();
    noteDrawn(std::exchange(m_changes, std::nullopt), canvas);
}

void Planner::drawnUnplanned() {
    m_lastFrame.reset();
    m_before.reset();
    m_recorded.reset();
    m_changes.reset();
    noteDrawn(std::nullopt, Box());
}

void Planner::stillTaken(const Frame& frame, const std::vector<bool>& inStill, bool taken) {
    m_still.pieces.clear();
    if (taken && frame.pieces.size() == inStill.size()) {
        for (std::size_t i = 0; i < inStill.size(); ++i) {
            if (inStill[i])
                m_still.pieces.push_back(
                    {.fingerprint = frame.pieces[i].fingerprint, .pixels = frame.pieces[i].pixels});
        }
    }
    m_still.viewport = frame.viewport;
    m_still.world = frame.world;
    m_still.framesSinceDrawn = 0;
}

void Planner::shown() {
    m_shownChanges.push_front(std::exchange(m_changedSinceShown, std::vector<Box>()));
    if (m_shownChanges.size() > kMostBufferAge) m_shownChanges.pop_back();
    m_drawnSinceShown = false;
}

/// What to draw of a frame that makes `changes` to the last one, into a back buffer that shows the frame shown `age`
/// frames ago. Nothing when the whole frame is to be drawn.
std::optional<std::vector<Box>> Planner::damageAtAge(int age, const std::optional<std::vector<Box>>& changes,
                                                     const Box& canvas) const {
    if (!changes) return {};
    // What was drawn since the last swap is still there: the buffer holds the last frame.
    if (m_drawnSinceShown) return changes;
    const auto older = static_cast<std::size_t>(age - 1);
    if (older > m_shownChanges.size()) return {};
    std::vector<Box> damage = *changes;
    for (std::size_t i = 0; i < older; ++i) {
        if (!m_shownChanges[i]) return {};
        damage.insert(damage.end(), m_shownChanges[i]->begin(), m_shownChanges[i]->end());
    }
    return fewSeparateBoxes(damage, canvas);
}

/// Which pieces of `frame` the still picture gives in a frame by parts that draws `damage` again. When it no longer
/// shows what it showed, it is to be drawn anew, of the pieces that have stayed the same for a while. Nothing when that
/// saves too little.
std::optional<Planner::StillUse> Planner::useOfStill(const Frame& frame, const std::vector<Box>& damage) {
    const std::vector<Piece>& pieces = frame.pieces;
    m_still.framesSinceDrawn = std::min(m_still.framesSinceDrawn + 1, kMostFramesBetweenStill);
    if (!m_still.pieces.empty() && m_still.viewport == frame.viewport && m_still.world == frame.world) {
        StillUse use{.pieces = std::vector<bool>(pieces.size())};
        FirstPieces first(false);
        std::size_t held = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const bool same = held < m_still.pieces.size() && pieces[i] == m_still.pieces[held];
            if (first.take(pieces[i], same)) use.pieces[i] = true, ++held;
        }
        if (held == m_still.pieces.size()) {
            // Pieces that have settled since the picture was taken, as those that were still coming in then, may
            // join it: it is drawn anew when what they would save pays that back.
            // Enough of what is drawn again lies under the changes that starting from the picture saves more than it
            // costs: the copy costs about a layer.
            const double covered = layersCovered(pieces, use.pieces, damage);
            const double savedNow = covered >= kLeastLayersSaved + 1 ? covered - 1 : 0;
            if (std::optional<StillUse> anew = stillAnew(frame, damage, savedNow)) return anew;
            return savedNow > 0 ? std::optional(std::move(use)) : std::nullopt;
        }
        m_still.pieces.clear();
        // A picture spoilt soon after it was drawn, as by something that moves across it, waits longer next time.
        const bool soon = m_still.framesSinceDrawn < kStillAfterFrames;
        m_still.framesBetween = soon ? std::min(2 * m_still.framesBetween, kMostFramesBetweenStill) : kStillAfterFrames;
    }
    return stillAnew(frame, damage, 0);
}

/// The still picture to be drawn anew for `frame`, of the pieces that have stayed the same for a while, if it is time
/// and it saves enough more, over the pixels of `damage`, than the `savedNow` layers that the picture saves there now.
std::optional<Planner::StillUse> Planner::stillAnew(const Frame& frame, const std::vector<Box>& damage,
                                                    double savedNow) const {
    if (m_still.framesSinceDrawn < m_still.framesBetween) return std::nullopt;
    const std::vector<Piece>& pieces = frame.pieces;
    StillUse use{.pieces = std::vector<bool>(pieces.size()), .drawsIt = true};
    // Not under what moves, wherever it has moved so far, so that the picture lasts.
    FirstPieces first(true);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        use.pieces[i] = first.take(pieces[i], pieces[i].unchangedFor >= kStillAfterFrames << pieces[i].changes);
    const double covered = layersCovered(pieces, use.pieces, damage);
    const double saved = (covered - 1 - savedNow) * static_cast<double>(areaOf(damage));
    if (covered < kLeastLayersSaved + 1 || saved * kPaysBackWithin < static_cast<double>(frame.box().area()))
        return std::nullopt;
    return use;
}

/// A frame has been drawn that makes `changes` to the last one, or unknown ones.
void Planner::noteDrawn(const std::optional<std::vector<Box>>& changes, const Box& canvas) {
    m_drawnSinceShown = true;
    if (!changes || !m_changedSinceShown) {
        m_changedSinceShown.reset();
        return;
    }
    m_changedSinceShown->insert(m_changedSinceShown->end(), changes->begin(), changes->end());
    m_changedSinceShown = fewSeparateBoxes(*m_changedSinceShown, canvas);
}

}  // namespace engine::plan
