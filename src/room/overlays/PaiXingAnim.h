// The flourish of a notable card pattern, and the login logo's flight. It plays from its creation, centred on its
// position, and removes itself from the parent that owns it when it is done.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "rules/Card.h"

namespace engine {
class ArmatureDisplay;
}

class CPaiXingAnim : public engine::Node {
public:
    /// The one kind that is not the code of a `CardType`.
    static constexpr int kLogoFlight = 10001;

    /// `seat` is the player's predefined index. Null for a play that has no animation.
    static CPaiXingAnim* create(int cardCount, int kind, int seat);
    static CPaiXingAnim* create(int cardCount, CardType type, int seat);
    using Node::init;
    virtual bool init(int cardCount, int kind, int seat);

    /// The node that the blast of a bomb or rocket shakes; null for none.
    void setShakeNode(engine::Node* node) { m_shakeNode = node; }
    /// Runs once, just before the node removes itself.
    void setDelegate(std::function<void()> delegate) { m_delegate = std::move(delegate); }

private:
    bool PlayAnim(int cardCount, int kind, int seat);
    /// Names the display and waits for it to have played. False for null.
    bool Follow(engine::ArmatureDisplay* display, const std::string& name);
    void _animationEventHandler();
    bool PlayBlast();

    bool m_bomb = false;  // A blast is still to come.
    engine::Ref<engine::Node> m_shakeNode;
    std::function<void()> m_delegate;
};
