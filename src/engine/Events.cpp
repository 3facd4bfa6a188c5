/*
 * Keeps callbacks under rising ids in an ordered map, so that walking the map calls them in the
 * order they were added.
 */
#include "engine/Events.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

ListenerId EventDispatcher::addListener(std::string_view event, EventCallback callback) {
    m_listeners.emplace(++m_lastId, Listener{std::string(event), std::move(callback)});
    return m_lastId;
}

void EventDispatcher::removeListener(ListenerId id) {
    m_listeners.erase(id);
}

void EventDispatcher::removeListeners(std::string_view event) {
    std::erase_if(m_listeners, [event](const auto& entry) { return entry.second.event == event; });
}

void EventDispatcher::clear() {
    m_listeners.clear();
}

bool EventDispatcher::hasListener(std::string_view event) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&](const auto& entry) { return entry.second.event == event; });
}

void EventDispatcher::dispatch(std::string_view event, const std::any& payload) {
    // Callbacks are copied first, so one may change the map, or remove itself, while it runs.
    // Listeners added meanwhile wait for the next dispatch.
    std::vector<std::pair<ListenerId, EventCallback>> listening;
    for (const auto& [id, listener] : m_listeners) {
        if (listener.event == event) listening.emplace_back(id, listener.callback);
    }
    for (const auto& [id, callback] : listening) {
        // Skips a listener that an earlier callback removed.
        if (m_listeners.contains(id)) callback(payload);
    }
}

}  // namespace engine
