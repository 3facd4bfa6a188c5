// The story that greets a player on entering the lobby: the characters, the tale in a scrolling area, a start button
// that closes it, a do-not-show-again box and, where the build allows, an invitation to rate the app. The scene owns
// it; its own layer is the dimming.
#pragma once

#include "foundation/PopuLayer.h"

namespace engine {
class Button;
class Scene;
class Sprite;
class Widget;
}  // namespace engine

class CLandlordMainJuQing : public CPopuLayer {
public:
    static constexpr char kName[] = "MainJuQing";

    static CLandlordMainJuQing* create();
    /// Tells the story over the screen that the scene is building, in its turn among what opens by itself, unless
    /// `told` or the player turned it off; `told` is then set.
    static void TellOnce(engine::Scene* scene, bool& told);

    bool init() override;
    void cleanup() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    /// The rating button shows only where it is wanted and the build has a store page to rate.
    void UpdateKaiGuan(bool show);

protected:
    /// Fades out, as a tap beside it does.
    void GoAway() override;

private:
    void InitView();
    void AddCheckMark();
    void StartSaveChunTian(engine::Widget* sender, engine::TouchPhase phase);
    void OnSelectShowBtn(engine::Widget* sender, engine::TouchPhase phase);
    void OnPingJiaBtn(engine::Widget* sender, engine::TouchPhase phase);

    engine::Sprite* m_bgSprite = nullptr;
    engine::Node* m_centerNode = nullptr;
    engine::Button* m_haoPingBtn = nullptr;
};
