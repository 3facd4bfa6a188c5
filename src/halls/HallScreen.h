// What the room-level hall and the match hall share: the background, the top bar with its amounts and its ticker, the
// slides, and the way back to the lobby. The scene owns a hall, and keeps it hidden while another screen is up.
#pragma once

#include <string>

#include "app/SceneBase.h"
#include "foundation/Ladder.h"
#include "halls/SlidingPanels.h"
#include "widgets/BroadcastTicker.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CCoinNode;

class CHallScreen : public CLandSceneBase {
public:
    bool init() override;
    void cleanup() override;
    /// A hidden hall gives up its background and its packs. News reaches only the screen that is up, so a hall that is
    /// shown again catches up.
    void setVisible(bool visible) override;

    void OnReturnCallBack(int code) override;
    void InitCommonView() final;
    void playHideAnim() override;
    void UpdateMoney() override;
    void StartBroadCast() override;

protected:
    static constexpr int kCardsZOrder = 22;

    /// Both layout files give the shared nodes the same names.
    explicit CHallScreen(const char* layout) : m_layout(layout) {}

    /// The body of a hall's `createLayer`.
    template <typename Hall>
    static Hall* CreateIn(engine::Scene* scene, int tag) {
        Hall* hall = engine::create<Hall>();
        scene->addChild(hall, ZOrder(Ladder::kNewScreen), tag);
        return hall;
    }

    virtual void LoadLayout() = 0;
    virtual void LoadTexture() = 0;
    virtual void UnloadTexture() = 0;
    /// Builds what lies below the top bar, and gives its sliding panels to `m_panels`.
    virtual void BuildContent() = 0;
    virtual void Localized() = 0;
    /// What can wait until the first slide is over. Runs once, even if the hall has been left by then.
    virtual void DelayLoad();
    /// Shows what may have changed while the hall was hidden.
    virtual void Refresh();
    virtual void playShowAnim();

    SlidingPanels m_panels;
    engine::Node* m_topNode = nullptr;
    engine::Sprite* m_hallTitle = nullptr;

private:
    void EnableTouchOnce();
    void AddBackground();
    void BuildTopBar();
    void AddMoney(engine::Node* parent);
    void AddScore();
    void UpdateScore();
    void UpdateMatchState();
    void OnExitHall(engine::Widget* sender, engine::TouchPhase phase);

    std::string m_layout;
    engine::Sprite* m_bgSprite = nullptr;
    bool m_leaving = false;  ///< On its way to another screen, whose choice no back key changes.
    CCoinNode* m_coinNumber = nullptr;
    CCoinNode* m_scoreNumber = nullptr;
    engine::Label* m_levelLabel = nullptr;  ///< Hidden; it only marks the score's place.
    BroadcastTicker m_ticker{BroadcastTicker::Place::kHall};
    bool m_firstShow = true;
};
