// The lobby: where a player arrives after logging in, and the way to the tables, the halls and most popups. The scene
// owns it; once made it stays there, hidden while another screen is up.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "halls/SlidingPanels.h"
#include "widgets/BroadcastTicker.h"

namespace engine {
class ArmatureDisplay;
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CCoinNode;
class CFireFlower;
enum class NextScene : int;

class CLandSumHall : public CLandSceneBase {
public:
    // The layer and its header (SumHall.cpp).

    /// Each of these two also tells the story, when the settings ask for it, the first time that it is called.
    static CLandSumHall* createLayer(engine::Scene* scene);
    static engine::Scene* createScene();

    bool init() override;
    void cleanup() override;
    void setVisible(bool visible) override;
    void InitCommonView() override;
    void OnReturnCallBack(int code) override;
    void playShowAnim();
    void playHideAnim() override;

    /// Also the open store's.
    void UpdateMoney() override;
    void UpdateScore();
    /// The name, the points and the level's title.
    void OnUpdateUserInfo();
    void UpdateUserLevelFont();
    void UpdateUserHeader() { UpdateUserHeaderLocal(); }

    // The entries (SumHallEntries.cpp); those that the halls have too are in HallActions.h.

    void OnEnterRoomButton(engine::Widget* sender, engine::TouchPhase phase);
    void OnEnterClasscialHall(engine::Widget* sender, engine::TouchPhase phase);
    void OnEnterBiSai(engine::Widget* sender, engine::TouchPhase phase);
    void OnUserHeaderBtn(engine::Widget* sender, engine::TouchPhase phase);
    void OnLevelConfig(engine::Widget* sender, engine::TouchPhase phase);
    void OnMasterRankingBtnCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void OnEnterDDZStore(engine::Widget* sender, engine::TouchPhase phase);
    void OnEnterDuiHuanStore(engine::Widget* sender, engine::TouchPhase phase);
    void OnShouChongCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void OnEnterGongGao(engine::Widget* sender, engine::TouchPhase phase);
    void OnEnterHuoDong(engine::Widget* sender, engine::TouchPhase phase);
    void OnEnterHelpUser(engine::Widget* sender, engine::TouchPhase phase);
    void OnZhouNianQingCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void OnZhuanPanBtnCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void OnBindAgentCallBack(engine::Widget* sender, engine::TouchPhase phase);
    /// No button is bound to these two. The second leads to the operator's poker game.
    void OnEnterTitleBtn(engine::Widget* sender, engine::TouchPhase phase);
    void OnTexasBtnCallBack(engine::Widget* sender, engine::TouchPhase phase);

    // What moves and changes while the lobby is up (SumHallLive.cpp).

    void StartBroadCast() override { m_ticker.StartBroadCast(); }
    void OnHallMatchStart() override;
    void OnHallMatchOver() override;
    /// A reward rises from the coin counter, which follows a moment later.
    void AddEveryDateMoney(int amount);
    void UpdateZhouNianLogo();
    void UpdateGetZhouNianRewardMoney();
    void OnRegistSuccess();
    /// Each sets off about a fifth of its group of fireworks. The everyday lobby has none, and does not call them.
    void TimeOutForFireFlowerBack(float elapsed);
    void TimeOutForFireFlowerYuan(float elapsed);

    // Hooks that this lobby has no use for.
    void OpenKaiGuan() {}
    void UpdateHeaderOnLine(bool /*online*/) {}
    void UsingURLHeader() {}
    void LoadChristmasUI() {}
    void UnLoadChristmasUI() {}

private:
    using Entry = void (CLandSumHall::*)(engine::Widget*, engine::TouchPhase);

    bool m_leaving = false;  ///< On its way to another screen, whose choice no back key changes.

    struct Caption {
        engine::Sprite* sprite;
        const char* key;
    };

    static constexpr int kHeroZOrder = 42;

    void LoadTexture();
    void UnloadTexture();
    void EnableTouchOnce();
    void RecordPos();
    void Localized();

    void AddBackground();
    void AddTopBar();
    void AddHallCards();
    void AddBottomBar();
    void AddRoleNode();
    void AddMascot();
    static void PlaceOnStage(engine::Node* node);
    engine::Node* AddPanel(const std::string& name, int zOrder);
    engine::Button* AddEntry(const std::string& name, Entry entry, engine::Node* parent);
    void DecorateHallCard(engine::Node* card, const std::string& stem, const char* captionKey);
    void AddCaption(const std::string& name, const char* key, engine::Node* parent);
    void AddMoney(engine::Node* parent);

    void UpdateUserHeaderLocal();
    void RemoveUserHeaderLocal();
    void LeaveFor(NextScene next);

    void DelayLoad(float elapsed);
    void ShowMatchOrTicker();
    void AddAnimQuickBtn();
    void StartAnimQuickBtn();
    void Sweep(engine::ArmatureDisplay*& sweep);
    void HeroTalk(bool first);
    void HeroTalkFirst();
    void OnTouchHero(engine::Widget* sender, engine::TouchPhase phase);

    bool m_firstShow = true;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_gate = nullptr;
    std::vector<Caption> m_captions;
    SlidingPanels m_panels;

    engine::Node* m_topBar = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_scoreAnchor = nullptr;
    CCoinNode* m_coinNumber = nullptr;
    CCoinNode* m_scoreNumber = nullptr;
    engine::Sprite* m_avatarPlace = nullptr;
    engine::Node* m_avatar = nullptr;
    BroadcastTicker m_ticker{BroadcastTicker::Place::kLobby};

    engine::Button* m_quickStartButton = nullptr;
    engine::Button* m_gameHallButton = nullptr;
    engine::Button* m_matchHallButton = nullptr;
    std::array<engine::ArmatureDisplay*, 2> m_sweeps{};

    engine::Node* m_bottomBar = nullptr;
    engine::Sprite* m_anniversaryBadge = nullptr;

    engine::Node* m_roleNode = nullptr;
    engine::Sprite* m_levelTitle = nullptr;

    engine::Node* m_heroTouchArea = nullptr;
    bool m_heroBusy = false;

    std::vector<CFireFlower*> m_fireFlowersYuan;
    std::vector<CFireFlower*> m_fireFlowersBack;
};
