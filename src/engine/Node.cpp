/*
 * Implements the scene graph's node: tree, life cycle, placement, actions, timers, listeners and
 * drawing order. A node keeps its parts and its children in two lists, both sorted by z order.
 * `attach` and `detach` are where a node joins or leaves a parent, and they call `onEnter` and
 * `onExit` when the parent or node is running. A node with work to do puts itself on the
 * director's list of awake nodes, and `advance` then steps its actions and timers. Transforms and
 * colours are combined on the way down from the parent during `visit`.
 */
#include "engine/Node.h"

#include <algorithm>
#include <utility>

#include "engine/Action.h"
#include "engine/Director.h"

namespace engine {
namespace {

// Shares one key space with the node's other timers, so a timer scheduled under this name would
// stand in for `update`.
constexpr std::string_view kUpdateKey = "engine.update";

int s_liveCount = 0;

template <typename T, typename Predicate>
T* firstOf(const std::vector<Ref<T>>& objects, Predicate matches) {
    const auto found = std::find_if(objects.begin(), objects.end(), matches);
    return found == objects.end() ? nullptr : found->get();
}

}  // namespace

Node* Node::create() {
    return make<Node>();
}

Node::Node() {
    ++s_liveCount;
}

Node::~Node() {
    // Children and actions may outlive this node through other references, so their raw pointers
    // back to it must be cleared. The event callbacks capture `this` and have to go as well.
    for (Node* node : partsAndChildren()) node->m_parent = nullptr;
    for (Action* action : m_actions) action->m_target = nullptr;
    for (const ListenerId id : m_eventListeners) events().removeListener(id);
    --s_liveCount;
}

int Node::liveCount() {
    return s_liveCount;
}

// Tree

void Node::addChild(Node* child) {
    attach(child, false);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    // Set before attaching, so that the node is inserted at its right place at once.
    child->setLocalZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, zOrder);
}

void Node::addPart(Node* part, int zOrder) {
    if (!part) return;
    part->setLocalZOrder(zOrder);
    attach(part, true);
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (child && child->m_parent == this) detach(child, cleanUp);
}

void Node::removeAllChildren() {
    // `getChildren` returns a copy, so removing from the real list does not disturb the loop.
    for (Node* child : Node::getChildren()) Node::removeChild(child);
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = getChildByName(name)) removeChild(child);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) removeChild(child);
}

void Node::removeFromParent(bool cleanUp) {
    if (!m_parent) return;
    if (m_isPart) {
        m_parent->detach(this, cleanUp);
    } else {
        m_parent->removeChild(this, cleanUp);
    }
}

void Node::attach(Node* node, bool asPart) {
    if (!node) return;
    // Without clean-up, so a node that moves to another parent keeps its actions and timers.
    node->removeFromParent(false);
    node->m_parent = this;
    node->m_isPart = asPart;
    insertByZOrder(node);
    // Comes last, so that `onEnter` finds the node already in the tree. Under a parent that is not
    // running, it waits for the parent's own `onEnter`.
    if (m_running) node->onEnter();
}

void Node::detach(Node* node, bool cleanUp) {
    // Out of the list first, so that a second removal from within `onExit` or `cleanup` finds nothing to do.
    if (std::erase(siblingsOf(node), node) == 0) return;
    if (node->m_running) node->onExit();
    if (cleanUp) node->cleanup();
    // Cleared last, so `onExit` and `cleanup` can still reach the parent.
    node->m_parent = nullptr;
}

void Node::insertByZOrder(Node* node) {
    Nodes& siblings = siblingsOf(node);
    // The upper bound puts a node after those of equal order: adding 0 to 0, 0, 5 gives it the
    // third place. Among equals, the one added later is therefore drawn later.
    siblings.insert(std::ranges::upper_bound(siblings, node->m_zOrder, {}, [](Node* other) { return other->m_zOrder; }),
                    node);
}

void Node::setLocalZOrder(int zOrder) {
    // An unchanged order leaves the node where it is. A changed one moves it behind those that
    // already have the new order.
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent) return;
    if (std::erase(m_parent->siblingsOf(this), this) > 0) m_parent->insertByZOrder(this);
}

std::vector<Node*> Node::getChildren() const {
    return {m_children.begin(), m_children.end()};
}

std::vector<Node*> Node::partsAndChildren() const {
    std::vector<Node*> nodes(m_parts.begin(), m_parts.end());
    nodes.insert(nodes.end(), m_children.begin(), m_children.end());
    return nodes;
}

Node* Node::getChildByName(std::string_view name) const {
    return firstOf(m_children, [name](const Node* child) { return child->m_name == name; });
}

Node* Node::getChildByTag(int tag) const {
    return firstOf(m_children, [tag](const Node* child) { return child->m_tag == tag; });
}

Node* Node::findDescendant(std::string_view name) const {
    // Searches level by level, so the nearest match wins, with a node's parts before its children.
    // The node itself is not considered.
    std::vector<Node*> queue = partsAndChildren();
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (queue[next]->m_name == name) return queue[next];
        const std::vector<Node*> below = queue[next]->partsAndChildren();
        queue.insert(queue.end(), below.begin(), below.end());
    }
    return nullptr;
}

// Life cycle. Any of these calls may change the tree, hence the copies and the checks.

void Node::onEnter() {
    m_running = true;
    wake();
    for (Node* node : partsAndChildren()) {
        // An earlier sibling's `onEnter` may have stopped this node, moved the next one away or
        // already started it.
        if (m_running && node->m_parent == this && !node->m_running) node->onEnter();
    }
}

void Node::onExit() {
    // Cleared before the children are told, so a node attached during the exit is not started.
    m_running = false;
    for (Node* node : partsAndChildren()) {
        if (node->m_parent == this && node->m_running) node->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* node : partsAndChildren()) {
        if (node->m_parent == this) node->cleanup();
    }
}

// Place

void Node::setPosition(Vec2 position) {
    m_position = position;
}

void Node::setAnchorPoint(Vec2 anchorPoint) {
    m_anchorPoint = anchorPoint;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
}

void Node::setScale(float scale) {
    m_scale = {scale, scale};
}

void Node::setScale(float x, float y) {
    if (x == y) {
        setScale(x);
    } else {
        setScaleX(x);
        setScaleY(y);
    }
}

void Node::setScaleX(float scale) {
    m_scale.x = scale;
}

void Node::setScaleY(float scale) {
    m_scale.y = scale;
}

void Node::setRotation(float degrees) {
    m_rotation = {degrees, degrees};
}

Transform Node::getNodeToParentTransform() const {
    // The orbit turns the node about its vertical axis, seen flat: 60 degrees halves its width,
    // and 180 mirrors it.
    const float scaleX = m_orbitAngle == 0 ? m_scale.x : m_scale.x * std::cos(toRadians(m_orbitAngle));
    Transform transform = Transform::scaling(scaleX, m_scale.y);
    if (m_rotation != Vec2()) {
        const float lean = toRadians(m_rotation.x);
        const float tilt = toRadians(m_rotation.y);
        // The rotation is applied after the scale, so scaling follows the node's own axes.
        // Different x and y angles skew the node.
        transform = Transform{std::cos(tilt), -std::sin(tilt), std::sin(lean), std::cos(lean)} * transform;
    }
    const Vec2 pivot = m_contentSize.at(m_anchorPoint);
    // Chosen so that the anchor point lands on the position. For size 100 by 50, centre anchor,
    // scale 2 and position (200, 100), the origin is (200, 100) - (100, 50) = (100, 50). When the
    // position ignores the anchor, the pivot is added first, which gives (150, 75). The transform
    // must have no translation yet at this point.
    const Vec2 origin = (m_positionIgnoresAnchor ? m_position + pivot : m_position) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::getNodeToWorldTransform() const {
    const Transform local = getNodeToParentTransform();
    // Walks up to the root on each call; nothing is cached.
    return m_parent ? m_parent->getNodeToWorldTransform() * local : local;
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return getNodeToWorldTransform().apply(point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getNodeToWorldTransform().inverse().apply(worldPoint);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect({}, getContentSize()));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect({}, getContentSize()));
}

bool Node::hitTest(Vec2 worldPoint) const {
    const Rect area({}, getContentSize());
    // Testing in the node's own space makes this right for turned and scaled nodes too. A node
    // without area is never hit.
    return !area.isEmpty() && area.contains(convertToNodeSpace(worldPoint));
}

// Look

void Node::setVisible(bool visible) {
    m_visible = visible;
}

bool Node::isShown() const {
    return m_running && m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(std::uint8_t opacity) {
    m_color.a = opacity;
}

void Node::setColor(Color3 color) {
    // Opacity lives in the alpha of `m_color`, so it has to be carried over.
    m_color = Color4(color, m_color.a);
}

// Actions and timers

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action has one target at a time. Running it again on the same node restarts it instead of
    // listing it twice.
    if (Node* previous = action->getTarget()) previous->stopAction(action);
    m_actions.emplace_back(action);
    // `advance` skips actions started in the current frame, so the first step comes in a later
    // one.
    action->m_startFrame = director().getFrameCount();
    action->startWithTarget(this);
    wake();
    return action;
}

void Node::stopAction(Action* action) {
    if (std::erase(m_actions, action) > 0) action->stop();
}

void Node::stopActionByTag(int tag) {
    // An unknown tag gives null, which matches nothing in the list, as `runAction` refuses null.
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    // The list is emptied first, so whatever `stop` sets off finds no old actions here, and the
    // exchanged copy keeps them alive through the loop.
    for (Action* action : std::exchange(m_actions, {})) action->stop();
}

Action* Node::getActionByTag(int tag) const {
    return firstOf(m_actions, [tag](const Action* action) { return action->getTag() == tag; });
}

void Node::schedule(std::string key, float interval, TimerCallback callback, float delay) {
    m_timers.schedule(std::move(key), interval, std::move(callback), delay);
    wake();
}

void Node::scheduleOnce(std::string key, float delay, TimerCallback callback) {
    m_timers.scheduleOnce(std::move(key), delay, std::move(callback));
    wake();
}

void Node::scheduleUpdate() {
    if (!isScheduled(kUpdateKey)) schedule(std::string(kUpdateKey), 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::wake() {
    // The flag keeps the node from entering the director's list twice.
    if (m_awake || !isBusy()) return;
    m_awake = true;
    director().m_awakeNodes.emplace_back(this);
}

void Node::advance(float seconds) {
    const std::uint64_t frame = director().getFrameCount();
    // A callback may stop any action, or start it afresh.
    const auto isDue = [&](const Action* action) { return action->m_target == this && action->m_startFrame != frame; };
    // A copy, because a step may add or remove actions.
    for (Action* action : std::vector(m_actions)) {
        if (!m_running || !isDue(action)) continue;
        action->step(seconds);
        // Checked again, since the step may have stopped the action or restarted it; a restarted
        // one must not be ended here.
        if (isDue(action) && action->isOverAt(action->m_elapsed)) stopAction(action);
    }
    // Timers come after the actions, and not at all if an action took the node off the stage.
    if (m_running) m_timers.advance(seconds);
}

// Listeners

TouchListener* Node::addTouchListener() {
    return m_touchListeners.emplace_back(make<TouchListener>());
}

void Node::removeTouchListener(TouchListener* listener) {
    std::erase(m_touchListeners, listener);
}

ListenerId Node::addEventListener(std::string_view event, EventCallback callback) {
    // Events that arrive while the node is not running are dropped, not saved for later.
    auto whileRunning = [this, call = std::move(callback)](const std::any& payload) {
        if (m_running) call(payload);
    };
    return m_eventListeners.emplace_back(events().addListener(event, std::move(whileRunning)));
}

// Drawing

template <typename Self, typename Other>
void Node::inDrawingOrder(Self self, Other other) {
    // By index, since drawing a node may add to its siblings.
    std::size_t child = 0;
    std::size_t part = 0;
    while (child < m_children.size() && m_children[child]->m_zOrder < 0) other(*m_children[child++]);
    // Children below 0 come before the node itself, then parts up to 0, the remaining children and
    // the parts above 0. With children at -1 and 0 and parts at 0 and 1: child -1, the node, part
    // 0, child 0, part 1. Both indices just move forward, which relies on the lists being sorted.
    self();
    while (part < m_parts.size() && m_parts[part]->m_zOrder <= 0) other(*m_parts[part++]);
    while (child < m_children.size()) other(*m_children[child++]);
    while (part < m_parts.size()) other(*m_parts[part++]);
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    // A hidden node takes its whole subtree with it.
    if (m_visible) drawTree(renderer, {parent.transform * getNodeToParentTransform(), parent.color * m_color});
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    // White and 255 are neutral when multiplied, so a child of a node that does not cascade keeps
    // its own colour or opacity.
    const Color4 cascaded(m_cascadesColor ? state.color.rgb() : color::kWhite, m_cascadesOpacity ? state.color.a : 255);
    const DrawState forChildren{state.transform, cascaded};
    // Parts belong to the node's own look, so they take its full colour and opacity whatever the
    // cascade flags say.
    inDrawingOrder([&] { draw(renderer, state); },
                   [&](Node& node) { node.visit(renderer, node.m_isPart ? state : forChildren); });
}

void Node::forEachVisible(const std::function<void(Node&)>& function) {
    // Goes in the same order as drawing, so later calls are for nodes drawn on top. Hidden
    // ancestors of the starting node are not checked.
    if (m_visible) inDrawingOrder([&] { function(*this); }, [&](Node& node) { node.forEachVisible(function); });
}

}  // namespace engine
