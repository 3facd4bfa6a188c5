// Shows a photo and asks whether it is to become the avatar. The scene's root owns it; a touch beside it closes it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "foundation/PopuLayer.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

class CSureHeaderScene : public CPopuLayer {
public:
    static CSureHeaderScene* create();

    bool init() override;
    void cleanup() override;
    void onTouchEnded(const engine::Touch& touch) override;

    void SetUserHeader(const std::string& path);
    /// Runs when the player confirms.
    void SetCallBack(std::function<void()> callBack) { m_callBack = std::move(callBack); }

private:
    void InitAlter();
    void OnSureButton(engine::Widget* sender, engine::TouchPhase phase);
    void OnCancleButton(engine::Widget* sender, engine::TouchPhase phase);

    engine::Node* m_background = nullptr;
    engine::Sprite* m_picture = nullptr;
    std::function<void()> m_callBack;
};
