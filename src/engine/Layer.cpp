/*
 * Sets up window-sized nodes and forwards touches to their virtual functions. A colour layer keeps
 * its fill in the node's own colour and opacity, which reach `draw` through the draw state,
 * already combined with what its parent passes down.
 */
#include "engine/Layer.h"

#include "engine/Renderer.h"
#include "engine/View.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    Node::setAnchorPoint(anchor::kCenter);
    Node::setContentSize(visibleSize());
}

TouchListener* Layer::listenToTouches() {
    TouchListener* listener = addTouchListener();
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    // A layer that takes touches also keeps the wheel from scrolling what it covers.
    listener->onWheel = [listener](Vec2, Vec2) { return listener->swallows; };
    return listener;
}

ColorLayer* ColorLayer::create(Color4 color) {
    return create(color, visibleSize());
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    auto* layer = make<ColorLayer>();
    layer->initWithColor(color);
    // Replaces the window size that the `Layer` constructor gave it.
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer() {
    Node::setOpacity(0);
}

bool ColorLayer::initWithColor(Color4 color) {
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    // The quad starts at the node's origin; `state.transform` already accounts for position, scale
    // and anchor.
    renderer.drawQuad({}, makeQuad({{}, getContentSize()}), state.transform, state.color);
}

Scene* Scene::create() {
    return make<Scene>();
}

}  // namespace engine
