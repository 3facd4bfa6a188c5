// News that the controller passes on to whichever screen or popup is up.
#include <algorithm>

#include "app/Popups.h"
#include "app/SceneBase.h"
#include "app/VantaMain.h"
#include "base/Clock.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"
#include "foundation/UserData.h"
#include "halls/HallActions.h"
#include "halls/SumHall.h"
#include "rankings/RankingBoard.h"
#include "rewards/LoginReward.h"
#include "room/LandlordGameRoom.h"
#include "rules/LandlordMain.h"
#include "widgets/CoinRain.h"

namespace {

constexpr std::int16_t kHallMatchId = 1;
// Any negative time left means that no countdown runs; MatchSecondsLeft hands it back unchanged.
constexpr int kMatchOver = -1;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

}  // namespace

// The back key goes to the topmost popup first; the screen hears it only when none is open.
void CLandVantaMain::ExitGame(int code) {
    if (BackKeyToLadder()) return;
    if (m_curScene) m_curScene->OnReturnCallBack(code);
}

void CLandVantaMain::HandleMatchStart() {
    if (m_curScene) m_curScene->OnHallMatchStart();
}

// Counts down from the server's last word without a timer. With 90 seconds given at tick 10000, a
// call at tick 15500 finds 5 whole seconds gone and returns 85.
int CLandVantaMain::MatchSecondsLeft() const {
    if (m_hallMatchLeftTime < 0) return m_hallMatchLeftTime;
    const auto elapsed = (base::TickMilliseconds() - m_hallMatchLeftAt) / kMillisecondsPerSecond;
    // Stops at 0, because a value below 0 would tell the caller that the match is over, which is
    // for MatchOver or the server to say.
    return static_cast<int>(std::max<std::int64_t>(m_hallMatchLeftTime - elapsed, 0));
}

// The time and its tick belong together: a new time with an old tick would have the seconds since
// then taken off twice.
void CLandVantaMain::SetMatchSecondsLeft(int seconds) {
    m_hallMatchLeftTime = seconds;
    m_hallMatchLeftAt = base::TickMilliseconds();
}

void CLandVantaMain::MatchOver() {
    // All three fields change before the screen is told, so that whatever it reads in its handler
    // already describes a finished match.
    m_hallMatchLeftTime = m_hallMatchState = m_hallMatchBaseChip = kMatchOver;
    // Uses find rather than the index operator, so a player who has no sign-up entry does not gain
    // one.
    if (const auto signUp = m_matchSignUpMap.find({kHallMatchId}); signUp != m_matchSignUpMap.end()) signUp->second = 0;
    if (m_curScene) m_curScene->OnHallMatchOver();
}

// The amount is the new balance, not a difference. The records are written first and the views
// told afterwards.
void CLandVantaMain::UpdateMoneyUser(int money) {
    CLandlordMain& table = *CLandlordMain::instance();
    table.GetHostPlayer()->m_userMoney = money;
    // A seated player's table shows the seat's record, which the host's takes over when the table is left.
    if (m_sceneType == SceneType::kGameRoom && !g_MyUserData->getIsViewer()) {
        table.GetPlayerbyPredefine(0)->m_userMoney = money;
    }
    if (m_curScene) m_curScene->UpdateMoney();
    // The store and the ranking board are told apart from the scene, as they can be open over any
    // screen; a board that is not open is skipped.
    UpdateStoreMoney();
    if (auto* board = GetChildFromRoot<CLandRankingBoard>(kRankingPopupName)) board->CoinsChanged();
}

void CLandVantaMain::StartBroadcast() {
    // While a match runs, the lobby shows the match notice in the ticker's place.
    if (m_sceneType == SceneType::kSumHall && m_hallMatchState > 0) return;
    if (m_curScene) m_curScene->StartBroadCast();
}

void CLandVantaMain::UpdateKaiGuan() {
    if (CLandSumHall* lobby = GetSumHallScene()) lobby->OpenKaiGuan();
}

void CLandVantaMain::UpdateXianShiRankList(int type) {
    // With no board open the news is simply dropped here.
    if (auto* board = GetChildFromRoot<CLandRankingBoard>(kRankingPopupName)) board->ListArrived(type);
}

void CLandVantaMain::ShowLoginReward() {
    // In the login scene the reward stays pending, so a call after the switch to another screen
    // can still show it.
    if (!m_loginReward.pending || m_sceneType == SceneType::kLogin) return;
    // Cleared before the popup is queued, so a second call cannot queue the same reward again.
    m_loginReward.pending = false;
    const int money = m_loginReward.reward["Money"].ToInt();
    // The reward's "Money" replaces the balance in both records; it is not added to it.
    CLandlordMain::instance()->GetHostPlayer()->m_userMoney = money;
    g_MyUserData->SetMoney(money);
    // The queue may build the popup after this method has returned, so the closure carries its own
    // copy of the reward.
    QueueOnLadder([reward = m_loginReward.reward]() mutable -> engine::Node* {
        CLoginReward* popup = CLoginReward::create(reward);
        OpenOnLadder(popup, popups::kDailyReward);
        RainCoins();
        return popup;
    });
}

// Without a room the answer is 0.
int UserOutCardOnRelease(int action) {
    return l_room ? l_room->OnUserActionOnCard(action) : 0;
}

// The room finishes the deal first, and the count of cards left is then refreshed once more
// through SendOneCardDone.
void SendAfterDone() {
    if (l_room) l_room->AfterSendCard();
    SendOneCardDone();
}

void SendOneCardDone() {
    if (l_room) l_room->UpdatePlayerSendLeftCard();
}
