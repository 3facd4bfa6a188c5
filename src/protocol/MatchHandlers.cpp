// The timed matches: whether one runs, their prize tables, the sign-ups, and the prizes won.
#include <algorithm>
#include <utility>

#include "halls/BiSai.h"
#include "halls/MatchInfo.h"
#include "protocol/HandlerSupport.h"

using namespace protocol;

namespace {

// The type byte comes before the id on the wire, while the key holds the id first. The type is
// therefore read in a statement of its own: with both reads inside the braces, which run left to
// right, the id would be taken from the wrong bytes.
matchRewardKey_t ReadMatchKey(BodyReader& in) {
    const auto matchType = in.Byte();
    return {in.Short(), matchType};
}

// Braces fix the order of the reads: initialisers in a braced list run left to right, so id,
// short, int and text follow the wire. As arguments in parentheses, or through `std::make_pair`,
// their order would be unspecified.
std::pair<int, matchListInfo_t> ReadMatch(BodyReader& in) {
    return {in.Short(), matchListInfo_t{in.Short(), in.Int(), in.Text()}};
}

matchRewardListInfo_t ReadPrizeTableRow(BodyReader& in) {
    return {in.Int(), in.Int(), in.Int(), in.Int(), in.Text(), in.Text()};
}

matchRewardSelfList_t ReadOwnPrize(BodyReader& in) {
    matchRewardSelfList_t prize = ReadOwnPrizeHead(in);
    prize.claimed = in.Int();
    prize.itemName = in.Text();
    prize.itemUrl = in.Text();
    return prize;
}

/// Applies the answer to a sign-up or a withdrawal; false when it was refused.
bool ChangeSignUp(BodyReader& in, bool signedUp, const std::string& refusalKey) {
    // The key comes before the result byte, so it is read even for a refusal, which then leaves
    // the map untouched.
    const matchRewardKey_t match = ReadMatchKey(in);
    if (in.Byte() != kSuccess) {
        ShowTip(refusalKey);
        return false;
    }
    // A withdrawal stores false and keeps the entry, so the presence of a key does not mean signed
    // up; test the value.
    Controller().m_matchSignUpMap[match] = signedUp;
    return true;
}

}  // namespace

// A body that says "not running" is read no further than its first byte, and the sign-ups and
// ranking rows stay as they were. Otherwise all new values are stored before the hall and the
// controller are told, so both find the new state.
int CNetSystem::ProcessIsMatchStart(BodyReader& in) {
    CLandVantaMain& controller = Controller();
    if (const bool running = in.Byte() != 0; !running) {
        controller.m_hallMatchState = 0;
        return 0;
    }
    auto& signUps = controller.m_matchSignUpMap;
    // The running match no longer counts as signed up for. `find` is used because `[]` would add
    // an entry for a match that has none.
    if (const auto signUp = signUps.find({kTimedMatchId}); signUp != signUps.end()) signUp->second = 0;
    controller.SetMatchSecondsLeft(in.Int());
    controller.m_hallMatchState = in.Int();
    controller.m_hallMatchBaseChip = in.Int();
    controller.m_rankingList.rows.clear();
    if (auto* hall = MatchHall()) hall->UpdateSignUp();
    controller.HandleMatchStart();
    return 0;
}

int CNetSystem::ProcessMatchOver(BodyReader& /*in*/) {
    Controller().MatchOver();
    return 0;
}

int CNetSystem::ProcessLandlordKaiGuan(BodyReader& /*in*/) {
    return 0;
}

int CNetSystem::ProcessGetMatchList(BodyReader& in) {
    // Rows are merged by match id: a repeated id overwrites its entry, and matches that the reply
    // leaves out stay in the map.
    for (const auto& [matchId, match] : in.List(in.Short(), ReadMatch)) Controller().m_matchList[matchId] = match;
    return 0;
}

int CNetSystem::ProcessGetMatchRewardList(BodyReader& in) {
    const matchRewardKey_t match = ReadMatchKey(in);
    // Replaces the whole table of this one match; an empty reply leaves it an empty table.
    Controller().m_matchRewardMap[match] = in.List(in.Int(), ReadPrizeTableRow);
    return 0;
}

int CNetSystem::ProcessMatchMyGiftList(BodyReader& in) {
    Controller().m_myGiftList = in.List(in.Int(), ReadOwnPrize);
    // The sort must come before the hall is told, which would otherwise find the prizes in wire
    // order.
    SortOwnPrizes();
    if (auto* hall = MatchHall()) hall->OnUpdateRank();
    return 0;
}

int CNetSystem::ProcessMatchGetGiftList(BodyReader& in) {
    auto prizes = in.List(in.Int(), [](BodyReader& row) { return ReadOthersPrize(row, true); });
    int position = 0;
    // Positions are given in wire order, before the reversal. Three rows get 1, 2 and 3 and are
    // stored as 3, 2, 1; numbering after the reversal would swap the first and the last.
    for (auto& prize : prizes) prize.position = ++position;
    std::reverse(prizes.begin(), prizes.end());
    Controller().m_otherRewardList = std::move(prizes);
    return 0;
}

int CNetSystem::ProcessGetMatchGift(BodyReader& in) {
    const bool granted = in.Byte() == kSuccess;
    const int prizeId = in.Int();
    const int kind = in.Int();
    const int amount = in.Int();
    ShowTip(granted ? "str_get_reward_success" : "str_get_reward_failed");
    // `UpdateMoneyUser` gets the new total, not the gain: a balance of 500 and a coin prize of 200
    // pass 700. Other kinds of prize leave the balance alone.
    if (granted && kind == kCoinPrize) Controller().UpdateMoneyUser(SaturatingAdd(HostPlayer().m_userMoney, amount));

    // A prize that the server refuses cannot be claimed later either.
    Controller().OnRemoveMyGift(prizeId);
    if (auto* hall = MatchHall()) hall->OnUpdateRank();
    return 0;
}

int CNetSystem::ProcessMatchBaoMing(BodyReader& in) {
    if (!ChangeSignUp(in, true, "str_join_match_failed")) return 0;
    if (g_baoMingBoard) g_baoMingBoard->UpdateBaoMingSuccess();
    if (auto* hall = MatchHall()) hall->UpdateSignUp();
    return 0;
}

int CNetSystem::ProcessMatchCancleBaoMing(BodyReader& in) {
    if (!ChangeSignUp(in, false, "str_quit_match_failed")) return 0;
    if (g_baoMingBoard) g_baoMingBoard->UpdateCancleBaoMing();
    if (auto* hall = MatchHall()) hall->UpdateSignUp();
    return 0;
}

int CNetSystem::ProcessMatchIsBaoMing(BodyReader& in) {
    const auto matchType = in.Byte();
    // One type byte holds for all the ids that follow. Listed matches are marked; the marks of the
    // others are not cleared.
    for (const auto matchId : in.List(in.Byte(), [](BodyReader& row) { return row.Short(); })) {
        Controller().m_matchSignUpMap[{matchId, matchType}] = 1;
    }
    if (auto* hall = MatchHall()) hall->UpdateSignUp();
    return 0;
}

int CNetSystem::ProcessReplyBiSaiReward(BodyReader& in) {
    Controller().m_matchRanking.flag = false;
    // The body carries the gain, not the new balance, so handling the same reply twice would add
    // it twice.
    LocalSeat().m_userMoney = SaturatingAdd(LocalSeat().m_userMoney, in.Int());
    Controller().OnHandleReceiveReward();
    return 0;
}
