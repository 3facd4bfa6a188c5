/*
 * Delivers touches, wheel notches and typing. touchBegan asks the listeners on screen and keeps
 * those that accept in m_claims; moves, the end and cancellation go only to these. Callbacks may
 * change the claims, the listeners or the scene, so the loops run over copies and check each
 * receiver again just before its call. Typing goes to one client at a time, with m_textNode and
 * m_textClient set and cleared together.
 */
#include "engine/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Director.h"

namespace engine {

// Looks the listener up again, since it may have been taken off its node after the receiver was
// gathered.
bool Input::Receiver::isAttached() const {
    const auto& listeners = node->getTouchListeners();
    return node->isRunning() && std::find(listeners.begin(), listeners.end(), listener.get()) != listeners.end();
}

bool Input::Receiver::isListening() const {
    return isAttached() && listener->enabled && node->isShown();
}

std::vector<Input::Receiver> Input::findReceivers() {
    std::vector<Receiver> receivers;
    if (Scene* scene = director().getRunningScene()) {
        scene->forEachVisible([&receivers](Node& node) {
            for (TouchListener* listener : node.getTouchListeners()) receivers.push_back({&node, listener});
        });
    }
    // This also turns round the listeners of a single node, so its last one is asked first.
    std::ranges::reverse(receivers);
    return receivers;
}

void Input::touchBegan(Vec2 location) {
    // Claims belong to one touch, so an unfinished one is cancelled first, while m_touch still
    // holds its locations.
    touchCancelled();
    if (m_textNode && !m_textNode->hitTest(location)) endTextInput();

    m_touch = {location, location, location};
    for (const Receiver& receiver : findReceivers()) {
        // Called through a copy, here and below, since a callback may assign over itself.
        const auto onBegan = receiver.listener->onBegan;
        if (!onBegan || !receiver.isListening() || !onBegan(m_touch)) continue;
        // onBegan may already have claimed the touch through takeOverTouch; a second entry would
        // get every event twice.
        if (!hasClaim(receiver.listener)) m_claims.push_back(receiver);
        if (receiver.listener->swallows) return;
    }
}

void Input::touchMoved(Vec2 location) {
    moveTo(location);
    for (const Receiver& receiver : std::vector(m_claims)) {
        // An earlier callback in this loop may have cancelled or taken over the touch.
        if (!hasClaim(receiver.listener)) continue;
        if (!receiver.isListening()) {
            // The claim goes before the callback runs, so the listener is not cancelled a second
            // time.
            std::erase_if(m_claims, [&](const Receiver& claim) { return claim.listener.get() == receiver.listener; });
            cancel(receiver);
        } else if (const auto onMoved = receiver.listener->onMoved) {
            onMoved(m_touch);
        }
    }
}

void Input::touchEnded(Vec2 location) {
    moveTo(location);
    // Claims are emptied first, so a callback that begins or cancels a touch does not reach the
    // old ones.
    for (const Receiver& receiver : std::exchange(m_claims, {})) {
        if (!receiver.isListening()) {
            cancel(receiver);
        } else if (const auto onEnded = receiver.listener->onEnded) {
            onEnded(m_touch);
        }
    }
}

void Input::touchCancelled() {
    for (const Receiver& receiver : std::exchange(m_claims, {})) cancel(receiver);
}

void Input::tap(Vec2 location) {
    touchBegan(location);
    touchEnded(location);
}

void Input::wheel(Vec2 location, Vec2 notches) {
    for (const Receiver& receiver : findReceivers()) {
        const auto onWheel = receiver.listener->onWheel;
        if (onWheel && receiver.isListening() && onWheel(location, notches)) return;
    }
}

void Input::takeOverTouch(Node* node, TouchListener* listener) {
    // The new claim stands before the others hear of it. A listener that already had one keeps it
    // without being cancelled.
    for (const Receiver& receiver : std::exchange(m_claims, {{node, listener}})) {
        if (receiver.listener != listener) cancel(receiver);
    }
}

bool Input::hasClaim(const TouchListener* listener) const {
    return std::ranges::any_of(m_claims, [listener](const Receiver& claim) { return claim.listener == listener; });
}

void Input::moveTo(Vec2 location) {
    // A move from x 10 to x 14 leaves 10 as the previous location.
    m_touch.previousLocation = std::exchange(m_touch.location, location);
}

void Input::cancel(const Receiver& receiver) const {
    // A node that has left the scene hears nothing more: what its callbacks refer to may be gone.
    const auto onCancelled = receiver.listener->onCancelled;
    if (onCancelled && receiver.isAttached()) onCancelled(m_touch);
}

void Input::beginTextInput(Node* node, TextInputClient* client) {
    if (client == m_textClient) return;
    // The old client hears of its end before the new one is in place.
    endTextInput();
    m_textNode = node;
    m_textClient = client;
    view().startTextInput(node->getWorldBoundingBox());
}

void Input::endTextInput() {
    // Cleared before the client is told, so that a call back into this method returns at once.
    TextInputClient* client = std::exchange(m_textClient, nullptr);
    if (!client) return;
    m_textNode.reset();
    view().stopTextInput();
    client->onTextInputEnded();
}

void Input::typeText(std::string_view text) {
    if (m_textClient) m_textClient->onTextInput(text);
}

void Input::composeText(std::string_view text) {
    if (m_textClient) m_textClient->onTextComposition(text);
}

bool Input::pressKey(Key key) {
    if (!m_textClient) return false;
    m_textClient->onKey(key);
    return true;
}

void Input::dropHiddenTextInput() {
    if (m_textNode && !m_textNode->isShown()) endTextInput();
}

// Drops claims and the text client without calling onCancelled or onTextInputEnded.
void Input::clear() {
    *this = Input();
}

}  // namespace engine
