// The three-reel slot machine, a popup over the current screen. The player sets a bet in steps of 100 and spins once
// or automatically; the machine decides nothing: it hands each bet to its owner through the spin callback and shows
// the result that the owner hands back through `playSlotSuccess`. The root owns it; the owner adds it there.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Touch.h"
#include "foundation/PopuLayer.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CSlotScrollView;
class kfSVar;

class CSlotPopu : public CPopuLayer {
public:
    static constexpr char kName[] = "SlotMerchine";
    static constexpr int kBetStep = 100;

    /// Built with its bet chosen and its lights flashing; null when that fails.
    static CSlotPopu* create();
    ~CSlotPopu() override = default;
    bool init() override;
    void cleanup() override;

    // For the owner, right after `create`.

    /// Receives each bet that is placed; the owner sends it on and answers with `playSlotSuccess`.
    void setSpinCallback(const std::function<void(int)>& callback) { m_spinCallback = callback; }
    /// Receives the amount of every rising number: minus each bet, plus each win.
    void setSpinMoneyChangeCallback(const std::function<void(std::int64_t)>& callback) {
        m_moneyChangeCallback = callback;
    }
    /// Receives the bet whenever it is shown.
    void setBetCallback(const std::function<void(int)>& callback) { m_betCallback = callback; }
    /// From paytable id to multiplier. The top prize's tip follows at the next change of bet or of its format.
    void setRewardMap(const std::map<int, int>& rewardMap);
    void setHelpTitle(const std::string& text) { m_helpTitle = text; }
    void setHelpContent1(const std::string& text) { m_helpContent1 = text; }
    /// Its one "%s" receives the jackpot.
    void setHelpContent2(const std::string& format) { m_helpContent2 = format; }
    /// Its first "%d" receives the top prize, the second the bet.
    void SetTouJiangFormat(const std::string& format);
    /// Shows the coins, and makes them the local player's.
    void setUserMoney(long money);

    /// Shows the result of the bet that the owner was last given: "RewardMoney", "UserMoney", "IsShot" and the symbols
    /// "Value1" to "Value3". The reels stop 5.5 s later. Ignored while the reels turn.
    void playSlotSuccess(kfSVar& result);
    /// Shows both lights until the next toggle.
    void stopFlash();

protected:
    /// Stops betting, and zooms out.
    void GoAway() override;

private:
    bool InitView();

    // The buttons' touch callbacks; each acts on release.
    void CloseCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void HelpCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void onMinusClicked_(engine::Widget* sender, engine::TouchPhase phase);
    void onAddClicked_(engine::Widget* sender, engine::TouchPhase phase);
    void AutoBetClicked(engine::Widget* sender, engine::TouchPhase phase);
    void SpinBtnClicked(engine::Widget* sender, engine::TouchPhase phase);

    void setHallDefaultBet_();
    int getHallMaxBet_() const;
    /// Disables the auto button when the coins are too few to play at all.
    bool isHaveMoney_();
    /// Whether a bet has gone out whose reels have not yet come to rest.
    bool isBusy_() const { return m_betPending || m_reelsTurning; }
    void updateBetInfo_();
    void updateBetLabel_();
    void updateBetBtnStatus_();
    void minusBetClicked_();
    void addBetClicked_();
    void onSpinClicked_();
    void onAutoBetClicked_();
    /// Hands the bet to the owner and takes it off the coins shown.
    void placeBet_();
    /// For a bet above the coins: no bet, no auto-spin, and every button usable.
    void refuseBet_();
    void onReelsStopped_(std::int64_t reward, std::int64_t userMoney, int isShot);
    void updateSpinBetBtnStatus(bool enabled);
    /// Enabling also swaps the button's normal and pressed pictures, so that its look tells the mode.
    void updateAutoBetBtnStatus(bool enabled);
    void playBetMoneyAnim(std::int64_t amount);
    void playFlash();
    void startFlash();

    engine::Button* m_spinBtn = nullptr;
    engine::Button* m_autoBtn = nullptr;
    bool m_isAutoBet = false;
    CSlotScrollView* m_scrollView = nullptr;
    engine::Button* m_minusBtn = nullptr;
    engine::Button* m_addBtn = nullptr;
    int m_bet = kBetStep;
    engine::Label* m_betLabel = nullptr;
    std::function<void(int)> m_betCallback;
    std::function<void(int)> m_spinCallback;
    engine::Sprite* m_topLight1 = nullptr;
    engine::Sprite* m_topLight2 = nullptr;
    bool m_flashState = true;
    int m_loopEffectId = 0;
    std::map<int, int> m_rewardMap;
    engine::Label* m_moneyLabel = nullptr;
    std::int64_t m_userMoney = 0;
    engine::Node* m_slotNode = nullptr;
    engine::Label* m_topTipLabel = nullptr;
    std::string m_touJiangFormat = "Winner: max.%d";
    std::string m_helpTitle;
    std::string m_helpContent1;
    std::string m_helpContent2;
    std::function<void(std::int64_t)> m_moneyChangeCallback;
    bool m_betPending = false;
    bool m_reelsTurning = false;
};
