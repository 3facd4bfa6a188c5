// The base of everything that a finger operates: it hit-tests, tracks one touch and reports it. Its parent owns it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

class Sprite;

/// Whether the name of a picture is a file's or that of a frame in the frame cache.
enum class PictureKind { kFile = 0, kFrame = 1 };

/// Nothing for an empty name; nothing, and a miss, for a missing picture.
std::optional<SpriteFrame> loadPicture(std::string_view name, PictureKind kind);

/// Anchored at its middle. It takes no touch until `setTouchEnabled`, which the interactive kinds call themselves.
class Widget : public Node {
public:
    /// A touch begins and then either ends on the widget or is cancelled: lifted elsewhere, or turned into a scroll.
    using TouchCallback = std::function<void(Widget* sender, TouchPhase phase)>;
    /// Reports a change of state; `event` is one of the sender's own event kinds.
    using EventCallback = std::function<void(Widget* sender, int event)>;

    static Widget* create();
    Widget();

    void setTouchCallback(TouchCallback callback) { m_touchCallback = std::move(callback); }
    /// Runs after the touch callback has heard `kEnded`.
    void setClickCallback(std::function<void(Widget* sender)> callback) { m_clickCallback = std::move(callback); }
    void setEventCallback(EventCallback callback) { m_eventCallback = std::move(callback); }
    const EventCallback& getEventCallback() const { return m_eventCallback; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_listener && m_listener->enabled; }
    /// On at first. Only has an effect once touch is enabled.
    void setSwallowTouches(bool swallows);

    /// A disabled widget looks it, and neither it nor a widget under it takes a touch.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// Whether a finger is down on it.
    bool isHighlighted() const { return m_highlighted; }

    /// While on, the widget has the size of its picture or text; while off, the size that `setContentSize` last gave.
    /// It starts on for the kinds that have a size of their own.
    virtual void setContentAdaptation(bool adapts);
    bool adaptsToContent() const { return m_adapts; }
    void setContentSize(Size size) override;

    /// Mirrors the widget's pictures, but not its title or children.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    /// A copy without the children; null for a kind that does not override `createCloneInstance`.
    Widget* clone() const;
    virtual std::string getDescription() const { return "Widget"; }

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

protected:
    /// The touch was lifted on the widget. Runs the touch and click callbacks.
    virtual void releaseUpEvent();
    void dispatchEvent(int event);

    virtual Widget* createCloneInstance() const { return nullptr; }
    virtual void copySpecialProperties(const Widget* /*model*/) {}

    /// The size of the picture or text; nothing for a kind without one.
    virtual std::optional<Size> getNaturalSize() const { return std::nullopt; }
    /// Brings the parts into line with the size, the flips, and the enabled and highlighted states.
    virtual void updateParts() {}
    /// To be called when the natural size or anything else that `updateParts` reads has changed.
    void refresh();
    /// Centres a picture on the widget, at the widget's size and with its flips.
    void stretchOver(Sprite* picture) const;

    /// Hears of each touch that a widget under this one has claimed. True when it has taken the touch over.
    virtual bool interceptTouch(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }
    /// Whether a widget above this one, such as a scroll view, may take over the current touch.
    virtual bool yieldsTouch() const { return true; }
    virtual bool clipsTouches() const { return false; }

    /// Whether the point is on the widget, not clipped away, and neither it nor a widget above it is disabled.
    bool acceptsTouchAt(Vec2 worldPoint) const;
    /// Null until touch has been enabled.
    TouchListener* getTouchListener() const { return m_listener; }

private:
    void setHighlighted(bool highlighted);
    void report(TouchPhase phase);
    bool offerToAncestors(TouchPhase phase, const Touch& touch);

    TouchCallback m_touchCallback;
    std::function<void(Widget*)> m_clickCallback;
    EventCallback m_eventCallback;
    Ref<TouchListener> m_listener;
    std::optional<Size> m_givenSize;
    bool m_enabled = true;
    bool m_tracking = false;
    bool m_highlighted = false;
    bool m_adapts = true;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace engine
