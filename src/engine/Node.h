// A node of the scene graph: a place, children, actions, timers and touch listeners. Its parent owns it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Events.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine {

class Action;
class Renderer;

/// What a node is drawn with: the map from its space to the world, and its colour and opacity (not premultiplied).
struct DrawState {
    Transform transform;
    Color4 color;
};

class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    /// Run by `engine::create` after construction. The engine's own classes need no call to it.
    virtual bool init() { return true; }

    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // Identity

    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    /// A slot for the node's user; not owned.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Tree. Children draw by rising z, equal z in the order added, negative z behind their parent.

    /// Null is ignored; a child of another node moves here.
    virtual void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, std::string name);
    /// Without `cleanUp` the child keeps its actions and timers, which wait until it is in the scene again.
    virtual void removeChild(Node* child, bool cleanUp = true);
    virtual void removeAllChildren();
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);
    void removeFromParent(bool cleanUp = true);

    Node* getParent() const { return m_parent; }
    /// A copy in drawing order, so that a loop over it may add and remove children.
    virtual std::vector<Node*> getChildren() const;
    virtual Node* getChildByName(std::string_view name) const;
    virtual Node* getChildByTag(int tag) const;
    /// The nearest node of that name at any depth, parts included.
    Node* findDescendant(std::string_view name) const;

    /// Null too when the child is not a `T`.
    template <typename T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <typename T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return m_zOrder; }

    // Life cycle. An override calls the base.

    /// Whether the node is in the running scene.
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and timers of the node and of everything under it. Runs on removal.
    virtual void cleanup();

    // Place. The position is where the anchor point lies in the parent; children count from the bottom left corner.

    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    /// As fractions of the size that was set: overriding `getContentSize` does not move a node.
    virtual void setAnchorPoint(Vec2 anchorPoint);
    Vec2 getAnchorPoint() const { return m_anchorPoint; }
    /// Places the node by its bottom left corner, while it still scales and turns about its anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore) { m_positionIgnoresAnchor = ignore; }

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    void setScale(float x, float y);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }

    /// Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation.x; }
    /// The two halves of a rotation: X leans the node's vertical axis, Y its horizontal one.
    void setRotationSkewX(float degrees) { m_rotation.x = degrees; }
    void setRotationSkewY(float degrees) { m_rotation.y = degrees; }
    float getRotationSkewX() const { return m_rotation.x; }
    float getRotationSkewY() const { return m_rotation.y; }
    /// Turns the node about its vertical axis, as a card is turned over: at 90 and 270 degrees it is edge-on.
    void setOrbitAngle(float degrees) { m_orbitAngle = degrees; }
    float getOrbitAngle() const { return m_orbitAngle; }

    virtual Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// The upright rectangle around the node, in its parent's space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    virtual bool hitTest(Vec2 worldPoint) const;

    // Look. Colour and opacity reach the children only when cascading is switched on.

    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    /// In the running scene, and neither hidden nor under a hidden node.
    bool isShown() const;
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return m_color.a; }
    virtual void setColor(Color3 color);
    Color3 getColor() const { return m_color.rgb(); }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadesOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadesOpacity; }
    void setCascadeColorEnabled(bool enabled) { m_cascadesColor = enabled; }

    // Actions (engine/Actions.h) and timers (see `Timers`). Both run only while the node is in the running scene.

    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(m_actions.size()); }

    void schedule(std::string key, float interval, TimerCallback callback, float delay = 0);
    void scheduleOnce(std::string key, float delay, TimerCallback callback);
    void unschedule(std::string_view key) { m_timers.unschedule(key); }
    void unscheduleAll() { m_timers.unscheduleAll(); }
    bool isScheduled(std::string_view key) const { return m_timers.isScheduled(key); }
    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Listeners. They last as long as the node, and are heard only while it is in the running scene.

    /// A new listener, for the caller to fill in. Of a node's listeners the latest is asked first.
    TouchListener* addTouchListener();
    void removeTouchListener(TouchListener* listener);
    const std::vector<Ref<TouchListener>>& getTouchListeners() const { return m_touchListeners; }
    ListenerId addEventListener(std::string_view event, EventCallback callback);

    // Drawing

    /// Draws the node and everything under it, given its parent's state.
    void visit(Renderer& renderer, const DrawState& parent);
    /// Calls `function` for the node and every visible node under it, in drawing order.
    void forEachVisible(const std::function<void(Node&)>& function);

protected:
    /// Draws the node's own picture.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the node with its parts and children. A node that clips wraps this.
    virtual void drawTree(Renderer& renderer, const DrawState& state);

    /// Adds a node that this one is made of, such as a button's picture. A part is not among the children and always
    /// takes on its owner's colour and opacity. It draws under the children, or over them when its z is positive.
    /// `removeFromParent` removes it.
    void addPart(Node* part, int zOrder = 0);

private:
    friend class Director;
    friend class MoveAction;
    using Nodes = std::vector<Ref<Node>>;

    void attach(Node* node, bool asPart);
    void detach(Node* node, bool cleanUp);
    void insertByZOrder(Node* node);
    Nodes& siblingsOf(const Node* node) { return node->m_isPart ? m_parts : m_children; }
    std::vector<Node*> partsAndChildren() const;
    template <typename Self, typename Other>
    void inDrawingOrder(Self self, Other other);

    bool isBusy() const { return m_running && !(m_actions.empty() && m_timers.isEmpty()); }
    void wake();
    void advance(float seconds);

    std::string m_name;
    int m_tag = kNoTag;
    int m_zOrder = 0;
    void* m_userData = nullptr;

    Node* m_parent = nullptr;
    Nodes m_children;
    Nodes m_parts;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    Vec2 m_scale{1, 1};
    Vec2 m_rotation;
    float m_orbitAngle = 0;
    Color4 m_color;

    bool m_isPart = false;
    bool m_running = false;
    bool m_awake = false;  // On the director's list of nodes to advance.
    bool m_visible = true;
    bool m_positionIgnoresAnchor = false;
    bool m_cascadesOpacity = false;
    bool m_cascadesColor = false;

    std::vector<Ref<Action>> m_actions;
    const Action* m_latestMove = nullptr;  // Only compared, never followed.
    Timers m_timers;
    std::vector<Ref<TouchListener>> m_touchListeners;
    std::vector<ListenerId> m_eventListeners;
};

}  // namespace engine
