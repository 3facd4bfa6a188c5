// A window onto a larger inner container, moved by dragging, flinging or the wheel. Its parent owns it.
#pragma once

#include <optional>

#include "engine/ui/Panel.h"

namespace engine {

class DrawNode;

/// Its children live in the inner container, and are placed from that container's bottom left corner.
class ScrollView : public Panel {
public:
    enum class Direction { kVertical, kHorizontal, kBoth };

    static ScrollView* create();
    ScrollView();

    /// Vertical at first.
    void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    /// Lets the content be pulled past its ends, from where it springs back. Off at first.
    void setBounceEnabled(bool enabled) { m_bounces = enabled; }
    bool isBounceEnabled() const { return m_bounces; }
    /// The bar shows while the content moves. On at first.
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const;

    /// Shows the container's top left corner. The container is never smaller than the view.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return m_container->getContentSize(); }
    Node* getInnerContainer() const { return m_container; }

    /// How far the view is from the container's left edge (x) and top edge (y).
    Vec2 getScrollOffset() const { return m_offset; }
    Vec2 getMaxScrollOffset() const;
    /// Whether it is being dragged or is still moving.
    bool isScrolling() const;

    // These stop at the container's ends. An attenuated scroll slows down as it arrives.
    void jumpTo(Vec2 offset);
    void jumpToTop() { jumpTo({m_offset.x, 0}); }
    void jumpToBottom() { jumpTo({m_offset.x, getMaxScrollOffset().y}); }
    void jumpToPercentHorizontal(float percent) { jumpTo({getMaxScrollOffset().x * percent / 100, m_offset.y}); }
    void jumpToPercentVertical(float percent) { jumpTo({m_offset.x, getMaxScrollOffset().y * percent / 100}); }
    void scrollTo(Vec2 offset, float seconds, bool attenuated = true);
    void scrollToTop(float seconds, bool attenuated = true) { scrollTo({m_offset.x, 0}, seconds, attenuated); }

    using Node::addChild;
    using Node::getChildByName;
    using Node::getChildByTag;
    void addChild(Node* child) override;
    void removeChild(Node* child, bool cleanUp = true) override;
    void removeAllChildren() override;
    std::vector<Node*> getChildren() const override { return m_container->getChildren(); }
    Node* getChildByName(std::string_view name) const override { return m_container->getChildByName(name); }
    Node* getChildByTag(int tag) const override { return m_container->getChildByTag(tag); }
    void setContentSize(Size size) override;
    void cleanup() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The children, the direction or the size have changed.
    virtual void onContentChanged() {}
    /// The finger has let go at that speed, in points of offset a second.
    virtual void onRelease(Vec2 velocity);
    /// `notches` is positive towards the end of the content.
    virtual void onWheel(Vec2 notches);
    /// A `scrollTo` has arrived; never called from within `scrollTo` itself.
    virtual void onScrollArrived() {}
    virtual void onOffsetChanged() {}

    /// Unlike `setInnerContainerSize`, keeps the scroll offset as far as it can.
    void resizeContainer(Size size);

    bool interceptTouch(TouchPhase phase, const Touch& touch) override;
    bool yieldsTouch() const override { return !m_dragging; }

private:
    struct Glide {
        Vec2 from;
        Vec2 to;
        float duration;
        bool attenuated;
        float elapsed = 0;
    };

    Vec2 alongDirection(Vec2 vector) const;
    Vec2 clamped(Vec2 offset) const;
    /// The change of offset that keeps the content under a finger that has moved between two points of the world.
    Vec2 offsetChange(Vec2 from, Vec2 to) const;
    bool isDrag(const Touch& touch) const;
    void hold();
    void drag(Vec2 from, Vec2 to);
    void release();
    void setOffset(Vec2 offset);
    void showScrollBar();

    void startMotion();
    void stopMotion();
    void move(float seconds);
    void glide(float seconds);
    void coast(float seconds);

    Node* m_container;
    DrawNode* m_scrollBar;
    Direction m_direction = Direction::kVertical;
    Size m_wantedContainerSize;
    Vec2 m_offset;
    Vec2 m_offsetLastFrame;
    Vec2 m_velocity;
    std::optional<Glide> m_glide;
    bool m_bounces = false;
    bool m_dragging = false;
    /// The finger that is down has stopped a motion.
    bool m_interrupted = false;
};

}  // namespace engine
