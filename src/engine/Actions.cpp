// The actions that change a node. Those that combine others are in CompositeActions.cpp.
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace engine {

// Of several moves running on one node, only the one started last has an effect. Starting
// registers the move in the node's `m_latestMove`, and an older one goes on receiving updates but
// leaves the position alone, so the two never pull the node back and forth.
class MoveAction : public Action {
public:
    MoveAction(float seconds, Vec2 point, bool relative) : Action(seconds), m_point(point), m_relative(relative) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        target->m_latestMove = this;
        m_from = target->getPosition();
    }

    void update(float progress) override {
        if (getTarget()->m_latestMove != this) return;
        // The end is worked out from the starting position, not the current one, so steps do not
        // add up errors: from x 10 with an offset of 100, progress 0.5 gives 60.
        const Vec2 to = m_relative ? m_from + m_point : m_point;
        getTarget()->setPosition(Vec2(std::lerp(m_from.x, to.x, progress), std::lerp(m_from.y, to.y, progress)));
    }

private:
    Vec2 m_point;
    Vec2 m_from;
    bool m_relative;
};

namespace act {
namespace {

/// Reads a value from the node when it starts, and hands it to `apply` with each progress.
template <typename Read, typename Apply>
class Change : public Action {
public:
    Change(float seconds, Read read, Apply apply)
        : Action(seconds), m_read(std::move(read)), m_apply(std::move(apply)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // `std::invoke` accepts a member function such as `&Node::getRotation` as well as a free
        // one such as `scaleOf`. The value is read anew at each start, so an action run again
        // continues from the node's state at that time.
        m_from = std::invoke(m_read, *target);
    }

    void update(float progress) override { m_apply(*getTarget(), m_from, progress); }

private:
    Read m_read;
    Apply m_apply;
    std::invoke_result_t<Read, Node&> m_from{};
};

// Deduces both types, since a lambda's type has no name to write out in `make`.
template <typename Read, typename Apply>
Action* change(float seconds, Read read, Apply apply) {
    return make<Change<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

// Takes nothing from the node at the start. With a duration of 0, `seek` passes it only the
// progress 1, which is how the immediate actions below are built.
class Tween : public Action {
public:
    using Function = std::function<void(Node& target, float progress)>;

    Tween(float seconds, Function function) : Action(seconds), m_function(std::move(function)) {}

    void update(float progress) override { m_function(*getTarget(), progress); }

private:
    Function m_function;
};

class Blink : public Action {
public:
    Blink(float seconds, int times) : Action(seconds), m_times(times) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        m_wasVisible = target->isVisible();
    }

    void update(float progress) override {
        // Each blink is a hidden half, then a visible one. With 2 times, progress 0.3 gives 1.2,
        // cut to 1: visible; 0.6 gives 2: hidden. Progress 1 gives an even number, hidden, so the
        // final state comes from `stop`.
        const auto halfBlinks = static_cast<int>(progress * static_cast<float>(2 * m_times));
        getTarget()->setVisible(halfBlinks % 2 == 1);
    }

    void stop() override {
        // Must come before the base call, which sets the target to null.
        getTarget()->setVisible(m_wasVisible);
        Action::stop();
    }

private:
    int m_times;
    bool m_wasVisible = true;
};

class Animate : public Action {
public:
    // The base is initialized before `m_frames`, so the size is read before the vector is moved
    // from. Four frames of 0.1 seconds last 0.4 seconds.
    Animate(std::vector<SpriteFrame> frames, float secondsPerFrame, bool restore)
        : Action(secondsPerFrame * static_cast<float>(frames.size())),
          m_frames(std::move(frames)),
          m_restore(restore) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // Null for a node that is no sprite; the action then changes nothing but still takes its
        // time.
        m_sprite = dynamic_cast<Sprite*>(target);
        if (m_sprite && m_restore) m_original = m_sprite->getSpriteFrame();
        // Matches no index, so a repeated run sets its first frame again even if it is the one
        // shown last.
        m_shown = -1;
    }

    void update(float progress) override {
        if (!m_sprite || m_frames.empty()) return;
        const auto count = static_cast<int>(m_frames.size());
        // With 4 frames, progress 0.6 gives 2.4, so index 2. Progress 1 would give 4, one past the
        // end, and an easing may go beyond either end; the clamp keeps the index valid.
        const int index = std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1);
        // Sets the frame only when the index changes, not on every update.
        if (std::exchange(m_shown, index) != index) m_sprite->setSpriteFrame(m_frames[index]);
    }

    void stop() override {
        // Also runs when the action is stopped early. Without `restore` the sprite keeps the frame
        // it shows.
        if (m_sprite && m_restore) m_sprite->setSpriteFrame(m_original);
        Action::stop();
    }

private:
    std::vector<SpriteFrame> m_frames;
    bool m_restore;
    Sprite* m_sprite = nullptr;
    SpriteFrame m_original;
    int m_shown = -1;
};

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

// An easing that overshoots can leave the range of a byte: from 0 to 255 at progress 1.1 is about
// 280, which is held at 255 before the cast.
std::uint8_t lerpChannel(float from, float to, float progress) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}

}  // namespace

Action* call(std::function<void()> function) {
    return make<Tween>(0, [body = std::move(function)](Node&, float) {
        if (body) body();
    });
}

Action* callWithTarget(std::function<void(Node*)> function) {
    return make<Tween>(0, [body = std::move(function)](Node& node, float) {
        if (body) body(&node);
    });
}

Action* show() {
    return callWithTarget([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return callWithTarget([](Node* node) { node->setVisible(false); });
}

Action* place(Vec2 position) {
    return callWithTarget([position](Node* node) { node->setPosition(position); });
}

Action* removeSelf() {
    return callWithTarget([](Node* node) { node->removeFromParent(); });
}

// Does nothing to the node; only its duration matters, as a pause among other actions.
Action* delay(float seconds) {
    return make<Tween>(seconds, [](Node&, float) {});
}

Action* moveTo(float seconds, Vec2 position) {
    return make<MoveAction>(seconds, position, false);
}

Action* moveBy(float seconds, Vec2 offset) {
    return make<MoveAction>(seconds, offset, true);
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, scaleOf, [scaleX, scaleY](Node& node, Vec2 from, float progress) {
        node.setScale(std::lerp(from.x, scaleX, progress), std::lerp(from.y, scaleY, progress));
    });
}

Action* scaleBy(float seconds, float factor) {
    return change(seconds, scaleOf, [factor](Node& node, Vec2 from, float progress) {
        // The factor grows from 1 and multiplies both starting scales, keeping their ratio. A
        // scale of 1.5 with factor 2 is 2.25 halfway and 3 at the end.
        const Vec2 scale = from * std::lerp(1.0F, factor, progress);
        node.setScale(scale.x, scale.y);
    });
}

Action* rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::getRotation, [degrees](Node& node, float from, float progress) {
        // `std::remainder` brings the turn into -180 to 180. From 350 to 10 the difference of -340
        // becomes 20, so the rotation runs from -10, the same direction as 350, up to 10. Counting
        // back from the goal makes it end on exactly `degrees`.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0F) * (1 - progress));
    });
}

// The angle is not shortened as in `rotateTo`: 720 makes two full turns.
Action* rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::getRotation,
                  [degrees](Node& node, float from, float progress) { node.setRotation(from + degrees * progress); });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return change(seconds, &Node::getOpacity, [opacity](Node& node, std::uint8_t from, float progress) {
        node.setOpacity(lerpChannel(from, opacity, progress));
    });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color3 color) {
    return change(seconds, &Node::getColor, [color](Node& node, Color3 from, float progress) {
        node.setColor({lerpChannel(from.r, color.r, progress), lerpChannel(from.g, color.g, progress),
                       lerpChannel(from.b, color.b, progress)});
    });
}

Action* blink(float seconds, int times) {
    return make<Blink>(seconds, times);
}

// Begins at `startDegrees` whatever angle the node has, as nothing is read from it.
Action* orbit(float seconds, float startDegrees, float deltaDegrees) {
    return make<Tween>(seconds,
                       [=](Node& node, float progress) { node.setOrbitAngle(startDegrees + deltaDegrees * progress); });
}

Action* animate(std::vector<SpriteFrame> frames, float secondsPerFrame, bool restore) {
    return make<Animate>(std::move(frames), secondsPerFrame, restore);
}

Action* progressFromTo(float seconds, float fromPercent, float toPercent) {
    return make<Tween>(seconds, [=](Node& node, float progress) {
        // On a node that is no `ProgressTimer` this only lets the time pass.
        if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) {
            timer->setPercentage(std::lerp(fromPercent, toPercent, progress));
        }
    });
}

Action* tween(float seconds, std::function<void(float progress)> function) {
    return make<Tween>(seconds, [body = std::move(function)](Node&, float progress) { body(progress); });
}

}  // namespace act
}  // namespace engine
