/*
 * Holds the steps that several reply handlers share: tips, bounded arithmetic, the ticker queue,
 * the start of a hand, and the reading of record parts. The readers take fields from the caller's
 * BodyReader in wire order, so each must be called exactly where its part begins. Results go into
 * the shared model or back to the caller; nothing is stored here.
 */
#include "protocol/HandlerSupport.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/Localized.h"
#include "foundation/ServerWords.h"
#include "foundation/UserDefault.h"
#include "room/LandlordGameRoom.h"

namespace protocol {
namespace {

int ClampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

int LanguageCode() {
    return g_pGameEngine->GetLaguageCode();
}

LoginType StoredLoginType() {
    return LoginType{TQUserDefault::getInstance()->getIntegerForKey(setting::kLoginType)};
}

void ShowTip(const std::string& key, float seconds) {
    Controller().AddTipMsg(LocalizedIt(key), seconds);
}

void ShowReasonOr(const std::string& reason, const std::string& key) {
    if (reason.empty()) return ShowTip(key);
    Controller().AddTipMsg(ServerWordsForReader(GetInternalString(reason)), kTipSeconds);
}

int SaturatingAdd(int a, int b) {
    // Widening a first makes the sum 64-bit: 2147483647 + 1 becomes 2147483648, which is then
    // clamped back to 2147483647.
    return ClampToInt(std::int64_t{a} + b);
}

int SaturatingMultiply(int a, int b) {
    return ClampToInt(std::int64_t{a} * b);
}

void Broadcast(boardMsg_t message) {
    auto& queue = Controller().m_broadcastQueue;
    while (queue.size() >= boardMsg_t::kMostWaiting) queue.pop_front();
    // The loop above leaves at most 63 messages, so the queue never exceeds 64 after this.
    queue.push_back(std::move(message));
    Controller().StartBroadcast();
}

void SortOwnPrizes() {
    auto& prizes = Controller().m_myGiftList;
    // Comparing b with a gives descending order, and the stable sort keeps prizes of equal id in
    // their existing order.
    std::stable_sort(prizes.begin(), prizes.end(), [](const auto& a, const auto& b) { return b.prizeID < a.prizeID; });
}

matchRewardSelfList_t ReadOwnPrizeHead(BodyReader& in) {
    matchRewardSelfList_t prize;
    prize.prizeID = in.Int();
    prize.secondID = in.Int();
    prize.matchRank = in.Int();
    prize.itemID = in.Int();
    prize.itemNum = in.Int();
    return prize;
}

matchOtherRewardList_t ReadOthersPrize(BodyReader& in, bool withShortValue) {
    matchOtherRewardList_t prize;
    prize.firstValue = in.Int();
    prize.headerID = in.Int();
    prize.headUrl = in.Text();
    prize.flag = in.Byte();
    prize.nickName = in.Text();
    prize.prizeKind = in.Int();
    prize.amount = in.Int();
    // This field sits in the middle of the record, so a wrong withShortValue would shift every
    // field after it.
    if (withShortValue) prize.shortValue = in.Short();
    prize.firstText = in.Text();
    prize.prizeName = in.Text();
    prize.lastText = in.Text();
    return prize;
}

void ReadAchievements(BodyReader& in, kfSVar& payload) {
    payload["IQ"] = in.Int();
    // Two bytes here, whereas ProcessPersionalInfo reads its best multiplier as a four-byte int.
    payload["BestBei"] = in.Short();
    payload["BestWin"] = in.Int();
    payload["Ranking"] = in.Int();
}

void ReadPersonalDetails(BodyReader& in, kfSVar& payload) {
    // The order of the keys is the wire order; rearranging them would put values under the wrong
    // names.
    for (const char* key : {"Age", "CountryID", "SumOnlineTime"}) payload[key] = in.Int();
    for (const char* key : {"Facebook", "LineAccount", "WeChat", "Momo"}) payload[key] = in.Text();
}

std::vector<kfSVar> ReadSeatProfiles(BodyReader& in, int count, void (*readFields)(BodyReader&, kfSVar&)) {
    auto profiles = in.PresentRows(count, [&](BodyReader& row) {
        kfSVar profile;
        profile["SeatID"] = row.Short();
        readFields(row, profile);
        return profile;
    });
    // Bad seats are removed only after reading, because a row's fields must be consumed to reach
    // the next slot.
    std::erase_if(profiles, [](kfSVar& profile) { return !IsServerSeat(profile["SeatID"].ToInt()); });
    return profiles;
}

void MapUsersToSeats() {
    Hand().CleanIDSeatMap();
    Hand().ClearResultCard();
    Hand().SetUserSeatInfo();
}

void BeginHand(int cardCount) {
    g_RoomConfig.SetInGame(true);
    g_RoomConfig.ClearOutCards();
    Hand().m_gamePhase = GamePhase::kBidding;
    for (int index = 0; index < kSeatCount; ++index) {
        Seat(index).m_cardNums = cardCount;
        Seat(index).m_isLandlord = false;
    }
    // Comes last so that the room finds the phase and card counts already set; without a room on
    // screen only the model changes.
    if (auto* room = GameRoom()) room->onSendCard();
}

}  // namespace protocol
