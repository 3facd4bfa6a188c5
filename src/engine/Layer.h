// Nodes that cover the window: the scene at the root, layers and colour layers. They are placed by their bottom left
// corner and scale about their middle.
#pragma once

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    Layer();

    /// Adds a swallowing listener that calls the four functions below.
    TouchListener* listenToTouches();

    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
};

/// A layer filled with its colour and opacity; transparent until it is given one.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, Size size);
    ColorLayer();

    bool initWithColor(Color4 color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The root of the graph. The director owns the running one.
class Scene : public Layer {
public:
    static Scene* create();
};

}  // namespace engine
