// Named events with an optional payload. The director owns the one dispatcher; engine thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Fired when a frame has been drawn and not yet shown, so that it can be read back.
inline constexpr std::string_view kAfterDrawEvent = "engine.afterDraw";

/// 0 is no listener.
using ListenerId = std::uint64_t;
using EventCallback = std::function<void(const std::any& payload)>;

class EventDispatcher {
public:
    /// Listens until removed. A node uses `Node::addEventListener`, which ends with the node.
    ListenerId addListener(std::string_view event, EventCallback callback);
    void removeListener(ListenerId id);
    void removeListeners(std::string_view event);
    void clear();
    bool hasListener(std::string_view event) const;

    /// Calls the listeners in the order they were added. They may add and remove listeners, themselves included.
    void dispatch(std::string_view event, const std::any& payload = {});

private:
    struct Listener {
        std::string event;
        EventCallback callback;
    };

    std::map<ListenerId, Listener> m_listeners;
    ListenerId m_lastId = 0;
};

EventDispatcher& events();

}  // namespace engine
