// The result of a hand, and the other events that reach a player at the table.
#include <algorithm>
#include <optional>

#include "app/Popups.h"
#include "foundation/PopuLayer.h"
#include "halls/BiSai.h"
#include "halls/HallActions.h"
#include "protocol/HandlerSupport.h"
#include "rewards/GetReward.h"
#include "room/LandlordGameRoom.h"

using namespace protocol;

namespace {

struct PlayerResult {
    int userId = 0;
    int moneyChange = 0;
    int level = 0;
    int money = 0;
    int score = 0;
    int exp = 0;
    CardList cardsLeft;
};

struct HandResult {
    int baseChip = 0;
    int bidMultiple = 0;
    int bombMultiple = 0;
    int springMultiple = 0;
    int totalMultiple = 0;
    std::vector<PlayerResult> players;
    std::vector<kfSVar> achievements;
};

PlayerResult ReadPlayerResult(BodyReader& in) {
    PlayerResult line;
    line.userId = in.Int();
    line.moneyChange = in.Int();
    in.Int();
    line.level = in.Int();
    line.money = in.Int();
    line.score = in.Int();
    line.exp = in.Int();
    line.cardsLeft = in.Cards(in.Short());
    return line;
}

HandResult ReadHandResult(BodyReader& in) {
    HandResult result{in.Int(), in.Int(), in.Int(), in.Int(), in.Int()};
    in.Int();
    const int count = in.Short();
    result.players = in.List(count, ReadPlayerResult);
    result.achievements = ReadSeatProfiles(in, count, ReadAchievements);
    return result;
}

void CountLocalResult(bool won) {
    int wins = 0;
    int losses = 0;
    LocalSeat().GetUserWinTimes(wins, losses);
    int& counted = won ? wins : losses;
    counted = SaturatingAdd(counted, 1);
    LocalSeat().SetUserWinTimes(wins, losses);
    if (!IsSpectator()) HostPlayer().SetUserWinTimes(wins, losses);
}

/// `newerMoney`, when given, is a balance of the local player that the server sent after this result.
void Settle(const PlayerResult& line, std::optional<int> newerMoney) {
    Hand().AddResultCard(line.cardsLeft, line.userId);
    auto* player = Table().GetPlayerbyUserId(line.userId);
    if (!player) return;
    player->m_userMoney = player == &LocalSeat() && newerMoney ? *newerMoney : line.money;
    player->SetUserLevel(line.level, LanguageCode());
    player->m_userScore = line.score;
    player->m_exp = line.exp;
    player->m_autoPlay = 0;
    player->m_lastWinMoney = line.moneyChange;
    player->SetReady(0);
    if (player == &LocalSeat()) CountLocalResult(line.moneyChange > 0);
}

/// The server dissolves a table with a result in which nobody sits.
bool IsDissolved(const HandResult& result) {
    const auto isNobody = [](const PlayerResult& line) { return line.userId == 0; };
    return std::count_if(result.players.begin(), result.players.end(), isNobody) == kSeatCount;
}

}  // namespace

int CNetSystem::ProcessGameOverResult(BodyReader& in) {
    HandResult result = ReadHandResult(in);
    if (in.HasBadCards()) return 0;
    CancleActionTimer();
    g_RoomConfig.SetInGame(false);

    CRoom& hand = Hand();
    hand.SetRoomBaseChip(result.baseChip);
    hand.SetRoomBaseRX(result.totalMultiple);
    hand.m_bidMultiple = result.bidMultiple;
    hand.m_bombMultiple = result.bombMultiple;
    hand.m_springMultiple = result.springMultiple;
    hand.m_gamePhase = GamePhase::kOver;
    hand.m_curUserId = 0;
    hand.m_landlordCalled = false;
    for (const PlayerResult& line : result.players) Settle(line, m_levelUpMoney);
    m_levelUpMoney.reset();
    // What the store and the halls show is the balance after the hand.
    if (!IsSpectator()) {
        HostPlayer().m_userMoney = LocalSeat().m_userMoney;
        UpdateStoreMoney();
    }
    hand.SetGameOver(true);

    if (auto* room = GameRoom()) {
        for (kfSVar& achievements : result.achievements) room->onUserGameOtherInfoShort(achievements);
        if (IsDissolved(result)) {
            room->QuitRoom();
        } else {
            room->onGameOver();
        }
    }
    hand.m_gamePhase = GamePhase::kResultHandled;
    return 0;
}

int CNetSystem::ProcessGameOver(BodyReader& /*in*/) {
    Hand().m_gamePhase = GamePhase::kOver;
    return 0;
}

int CNetSystem::ProcessRoomBiSaiInfo(BodyReader& in) {
    kfSVar payload;
    payload["Rank"] = in.Int();
    payload["LeftTime"] = in.Int();
    // The table's word is the later one, and the hall's screens count on from it as well.
    if (Controller().m_hallMatchState > 0) Controller().SetMatchSecondsLeft(payload["LeftTime"].ToInt());
    if (auto* room = GameRoom()) room->OnUpdateXianShiInfo(payload);
    return 0;
}

int CNetSystem::ProcessRoomBiSaiOver(BodyReader& in) {
    matchRewardSelfList_t prize = ReadOwnPrizeHead(in);
    prize.itemName = in.Text();
    prize.itemUrl = in.Text();
    Controller().m_myGiftList.push_back(prize);
    SortOwnPrizes();
    // A match that ends while the player is in its hall sends the prize there.
    if (auto* hall = MatchHall()) hall->OnUpdateRank();

    kfSVar payload;
    payload["MatchRank"] = prize.matchRank;
    payload["ItemID"] = prize.itemID;
    payload["ItemNum"] = prize.itemNum;
    payload["ItemName"] = prize.itemName;
    payload["ItemURL"] = prize.itemUrl;
    // One prize at a time, however many the server sends.
    QueueOnLadder([payload]() mutable -> engine::Node* {
        CLandlordGetReward* popup = CLandlordGetReward::create(payload);
        OpenOnLadder(popup, popups::kMatchPrize);
        return popup;
    });
    if (auto* room = GameRoom()) room->onMatchOver();
    return 0;
}

int CNetSystem::ProcessRoomUpLevel(BodyReader& in) {
    if (IsSpectator()) return 0;
    const int level = in.Int();
    const int reward = in.Int();
    const int money = in.Int();
    // The seat too: the table shows its record, and hands it back to the host's when the player leaves.
    for (CLandlordPlayer* record : {&HostPlayer(), &LocalSeat()}) {
        record->SetUserLevel(level, LanguageCode());
        record->m_userMoney = money;
    }
    // Until the result has been handled, the hand is not settled here, although the server has settled it.
    const GamePhase phase = Hand().m_gamePhase;
    if (phase != GamePhase::kResultHandled) m_levelUpMoney = money;

    kfSVar payload;
    payload["LevelName"] = HostPlayer().m_levelName;
    payload["Level"] = level;
    payload["Money"] = reward;
    if (auto* room = GameRoom()) room->OnUpLevel(payload);
    return 0;
}

int CNetSystem::ProcessUserSendFace(BodyReader& in) {
    const int sender = in.Int();
    // The room played the local player's own face when it was thrown.
    if (sender == LocalSeat().m_userId && !IsSpectator()) return 0;
    const int target = in.Int();
    const int face = in.Int();
    if (auto* room = GameRoom()) room->ReceiveUserSendFace(sender, target, face);
    return 0;
}

int CNetSystem::ProcessUserChatUser(BodyReader& in) {
    if (auto* player = Table().GetPlayerbyUserId(in.Int())) player->m_chatText = in.Text();
    kfSVar payload;
    if (auto* room = GameRoom()) room->onUserTextChat(payload);
    return 0;
}

// The client has no use for the bodies of the remaining notices.

int CNetSystem::ProcessUserRanking(BodyReader& /*in*/) {
    kfSVar payload;
    if (auto* room = GameRoom()) room->onUserRanking(payload);
    return 0;
}

int CNetSystem::ProcessTaskCardType(BodyReader& /*in*/) {
    kfSVar payload;
    if (auto* room = GameRoom()) room->onTaskType(payload);
    return 0;
}

int CNetSystem::ProcessSpecialTask(BodyReader& /*in*/) {
    kfSVar payload;
    if (auto* room = GameRoom()) room->onSpecTask(payload);
    return 0;
}

int CNetSystem::ProcessReceiveRoomMessage(BodyReader& /*in*/) {
    kfSVar payload;
    if (auto* room = GameRoom()) room->onRoomReceiveMsg(payload);
    return 0;
}

int CNetSystem::ProcessOneGameTime(BodyReader& /*in*/) {
    return 0;
}
