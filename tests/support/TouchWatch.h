// To see where a touch went: the paths of nodes, and a watch on the listeners of nodes.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"

namespace support {

inline std::string PathOf(const engine::Node* node) {
    std::string path;
    for (; node && node->getParent(); node = node->getParent()) {
        path.insert(0, "/" + (node->getName().empty() ? std::string("?") : node->getName()));
    }
    return path;
}

inline bool IsUnder(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// The popup that holds the node: the nearest declared one above it, else the nearest popup; null on a bare screen.
inline engine::Node* PopupHolding(engine::Node* node) {
    engine::Node* nearest = nullptr;
    for (; node; node = node->getParent()) {
        auto* popup = dynamic_cast<CPopuLayer*>(node);
        if (!popup || IsTouchShield(popup)) continue;
        if (FindStacking(popup->getName())) return popup;
        if (!nearest) nearest = popup;
    }
    return nearest;
}

/// Notes every node given whose listener is asked about a touch (or, with `takenOnly`, takes one), for as long as it
/// lives.
class TouchWatch {
public:
    explicit TouchWatch(bool takenOnly = false) : m_takenOnly(takenOnly) {}
    ~TouchWatch() {
        for (auto& [listener, onBegan] : m_watched) listener->onBegan = onBegan;
    }
    TouchWatch(const TouchWatch&) = delete;
    TouchWatch& operator=(const TouchWatch&) = delete;

    void Watch(engine::Node& node) {
        for (engine::TouchListener* listener : node.getTouchListeners()) Watch(node, *listener);
    }

    /// Every node shown that could act on a touch: all but the layers that only take touches, such as a dimming
    /// layer or what takes them while a popup comes in or goes.
    void WatchEverything() {
        engine::director().getRunningScene()->forEachVisible([this](engine::Node& node) {
            if (!IsTouchShield(&node) && typeid(node) != typeid(CPopuLayer)) Watch(node);
        });
    }

    const std::set<std::string>& Reached() const { return m_reached; }

private:
    void Watch(engine::Node& node, engine::TouchListener& listener) {
        auto onBegan = listener.onBegan;
        m_watched.emplace_back(&listener, onBegan);
        listener.onBegan = [this, onBegan, path = PathOf(&node)](const engine::Touch& touch) {
            const bool taken = onBegan && onBegan(touch);
            if (taken || !m_takenOnly) m_reached.insert(path);
            return taken;
        };
    }

    bool m_takenOnly = false;
    std::vector<std::pair<engine::Ref<engine::TouchListener>, std::function<bool(const engine::Touch&)>>> m_watched;
    std::set<std::string> m_reached;
};

}  // namespace support
