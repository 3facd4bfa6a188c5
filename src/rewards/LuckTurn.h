// The lucky wheel of the lobby: eight gifts round a wheel, the free spins left today, and the spin itself, which turns
// the wheel frame by frame until the server's answer brings the won gift under the pointer. The scene's root owns it;
// the protocol client finds it by `kName` to hand it that answer.
#pragma once

#include "foundation/PopuLayer.h"
#include "foundation/SVar.h"

namespace engine {
class BitmapLabel;
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CLuckTurn : public CPopuLayer {
public:
    static constexpr char kName[] = "LuckTurnBoard";
    /// The rising number of a win, on the scene's root.
    static constexpr char kWinName[] = "WheelWin";

    /// Opened by the lobby with `PopuAddToRoot` over a dimming layer, then filled by `updateUI`.
    static CLuckTurn* create();
    ~CLuckTurn() override;

    bool init() override;
    void cleanup() override;
    /// The spin's frame step. It counts frames, not time: the game runs at a steady 30 a second.
    void update(float seconds) override;

    // Touches outside the buttons do nothing, and reach nothing below.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// The record holds "Gifts" (tables of "GiftID", "GiftType", "GiftNum" and "GiftURL"), "freetimes" and
    /// "countdownTime". Places the gifts and starts the frame step; call it once.
    void updateUI(kfSVar& info);
    /// The server's answer to a spin: "rewardId" and "rewardNums" when it was granted. Every answer brings the count
    /// of free spins; only the answer to this wheel's own spin stops it.
    void updateLuckturnStatus(bool ok, kfSVar& info);
    /// The hall connection went, and with it the answers to every spin asked for: the own spin ends as refused.
    void SpinsLost();
    /// The server told the day's free spins anew.
    void FreeSpinsChanged();

    /// The rising number and the coins of a win, on whatever screen is up; also for a spin whose wheel was closed
    /// before its win was told.
    static void TellWin(int coins);
    /// A spin that the server refused: nothing was spent.
    static void TellRefusal();

    void addFreeBtnNode_();
    void updateBtnStatus_(bool enabled);
    void showMiddleNormalLight_();
    void showMiddleTurnLight_();

private:
    void InitView();
    void addRewardContent_(kfSVar& info);
    void OnSysTimeUpdate(engine::BitmapLabel* label);
    void CloseCallBack(engine::Widget* sender, engine::TouchPhase phase);

    // The spin.
    void init_var();
    void onFreeClicked(engine::Widget* sender, engine::TouchPhase phase);
    void onFreeClicked_();
    void playLuckturnCallback_();
    void playLuckturnAfterTurn_();
    void playLuckturnEndAnimation_();
    void stopLuckturnEndAnimation_();
    void showRewardDialog_();
    /// The free spins left, less the own spin while it waits.
    void ShowFreeSpins();

    engine::Node* m_contentNode = nullptr;
    engine::Button* m_freeBtn = nullptr;
    engine::Node* m_middleNormalLight = nullptr;
    engine::Node* m_middleTurnLight = nullptr;
    engine::Node* m_turnNode = nullptr;
    engine::BitmapLabel* m_freeLabel = nullptr;
    engine::Node* m_freeBtnNode = nullptr;
    engine::Sprite* m_selectedFrame = nullptr;
    engine::Sprite* m_selectedLight1 = nullptr;
    engine::Sprite* m_selectedLight2 = nullptr;
    engine::Label* m_ruleLabel = nullptr;
    engine::Label* m_tipLabel1 = nullptr;
    engine::Label* m_tipLabel2 = nullptr;
    engine::Sprite* m_rotatoFrame1 = nullptr;
    engine::Sprite* m_rotatoFrame2 = nullptr;

    float m_speedStep = 0.05F;
    int m_maxSpeed = 30;
    int m_stateIdle = 0;
    int m_stateAccel = 1;
    int m_stateDecel = 2;
    float m_budgetStart = 0.2F;

    bool m_spinning = false;
    float m_budget = 0.2F;
    int m_state = 0;
    int m_angle = 0;
    int m_speed = 0;
    bool m_spinOk = false;
    /// The answer to the own spin is in and not yet shown: the wheel turns on to its rest first.
    bool m_answerUntold = false;
    float m_stopAngle = 0;
    int m_rewardId = 0;
    int m_rewardNums = 0;
    int m_freeTimes = 0;
    /// The own spin waits for its answer, behind this many answers to spins asked for before it, by a wheel that has
    /// been closed since.
    bool m_ownSpinPending = false;
    int m_answersAhead = 0;
    kfSVar m_info;
    int m_soundId = 0;
};
