// The wheel's spin. Speeds are in whole degrees a frame: the wheel speeds up by one a frame to its top speed, turns on
// for a fixed number of frames once the answer is in, then makes one eased turn that ends on the won gift.
#include "foundation/Ladder.h"
#include "rewards/LuckTurn.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/Display.h"
#include "halls/SumHall.h"
#include "protocol/NetSystem.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "widgets/AddMoney.h"
#include "widgets/ButtonFeedback.h"
#include "widgets/CoinRain.h"

namespace {

using namespace engine::act;

constexpr Feedback kWheelButton = Feedback::kClick.Scaled(1.05F, 0.15F, 0.1F, 0.1F);

constexpr int kFullTurn = 360;
constexpr int kSegmentDegrees = 45;
/// Two full turns and the first segment's place: the final turn of a win is 46 to 720 degrees.
constexpr int kWinningTurn = 765;
/// A refused spin rests on the border between the last segment and the first.
constexpr double kBorder = 22.5;
constexpr float kFinalTurnSeconds = 2.5F;
constexpr float kFlashStepSeconds = 0.1F;

constexpr char kAwardGlyphFrames[] = "#AwardNum/";
constexpr std::size_t kRewardTextSize = 128;

}  // namespace

// Reads `m_info` and the state values that `InitView` sets, so both must be in place first.
void CLuckTurn::init_var() {
    m_freeTimes = m_info["freetimes"].ToInt();
    m_angle = 0;
    m_speed = 0;
    m_rewardId = 0;
    m_spinOk = false;
    m_answerUntold = false;
    m_spinning = false;
    m_ownSpinPending = false;
    m_answersAhead = 0;
    m_state = m_stateIdle;
    m_budget = m_budgetStart;
    m_stopAngle = 0;
}

void CLuckTurn::onFreeClicked(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kWheelButton) || m_spinning) return;
    // A spin that cannot be asked for does not turn the wheel: the refusal is all there is to see.
    if (!CNetSystem::instance()->IsHallReady()) return CNetSystem::instance()->RefuseWhileAway();
    m_soundId = CLandlordAudioMusic::instance()->PlaySpecialEffect(SoundEffect::kWheelStart);
    onFreeClicked_();
    m_ownSpinPending = true;
    // Taken before the own request goes out, so it counts only spins asked for earlier. With 2
    // ahead, the first two answers belong to others and the third to this wheel.
    m_answersAhead = CLandVantaMain::instance()->m_luckTurn.spinsInFlight;
    CNetSystem::instance()->RequireLuckTurn();
}

void CLuckTurn::onFreeClicked_() {
    if (m_spinning) return;
    // This brings back the normal middle light, so `showMiddleTurnLight_` has to come after it.
    stopLuckturnEndAnimation_();
    updateBtnStatus_(false);
    m_state = m_stateAccel;
    m_spinning = true;
    m_budget = m_budgetStart;
    showMiddleTurnLight_();
    // Shows the spin as spent at once; `ShowFreeSpins` sets the count right when the answer
    // arrives.
    if (--m_freeTimes <= 0) {
        updateBtnStatus_(false);
        m_freeTimes = 0;
    }
    if (m_freeLabel) m_freeLabel->setString(std::to_string(m_freeTimes));
}

// While the answer is awaited, only the speed and the angle change. Once it is in, the budget runs
// down as well, and when that is used up the final turn takes over.
void CLuckTurn::update(float /*seconds*/) {
    if (m_state == m_stateIdle) return;
    if (m_state == m_stateAccel || m_state == m_stateDecel) {
        // 0.05 * 30 adds 1.5 and the cast drops the half, so 0 becomes 1, 1 becomes 2, and so on
        // up to `m_maxSpeed`.
        m_speed = static_cast<int>(m_speedStep * 30.0F + static_cast<float>(m_speed));
        if (m_speed > m_maxSpeed) m_speed = m_maxSpeed;
    }
    if (m_state == m_stateDecel) {
        // At 0.005 a frame, the starting 0.2 lasts about 40 frames.
        m_budget = static_cast<float>(static_cast<double>(m_budget) - static_cast<double>(m_speedStep) * 0.1);
    }
    // Checked before the angle moves, so `m_angle` still matches the wheel's rotation on screen
    // when the final turn is worked out from it.
    if (m_budget <= 0) {
        playLuckturnCallback_();
        return;
    }
    m_angle = (m_angle + m_speed) % kFullTurn;
    if (m_turnNode) m_turnNode->setRotation(static_cast<float>(m_angle));
}

void CLuckTurn::updateLuckturnStatus(bool ok, kfSVar& info) {
    // An answer is this wheel's own only when no earlier one is outstanding. This is settled
    // before the counter drops, so the answer that takes it from 1 to 0 still counts as another
    // wheel's.
    const bool own = m_ownSpinPending && m_answersAhead == 0;
    if (own) {
        m_ownSpinPending = false;
    } else if (m_answersAhead > 0) {
        --m_answersAhead;
    }
    // Comes after the pending mark is cleared, or the own spin would be taken off a count that
    // already includes it.
    ShowFreeSpins();
    if (!own) {
        // A spin of a wheel closed since: what came of it is told now, while this one turns on for its own.
        if (ok) {
            TellWin(info["rewardNums"].ToInt());
        } else {
            TellRefusal();
        }
        if (!m_spinning) updateBtnStatus_(m_freeTimes > 0);
        return;
    }

    if (ok) {
        m_rewardId = info["rewardId"].ToInt();
        m_rewardNums = info["rewardNums"].ToInt();
    }
    m_spinOk = ok;
    m_answerUntold = true;
    m_state = m_stateDecel;
}

void CLuckTurn::SpinsLost() {
    m_answersAhead = 0;
    // Once the own answer is in, the mark is clear, and the result already received plays out
    // undisturbed.
    if (!std::exchange(m_ownSpinPending, false)) return;
    ShowFreeSpins();
    m_spinOk = false;
    m_state = m_stateDecel;
}

void CLuckTurn::FreeSpinsChanged() {
    ShowFreeSpins();
    if (!m_spinning) updateBtnStatus_(m_freeTimes > 0);
}

void CLuckTurn::ShowFreeSpins() {
    // The server counted the spins that it has answered; the own one, while it waits, is already off the count.
    const int freeSpins = CLandVantaMain::instance()->m_luckTurn.freeSpins;
    // With 3 at the server and the own spin still waiting, 2 are shown; the count does not go
    // below 0.
    m_freeTimes = std::max(freeSpins - (m_ownSpinPending ? 1 : 0), 0);
    if (m_freeLabel) m_freeLabel->setString(std::to_string(m_freeTimes));
}

void CLuckTurn::playLuckturnCallback_() {
    m_state = m_stateIdle;
    m_speed = 0;
    if (m_spinOk) {
        // With `m_angle` 100 and gift 3 the turn is 765 - 100 - 135 = 530 degrees and ends at 630,
        // which is 270. Gift 3 sits 90 degrees round the wheel, so it comes to the top.
        m_stopAngle = static_cast<float>(kWinningTurn - m_angle - kSegmentDegrees * m_rewardId);
    } else {
        // From angle 100 this is 282.5 degrees and ends at 382.5, which is 22.5 past a full turn.
        m_stopAngle = static_cast<float>(static_cast<double>(kFullTurn - m_angle) + kBorder);
    }
    playLuckturnAfterTurn_();
}

void CLuckTurn::playLuckturnAfterTurn_() {
    if (!m_turnNode) return;
    m_turnNode->runAction(sequence(easeExponentialOut(rotateBy(kFinalTurnSeconds, m_stopAngle)), [this] {
        if (std::exchange(m_answerUntold, false)) {
            if (m_spinOk) {
                playLuckturnEndAnimation_();
                showRewardDialog_();
            } else {
                TellRefusal();
            }
        }
        m_spinning = false;
        addFreeBtnNode_();
        updateBtnStatus_(m_freeTimes > 0);
        CLandlordAudioMusic& audio = *CLandlordAudioMusic::instance();
        // The start sound is stopped before its id is overwritten; afterwards nothing here could
        // stop it.
        audio.StopOneEffect(m_soundId);
        m_soundId = audio.PlaySpecialEffect(SoundEffect::kWheelStop);
    }));
}

void CLuckTurn::playLuckturnEndAnimation_() {
    showMiddleNormalLight_();
    if (!m_selectedFrame) return;
    m_selectedFrame->setVisible(true);
    // The frame turns with the wheel: for gift 3 it stands at 90 on the wheel, and the wheel's own
    // 270 brings it to the top.
    m_selectedFrame->setRotation(static_cast<float>(kSegmentDegrees * m_rewardId - kSegmentDegrees));
    // The light changes run as an action of the frame, so `stopAllActions` on the frame cancels
    // them too.
    m_selectedFrame->runAction(sequence(
        delay(kFlashStepSeconds),
        [this] {
            if (m_selectedLight1) m_selectedLight1->setVisible(true);
            if (m_selectedLight2) m_selectedLight2->setVisible(false);
        },
        delay(kFlashStepSeconds),
        [this] {
            if (m_selectedLight1) m_selectedLight1->setVisible(false);
            if (m_selectedLight2) m_selectedLight2->setVisible(true);
        }));
}

void CLuckTurn::stopLuckturnEndAnimation_() {
    showMiddleNormalLight_();
    if (m_selectedFrame) {
        m_selectedFrame->stopAllActions();
        m_selectedFrame->setVisible(false);
    }
    if (m_selectedLight1) m_selectedLight1->setVisible(false);
    if (m_selectedLight2) m_selectedLight2->setVisible(false);
}

void CLuckTurn::showRewardDialog_() {
    LocalizedIt(m_tipLabel1, "str_sumhall_luck_tip1_2");
    if (m_tipLabel2) {
        std::array<char, kRewardTextSize> text{};
        std::snprintf(text.data(), text.size(), LocalizedIt("str_sumhall_luck_tip2").c_str(), m_rewardNums);
        m_tipLabel2->setString(text.data());
        m_tipLabel2->setVisible(true);
    }

    TellWin(m_rewardNums);
}

void CLuckTurn::TellRefusal() {
    CLandVantaMain::instance()->AddTipMsg(LocalizedIt("str_sumhall_luck_refused"), kTipSeconds);
}

// Static and fed by its argument alone, so it can tell a win whose wheel is closing or already
// gone.
void CLuckTurn::TellWin(int coins) {
    RainCoins(Ladder::kBusyEffect);

    CLandVantaMain* controller = CLandVantaMain::instance();
    if (controller->GetSceneType() == SceneType::kSumHall) {
        if (CLandSumHall* lobby = controller->GetSumHallScene()) lobby->AddEveryDateMoney(coins);
    }

    CAddMoney* rising = CAddMoney::create();
    rising->setName(kWinName);
    rising->setNumber(coins, kAwardGlyphFrames);
    rising->setPosition(engine::Vec2(static_cast<float>(g_display.centerX) - rising->GetSize().width / 2,
                                     static_cast<float>(g_display.centerY)));
    rising->setLocalZOrder(ZOrder(Ladder::kBusyEffectTop));
    PopuAddToRoot(rising, false);
    rising->PlayAnim();
}
