// A question with two answers, a cancel and a confirm button, each of which runs its function once the dialog has
// left the screen; the close button and a touch beside it answer nothing. Filled as the quit question by the login
// scene. The scene's root owns it.
#pragma once

#include <functional>

#include "foundation/PopuLayer.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CSubDialog : public CPopuLayer {
public:
    using CallBack = std::function<void()>;

    /// Shows the layout's own texts until a filler runs.
    static CSubDialog* create();

    bool init() override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// An empty function clears the one stored before.
    void SetCancleCallBack(const CallBack& callBack) { m_cancleCallBack = callBack; }
    void SetSureCallBack(const CallBack& callBack) { m_sureCallBack = callBack; }

    /// Asks whether the player really wants to quit. Cancel is the button that quits.
    void LocalizeQuitGame();

private:
    void InitView();
    void CloseCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void CancleCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void SureCallBack(engine::Widget* sender, engine::TouchPhase phase);
    /// Removes the dialog at once, then runs the answer's function.
    void Answer(CallBack& callBack);

    engine::Node* m_centerNode = nullptr;
    engine::Sprite* m_bgSprite = nullptr;
    engine::Button* m_closeButton = nullptr;
    engine::Label* m_titleLabel = nullptr;
    engine::Label* m_contentLabel = nullptr;
    engine::Label* m_cancleLabel = nullptr;
    engine::Label* m_sureLabel = nullptr;
    CallBack m_cancleCallBack;
    CallBack m_sureCallBack;
};
