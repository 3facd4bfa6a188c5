/*
 * Turns button presses into bets, and results into reels, sounds and rising numbers. A spin or
 * auto press ends in `placeBet_`, which hands the bet to the spin callback and takes it off the
 * coins; `playSlotSuccess` then turns the reels, and `onReelsStopped_` shows the new balance and,
 * in auto mode, schedules the next `onSpinClicked_`. `m_betPending` and `m_reelsTurning` together
 * span that round, so that a second bet waits for the first. The owner sets its callbacks and
 * coins after `create`, so `InitView` has to work without them.
 */
#include "slot/SlotPopu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/PackTextureMgr.h"
#include "app/Popups.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/Format.h"
#include "foundation/Ladder.h"
#include "foundation/SVar.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "slot/PublicAudioMusic.h"
#include "slot/SlotFormat.h"
#include "slot/SlotHelpPopu.h"
#include "slot/SlotScrollView.h"
#include "slot/SlotSymbols.h"
#include "widgets/CoinRain.h"

using namespace engine::act;

namespace {

/// Fewer coins than this, and more, are needed to play at all.
constexpr int kLeastCoins = 100;
/// A bet may be at most a twentieth of the coins, and never more than this.
constexpr int kCoinsPerBet = 20;
constexpr int kHighestBet = 1'000'000;
/// The id whose multiplier makes the top prize: three A.
constexpr int kTopPrizeId = 1;
/// The tip is composed within this many bytes, its end included.
constexpr std::size_t kTipCapacity = 1024;

constexpr float kFlashSeconds = 0.25F;
// Seconds from the reels' stop to the next automatic spin. A win's rising number lives for 2 s, so
// 3 s let it vanish before the next bet's number rises from the same place.
constexpr float kRepeatAfterLoss = 2;
constexpr float kRepeatAfterWin = 3;
constexpr int kAutoRepeatTag = 0x5107;

constexpr char kWinFont[] = "Fonts/xiaohuang.fnt";
constexpr char kBetFont[] = "Fonts/xiaohong.fnt";
constexpr engine::Vec2 kRiseFromMoney{48, 28};
constexpr engine::Vec2 kRise{0, 68};
constexpr float kRiseSeconds = 1;
constexpr float kRiseScale = 1.8F;
constexpr float kRiseStays = 1;

/// The button acts on release only, and every release clicks.
bool Released(engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::kEnded) return false;
    CPublicAudioMusic::instance()->PlayEffect(SlotSound::kClick);
    return true;
}

int CurrentCoins() {
    return g_MyUserData->GetMoney();
}

/// A number of the result as a whole number, toward zero: 0 for what is no number, and held within what 64 bits take.
std::int64_t WholeNumber(double number) {
    // The limit lies just below 2 to the 63rd, about 9.223e18, because casting a double outside
    // the range of 64 bits is undefined. 12.9 becomes 12, -3.7 becomes -3, and 1e30 becomes
    // 9.2e18.
    constexpr double kLimit = 9.2e18;
    // This has to come before the clamp, which hands a NaN through unchanged.
    if (std::isnan(number)) return 0;
    return static_cast<std::int64_t>(std::clamp(number, -kLimit, kLimit));
}

}  // namespace

CSlotPopu* CSlotPopu::create() {
    return CreatePopup<CSlotPopu>(kName);
}

bool CSlotPopu::init() {
    if (!CPopuLayer::init()) return false;
    CPackTextureMgr::instance()->LoadPackTexture(kSlotPack, "", false);
    return InitView();
}

void CSlotPopu::cleanup() {
    CPackTextureMgr::instance()->UnLoadPackTexture(kSlotPack, "");
    // The popup can go while the reels still turn, before `onReelsStopped_` has ended the loop
    // sound.
    CPublicAudioMusic::instance()->StopOneEffect(std::exchange(m_loopEffectId, 0));
    CPopuLayer::cleanup();
}

bool CSlotPopu::InitView() {
    LoadJsonMapFile(kSlotLayout);
    engine::Node* centre = NewNodeCom(kSlotLayout, "CenterNode", this);
    m_slotNode = NewNodeCom(kSlotLayout, "SlotNode", centre);
    if (!m_slotNode) return false;

    NewSpriteCom(kSlotLayout, "SlotBG", m_slotNode);
    NewSpriteCom(kSlotLayout, "SlotTitle", m_slotNode);
    NewImageViewCom(kSlotLayout, "SlotTopBG", m_slotNode);
    NewSpriteCom(kSlotLayout, "SlotTopHightBG", m_slotNode);
    m_topTipLabel = NewLabelCom(kSlotLayout, "SlotTopFontTip", m_slotNode);
    NewSpriteCom(kSlotLayout, "SlotTopUserMoneyBG", m_slotNode);
    m_moneyLabel = NewLabelCom(kSlotLayout, "SlotTopUserMoneyFont", m_slotNode);
    NewButtonCom(kSlotLayout, "SlotClose", std::bind_front(&CSlotPopu::CloseCallBack, this), m_slotNode);
    NewButtonCom(kSlotLayout, "SlotHelp", std::bind_front(&CSlotPopu::HelpCallBack, this), m_slotNode);

    m_scrollView = CSlotScrollView::create();
    if (!m_scrollView) return false;
    m_slotNode->addChild(m_scrollView);

    NewImageViewCom(kSlotLayout, "SlotBetFrame", m_slotNode);
    NewSpriteCom(kSlotLayout, "SlotBetFontBG", m_slotNode);
    m_minusBtn =
        NewButtonCom(kSlotLayout, "SlotMinBtn", std::bind_front(&CSlotPopu::onMinusClicked_, this), m_slotNode);
    m_addBtn = NewButtonCom(kSlotLayout, "SlotAddBtn", std::bind_front(&CSlotPopu::onAddClicked_, this), m_slotNode);
    m_betLabel = NewLabelCom(kSlotLayout, "SlotChipIn", m_slotNode);
    if (m_betLabel) m_betLabel->setString(std::to_string(m_bet));
    NewSpriteCom(kSlotLayout, "SlotBetFont", m_slotNode);
    m_autoBtn = NewButtonCom(kSlotLayout, "SlotAutoBtn", std::bind_front(&CSlotPopu::AutoBetClicked, this), m_slotNode);
    m_spinBtn = NewButtonCom(kSlotLayout, "SlotSpinBtn", std::bind_front(&CSlotPopu::SpinBtnClicked, this), m_slotNode);
    m_topLight1 = NewSpriteCom(kSlotLayout, "SlotTopLight1", m_slotNode);
    m_topLight2 = NewSpriteCom(kSlotLayout, "SlotTopLight2", m_slotNode);

    // Everything after this point relies on these.
    if (!m_topTipLabel || !m_moneyLabel || !m_minusBtn || !m_addBtn || !m_betLabel || !m_autoBtn || !m_spinBtn ||
        !m_topLight1 || !m_topLight2) {
        return false;
    }
    playFlash();
    setHallDefaultBet_();
    updateBetBtnStatus_();
    return true;
}

// The owner's settings.

void CSlotPopu::setRewardMap(const std::map<int, int>& rewardMap) {
    if (&rewardMap != &m_rewardMap) m_rewardMap = rewardMap;
}

void CSlotPopu::SetTouJiangFormat(const std::string& format) {
    m_touJiangFormat = format;
    updateBetLabel_();
}

// Keeps three places in step: `m_userMoney`, from which `placeBet_` subtracts, the user data,
// which the limits read, and the label. The owner has to call it before the first bet, as
// `m_userMoney` starts at 0.
void CSlotPopu::setUserMoney(long money) {
    m_userMoney = money;
    g_MyUserData->SetMoney(money, false);
    m_moneyLabel->setString(std::to_string(money));
}

// The bet.

void CSlotPopu::setHallDefaultBet_() {
    const int stored = std::max(TQUserDefault::getInstance()->getIntegerForKey(setting::kSlotBet, kBetStep), kBetStep);
    // A remembered bet of 500 needs 10,000 coins; with 9,999 the bet falls back to 100. The stored
    // value is left as it is.
    m_bet = std::int64_t{kCoinsPerBet} * stored > CurrentCoins() ? kBetStep : stored;
    updateBetInfo_();
}

int CSlotPopu::getHallMaxBet_() const {
    // The integer divisions round down to a whole step: 5,990 coins give 299, then 2 steps, so
    // 200. Below 2,000 coins the result is 0, and from 20,000,000 on the cap holds.
    return std::min(CurrentCoins() / kCoinsPerBet / kBetStep * kBetStep, kHighestBet);
}

bool CSlotPopu::isHaveMoney_() {
    // The test is strict: exactly 100 coins are not enough, 101 are.
    if (CurrentCoins() > kLeastCoins) return true;
    updateAutoBetBtnStatus(false);
    return false;
}

void CSlotPopu::updateBetInfo_() {
    updateBetLabel_();
    updateBetBtnStatus_();
}

void CSlotPopu::updateBetLabel_() {
    m_betLabel->setString(std::to_string(m_bet));
    if (m_betCallback) m_betCallback(m_bet);
    // The product is taken in 64 bits: at the highest bet a multiplier of 2,148 already exceeds an
    // int. Without an entry for the id, the lookup adds one with 0, and the top prize is 0.
    const std::int64_t topPrize = std::int64_t{m_rewardMap[kTopPrizeId]} * m_bet;
    const std::string values[] = {std::to_string(topPrize), std::to_string(m_bet)};
    m_topTipLabel->setString(FillSlotFormat(m_touJiangFormat, 'd', values, kTipCapacity));
}

void CSlotPopu::updateBetBtnStatus_() {
    m_minusBtn->setEnabled(true);
    m_addBtn->setEnabled(true);
    if (CurrentCoins() <= kLeastCoins) {
        m_minusBtn->setEnabled(false);
        m_addBtn->setEnabled(false);
        return;
    }
    // Disabling minus at one step is what keeps the bet from reaching 0, since `minusBetClicked_`
    // subtracts without a test.
    if (m_bet <= kBetStep) {
        m_minusBtn->setEnabled(false);
        return;
    }
    if (m_bet >= getHallMaxBet_()) m_addBtn->setEnabled(false);
}

void CSlotPopu::minusBetClicked_() {
    m_bet -= kBetStep;
    TQUserDefault::getInstance()->setIntegerForKey(setting::kSlotBet, m_bet);
}

void CSlotPopu::addBetClicked_() {
    m_bet += kBetStep;
    TQUserDefault::getInstance()->setIntegerForKey(setting::kSlotBet, m_bet);
}

// Spinning.

void CSlotPopu::onSpinClicked_() {
    if (!isHaveMoney_() || isBusy_()) return;
    // An automatic repeat comes through here too, so a series ends once the coins fall below the
    // bet.
    if (m_bet > CurrentCoins()) {
        refuseBet_();
        return;
    }
    updateSpinBetBtnStatus(false);
    // `onReelsStopped_` enables it again. A running series can thus be switched off between spins,
    // or during its first one, which `onAutoBetClicked_` places without coming through here.
    m_autoBtn->setEnabled(false);
    CPublicAudioMusic::instance()->PlayEffect(SlotSound::kStart);
    placeBet_();
}

void CSlotPopu::onAutoBetClicked_() {
    if (!isHaveMoney_()) {
        m_isAutoBet = false;
        return;
    }
    if (m_isAutoBet) {
        m_isAutoBet = false;
        // The spin button waits for the reels of a bet that is out.
        updateSpinBetBtnStatus(!isBusy_());
        updateAutoBetBtnStatus(true);
        // Otherwise a repeat from the old series could fire into a new one started within the
        // pause.
        stopActionByTag(kAutoRepeatTag);
        return;
    }
    if (!isBusy_() && m_bet > CurrentCoins()) {
        refuseBet_();
        return;
    }
    m_isAutoBet = true;
    updateSpinBetBtnStatus(false);
    updateAutoBetBtnStatus(true);
    // With a bet out, the series goes on from its result.
    if (!isBusy_()) placeBet_();
}

void CSlotPopu::placeBet_() {
    if (!m_spinCallback) return;
    // Set before the call, so that the machine already counts as busy if the owner answers from
    // within the callback.
    m_betPending = true;
    m_spinCallback(m_bet);
    // Takes the bet off at once; the balance in the result replaces this figure later. With 10,000
    // coins and a bet of 100 the label shows 9,900 while the reels turn.
    setUserMoney(m_userMoney - m_bet);
    playBetMoneyAnim(-std::int64_t{m_bet});
}

void CSlotPopu::refuseBet_() {
    if (m_isAutoBet) {
        m_isAutoBet = false;
        updateAutoBetBtnStatus(true);
    }
    m_autoBtn->setEnabled(true);
    updateSpinBetBtnStatus(true);
    // The coins may have fallen since the bet was chosen, so that it can now only go down.
    updateBetBtnStatus_();
}

void CSlotPopu::playSlotSuccess(kfSVar& result) {
    // A second start would strand the first one's loop sound.
    if (m_reelsTurning) return;
    // Read out now, because the result belongs to the caller and the closure runs only when the
    // reels have stopped.
    const std::int64_t reward = WholeNumber(result["RewardMoney"].m_number);
    const std::int64_t userMoney = WholeNumber(result["UserMoney"].m_number);
    const int isShot = result["IsShot"].ToInt();

    m_reelsTurning = true;
    m_loopEffectId = CPublicAudioMusic::instance()->PlayEffect(SlotSound::kLoop);
    updateSpinBetBtnStatus(false);
    m_scrollView->start(result, [this, reward, userMoney, isShot] { onReelsStopped_(reward, userMoney, isShot); });
}

void CSlotPopu::onReelsStopped_(std::int64_t reward, std::int64_t userMoney, int isShot) {
    m_reelsTurning = false;
    m_betPending = false;
    updateSpinBetBtnStatus(!m_isAutoBet);
    m_autoBtn->setEnabled(true);
    CPublicAudioMusic::instance()->StopOneEffect(std::exchange(m_loopEffectId, 0));
    CPublicAudioMusic::instance()->PlayEffect(SlotSound::kEnd);
    // The balance counts as final: the reward is shown but not added to it.
    setUserMoney(static_cast<long>(userMoney));

    // The flag decides, not the reward: a flag of 0 shows no win whatever the reward, and a flag
    // above 0 with a reward of 0 rains coins but raises no number.
    const bool won = isShot > 0;
    if (won) {
        playBetMoneyAnim(reward);
        RainCoins(Ladder::kBusyEffect, CoinChime::kNone);
        CPublicAudioMusic::instance()->PlayEffect(SlotSound::kCollectCoin);
    }
    if (!m_isAutoBet) return;
    engine::Action* repeat = sequence(delay(won ? kRepeatAfterWin : kRepeatAfterLoss), [this] {
        if (isHaveMoney_() && m_isAutoBet) onSpinClicked_();
    });
    // The tag lets `onAutoBetClicked_` and `GoAway` find the waiting repeat and cancel it.
    repeat->setTag(kAutoRepeatTag);
    runAction(repeat);
}

void CSlotPopu::updateSpinBetBtnStatus(bool enabled) {
    m_spinBtn->setEnabled(enabled);
}

// Each call with true flips the look, so such calls have to come in pairs, one on entering auto
// mode and one on leaving it. Code that only wants the button usable calls `setEnabled` on it, as
// `onReelsStopped_` does.
void CSlotPopu::updateAutoBetBtnStatus(bool enabled) {
    m_autoBtn->setEnabled(enabled);
    if (!enabled) return;
    const std::string normal = m_autoBtn->getNormalPicture().name;
    const std::string pressed = m_autoBtn->getPressedPicture().name;
    m_autoBtn->loadTextures(pressed, normal, {}, engine::PictureKind::kFrame);
}

void CSlotPopu::playBetMoneyAnim(std::int64_t amount) {
    if (amount == 0) return;
    const bool gain = amount > 0;
    // Negating the lowest 64-bit value would overflow, so that one is first raised by 1. An amount
    // of -100 gives a size of 100, shown after the minus sign.
    const std::int64_t size = gain ? amount : -std::max(amount, -std::numeric_limits<std::int64_t>::max());
    const std::string text = (gain ? "+" : "-") + wtoformatNumberBlindEn_label(size);
    if (auto* rising = engine::BitmapLabel::create(gain ? kWinFont : kBetFont, text)) {
        rising->setPosition(m_moneyLabel->getPosition() + kRiseFromMoney);
        m_slotNode->addChild(rising);
        rising->runAction(sequence(spawn(moveBy(kRiseSeconds, kRise), scaleTo(kRiseSeconds, kRiseScale)),
                                   delay(kRiseStays), removeSelf()));
    }
    if (m_moneyChangeCallback) m_moneyChangeCallback(amount);
}

// The lights.

void CSlotPopu::playFlash() {
    m_topLight1->runAction(forever(sequence(delay(kFlashSeconds), [this] { startFlash(); })));
}

void CSlotPopu::startFlash() {
    // The state starts as true, so the first toggle hides light 1 and shows light 2; a full cycle
    // takes 0.5 s.
    m_flashState = !m_flashState;
    m_topLight1->setVisible(m_flashState);
    m_topLight2->setVisible(!m_flashState);
}

void CSlotPopu::stopFlash() {
    m_topLight1->setVisible(true);
    m_topLight2->setVisible(true);
}

// The buttons.

void CSlotPopu::CloseCallBack(engine::Widget* /*sender*/, engine::TouchPhase phase) {
    if (Released(phase)) Close();
}

void CSlotPopu::GoAway() {
    // A closing machine places no more bets.
    stopActionByTag(kAutoRepeatTag);
    // Reels that stop during the closing then schedule no further repeat.
    m_isAutoBet = false;
    DismissIt(this);
}

void CSlotPopu::HelpCallBack(engine::Widget* /*sender*/, engine::TouchPhase phase) {
    if (!Released(phase)) return;
    CSlotHelpPopu* help = CSlotHelpPopu::create();
    if (!help) return;
    // The order matters: `ShowHelp` builds the popup with this bet, and the three texts can be set
    // only after it.
    help->SetBet(m_bet);
    help->ShowHelp(m_rewardMap);
    help->SetHelpTitle(m_helpTitle);
    help->SetHelpContent1(m_helpContent1);
    help->SetHelpContent2(m_helpContent2);
    OpenOnLadder(help, popups::kSlotHelp);
}

void CSlotPopu::onMinusClicked_(engine::Widget* /*sender*/, engine::TouchPhase phase) {
    if (!Released(phase)) return;
    minusBetClicked_();
    updateBetInfo_();
}

void CSlotPopu::onAddClicked_(engine::Widget* /*sender*/, engine::TouchPhase phase) {
    if (!Released(phase)) return;
    addBetClicked_();
    updateBetInfo_();
}

void CSlotPopu::AutoBetClicked(engine::Widget* /*sender*/, engine::TouchPhase phase) {
    if (Released(phase)) onAutoBetClicked_();
}

void CSlotPopu::SpinBtnClicked(engine::Widget* /*sender*/, engine::TouchPhase phase) {
    if (Released(phase)) onSpinClicked_();
}
