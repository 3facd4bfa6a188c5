// What the server pushes around the halls: rewards, the lucky wheel, ticker messages and notices.
#include <algorithm>

#include "app/Localized.h"
#include "app/platform/SysPublic.h"
#include "foundation/GameEngine.h"
#include "foundation/PopuLayer.h"
#include "halls/BiSai.h"
#include "halls/GameHall.h"
#include "halls/SumHall.h"
#include "protocol/HandlerSupport.h"
#include "rewards/LuckTurn.h"
#include "widgets/CoinRain.h"

using namespace protocol;

namespace {

// The amount is the new total, not a difference, and it goes to the account and to the host's
// record together so that the two agree. The record at the table, LocalSeat(), is left as it was.
void SetBalance(std::int64_t coins) {
    g_MyUserData->SetMoney(coins, false);
    HostPlayer().m_userMoney = static_cast<int>(coins);
}

// The reads follow the order of the body, with the type as a short between two ints. The gifts lie
// one behind another, so a field left out here would shift every gift after it.
kfSVar ReadWheelGift(BodyReader& in) {
    kfSVar gift;
    gift["GiftID"] = in.Int();
    gift["GiftType"] = in.Short();
    gift["GiftNum"] = in.Int();
    gift["GiftURL"] = in.Text();
    return gift;
}

/// The message of a system notice, from among three fields that the client does not use.
std::string ReadSystemMessage(BodyReader& in) {
    in.Int();
    in.Text();
    std::string message = in.Text();
    // Read although it is dropped: ProcessReceiveSystemMessage() goes on with the version number
    // right behind this field.
    in.Text();
    return message;
}

}  // namespace

// The coins kept here are needed later: the reply to the claim carries only a balance, and
// ProcessLandlordGetZhouNianQing() takes the amount it shows from this record.
int CNetSystem::ProcessLandlordZhouNianQingInfo(BodyReader& in) {
    auto& anniversary = Controller().m_zhouNianQing;
    anniversary.claimed = in.Byte();
    anniversary.years = in.Byte();
    anniversary.coins = in.Int();
    if (auto* lobby = Lobby()) lobby->UpdateZhouNianLogo();
    return 0;
}

int CNetSystem::ProcessLandlordGetZhouNianQing(BodyReader& in) {
    Controller().m_zhouNianQing.claimed = 1;
    // The balance is set before any screen is told, so a screen that reads it finds the new total.
    SetBalance(in.Int());
    if (auto* lobby = Lobby()) lobby->AddEveryDateMoney(Controller().m_zhouNianQing.coins);
    if (auto* hall = LevelHall()) hall->UpdateMoney();
    RainCoins();
    if (auto* lobby = Lobby()) lobby->UpdateGetZhouNianRewardMoney();
    return 0;
}

int CNetSystem::ProcessReplyEveryDateReward(BodyReader& in) {
    auto& daily = Controller().m_loginReward;
    daily.reward["LoginDate"] = in.Int();
    daily.reward["RewardMoney"] = in.Int();
    daily.reward["Money"] = in.Int();
    // Set before the call below, so that the flag and the three values are in place when the
    // controller decides what to show.
    daily.pending = true;
    Controller().ShowLoginReward();
    return 0;
}

int CNetSystem::ProcessReplyContinueLogin(BodyReader& in) {
    constexpr int kValid = 1;
    // With any other status the rest of the body stays unread and the login days keep their old
    // value.
    if (in.Int() != kValid) return 0;
    in.Int();
    LocalSeat().m_loginDays = in.Int();
    // A zero does not lower the flag. ProcessReceiveRewardRely() does that once the reward has
    // been granted.
    if (in.Int() > 0) LocalSeat().m_hasLoginReward = true;
    return 0;
}

int CNetSystem::ProcessReceiveRewardRely(BodyReader& in) {
    if (const bool refused = in.Int() > 0; refused) return 0;
    in.Int();
    CLandlordPlayer& me = LocalSeat();
    me.m_loginRewardMoney = in.Int();
    me.m_hasLoginReward = false;
    // This reply carries the reward and not a total, so it is added to the seat's money: 1000
    // coins and a reward of 200 make 1200. The saturating sum keeps a very large balance from
    // wrapping round to a negative one.
    me.m_userMoney = SaturatingAdd(me.m_userMoney, me.m_loginRewardMoney);
    Controller().OnHandleGetGift();
    return 0;
}

int CNetSystem::ProcessLuckTurnInfo(BodyReader& in) {
    auto& wheel = Controller().m_luckTurn;
    wheel.dailySpins = in.Short();
    wheel.freeSpins = in.Short();
    // Each message brings the whole list. Without this, PushCopy() would add to the old one, and
    // eight gifts received twice would show as sixteen.
    wheel.gifts.Clear();
    for (const kfSVar& gift : in.List(in.Short(), ReadWheelGift)) wheel.gifts["Gifts"].PushCopy(gift);
    if (auto* open = GetChildFromRoot<CLuckTurn>(CLuckTurn::kName)) open->FreeSpinsChanged();
    return 0;
}

int CNetSystem::ProcessLuckTurnRequest(BodyReader& in) {
    LuckTurnInfo& spins = Controller().m_luckTurn;
    // The server's count replaces the local one, whether the spin won or not; nothing is
    // subtracted here.
    spins.freeSpins = in.Short();
    const bool won = in.Byte() == 1;
    kfSVar prize;
    if (won) {
        prize["rewardId"] = in.Int();
        // This short and the text below are not used, but they must be read to reach the balance.
        // A spin that wins nothing has none of these fields read.
        in.Short();
        prize["rewardNums"] = in.Int();
        in.Text();
        SetBalance(in.Long());
    }
    // Every figure shows the server's balance at once; the wheel's win is told when it comes to rest.
    if (won) Controller().UpdateMoneyUser(HostPlayer().m_userMoney);
    // The wheel may have been closed while the request was under way, so it is looked up again
    // here and not assumed to exist.
    if (auto* wheel = GetChildFromRoot<CLuckTurn>(CLuckTurn::kName)) {
        wheel->updateLuckturnStatus(won, prize);
    } else if (won) {
        // The wheel was closed before its answer: the win is told on the screen that is up.
        CLuckTurn::TellWin(prize["rewardNums"].ToInt());
    } else {
        CLuckTurn::TellRefusal();
    }
    return 0;
}

// The text is converted to the player's script first, because the test before the broadcast looks
// at the converted text.
int CNetSystem::ProcessBoardManageMsg(BodyReader& in) {
    boardMsg_t notice;
    notice.text = GetInternalString(in.Text());
    notice.kind = in.Short();
    notice.repeatCount = in.Short();
    // That is what a text without a variant in the player's script turns into.
    if (notice.text != "Unknow") Broadcast(notice);
    return 0;
}

int CNetSystem::ProcessBoardGetReward(BodyReader& in) {
    constexpr int kRepeatCount = 2;
    const matchOtherRewardList_t prize = ReadOthersPrize(in, false);
    // A prize without a name arrives as one of these three spellings. It is neither kept in the
    // list nor announced.
    if (prize.prizeName == "NULL" || prize.prizeName == "null" || prize.prizeName == "Null") return 0;

    // The list is filled even when the match hall is not open; an open hall is also given the
    // single new entry.
    Controller().m_otherRewardList.push_back(prize);
    if (auto* hall = MatchHall()) hall->AddJiangLiItem(prize);
    // Only coins are announced with a number. A coin prize of 500 puts "500" directly before the
    // prize name, while any other kind is announced by its name alone, whatever its amount.
    const std::string amount = prize.prizeKind == kCoinPrize ? std::to_string(prize.amount) : "";
    Broadcast({"恭喜 " + prize.nickName + ReaderText(" 获得", " 獲得") + amount + GetInternalString(prize.prizeName),
               kRepeatCount, boardMsg_t::kPrizeWinner});
    return 0;
}

int CNetSystem::ProcessSysmessage(BodyReader& in) {
    Controller().SetSystemMesssage(GetInternalString(ReadSystemMessage(in)));
    return 0;
}

// The body goes on after the shared notice fields with the version, its notice and two addresses.
// All of them are read on every call; the version only decides whether the notice is passed on.
int CNetSystem::ProcessReceiveSystemMessage(BodyReader& in) {
    constexpr int kLastVersionWithoutNotice = 610;
    const std::string message = ReadSystemMessage(in);
    const int version = in.Int();
    const std::string versionNotice = in.Text();

    auto* platform = kfSysPublic::instance();
    platform->SetAddressIOS1(in.Text());
    platform->SetAddressIOS2(in.Text());
    // The comparison is strict: 610 stays silent and 611 is announced. Both addresses have been
    // handed over by now, so they are in place when the platform hears of the new version.
    if (version > kLastVersionWithoutNotice) platform->UpdateNewVersion(versionNotice.c_str());
    Controller().SetSystemMesssage(message);
    return 0;
}

int CNetSystem::ProcessOnlineNums(BodyReader& in) {
    // Kept in the member as well, so the number is not lost when no level hall is open.
    m_onlineNums = in.Int();
    if (auto* hall = LevelHall()) hall->UpdateOnlineNums(m_onlineNums);
    return 0;
}
