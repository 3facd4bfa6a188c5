// Routes touches, the wheel, keys and typed text to the running scene. The desktop feeds it from the window, and tests
// call the same functions. The director owns it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// The keys that edit text.
enum class Key { kEnter, kEscape, kTab, kBackspace, kDelete, kLeft, kRight, kHome, kEnd };

/// What an edit box implements to receive typing.
class TextInputClient {
public:
    virtual ~TextInputClient() = default;

    /// Typed, pasted or committed by the input method; UTF-8.
    virtual void onTextInput(std::string_view text) = 0;
    /// The input method's unfinished text, which replaces the last; empty when there is none.
    virtual void onTextComposition(std::string_view text) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onTextInputEnded() = 0;
};

class Input {
public:
    /// One finger, in world space. Listeners are asked topmost first; hidden nodes and their children are skipped.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void tap(Vec2 location);
    void wheel(Vec2 location, Vec2 notches);

    /// Cancels the current touch for everybody else and sends the rest of it to `listener` of `node`.
    void takeOverTouch(Node* node, TouchListener* listener);

    /// Sends typing to `client`, which is or belongs to `node`, until `endTextInput`, a touch that misses the node,
    /// the node's leaving the screen, or another client's turn.
    void beginTextInput(Node* node, TextInputClient* client);
    void endTextInput();
    TextInputClient* getTextInputClient() const { return m_textClient; }

    void typeText(std::string_view text);
    void composeText(std::string_view text);
    /// False when no text is being edited, which leaves the key to the caller.
    bool pressKey(Key key);

    /// Called by the director on each step.
    void dropHiddenTextInput();
    void clear();

private:
    struct Receiver {
        Ref<Node> node;
        Ref<TouchListener> listener;

        bool isAttached() const;
        bool isListening() const;
    };

    static std::vector<Receiver> findReceivers();
    void moveTo(Vec2 location);
    bool hasClaim(const TouchListener* listener) const;
    void cancel(const Receiver& receiver) const;

    Touch m_touch;
    std::vector<Receiver> m_claims;
    Ref<Node> m_textNode;
    TextInputClient* m_textClient = nullptr;
};

Input& input();

}  // namespace engine
