// The two replies that build the table in one step: on taking a place at it, and on coming back to a running hand.
#include <algorithm>
#include <map>
#include <optional>

#include "protocol/HandlerSupport.h"
#include "room/LandlordGameRoom.h"

using namespace protocol;

namespace {

// The reconnection state. It is read whole before any of it is applied.

enum class Stage { kBidding = 1, kPlay = 2 };

// `ReadSeatState` fills the first five members by position, so their order here is also the order
// in which they are read. `bid` and `played` keep their defaults unless the action brings them.
struct SeatState {
    int userId = 0;
    int seat = 0;
    int autoPlay = 0;
    int cardCount = 0;
    PlayerAction action{};
    int bid = CLandlordPlayer::kNoActionScore;
    CardList played;
};

// The first six members are filled by position from the body; moving one would change what is read
// into it.
struct BiddingState {
    CardList hand;
    BidMode mode{};
    int previousUserId = 0;
    int nextUserId = 0;
    int bid = 0;
    int secondsLeft = 0;
    bool landlordCalled = false;
};

// The first six members are filled by position from the body, as in `BiddingState`. The last two
// describe the play lying on the table and are read separately.
struct PlayState {
    CardList hand;
    CardList bottomCards;
    int landlordId = 0;
    int currentUserId = 0;
    int secondsLeft = 0;
    int multiplierBase = 0;
    CardList tableCards;
    int tableCardsSeat = CRoom::kNoSeat;
};

SeatState ReadSeatState(BodyReader& in) {
    SeatState state{in.Int(), in.Short(), in.Short(), in.Short(), PlayerAction{in.Short()}};
    // The tail of a row depends on its action: a bid follows a call or a grab, cards follow a
    // play, and other actions add nothing. Reading a tail that is not there would shift every
    // later row.
    if (state.action == PlayerAction::kCalledScore || state.action == PlayerAction::kGrabbed) state.bid = in.Short();
    if (state.action == PlayerAction::kPlayed) state.played = in.Cards(in.Short());
    return state;
}

BiddingState ReadBiddingState(BodyReader& in) {
    BiddingState state{in.Cards(in.Short()), BidMode{in.Int()}, in.Int(), in.Int(), in.Short(), in.Short()};
    // The flag is in the body only when the mode is `kGrab`.
    if (state.mode == BidMode::kGrab) state.landlordCalled = in.Short() != 0;
    return state;
}

PlayState ReadPlayState(BodyReader& in) {
    // The hand is preceded by its length, but the bottom cards are not: their number is fixed at
    // `kBottomCards`.
    PlayState state{in.Cards(in.Short()), in.Cards(kBottomCards), in.Int(), in.Int(), in.Short(), in.Short()};
    // This value is not used, but it has to be consumed to reach the table cards.
    in.Short();
    state.tableCards = in.Cards(in.Byte());
    // The seat is sent only with cards. With an empty table `tableCardsSeat` stays `kNoSeat`.
    if (!state.tableCards.empty()) state.tableCardsSeat = in.Short();
    return state;
}

// The range is checked before the lookup, so a seat number outside the table gives null, which
// both callers handle.
CLandlordPlayer* PlayerAtServerSeat(int seat) {
    return IsServerSeat(seat) ? Table().GetPlayerbySeatId(seat) : nullptr;
}

// Puts one row back on the player at its seat; a row for an unknown seat is skipped. The user ids
// set here are what the later lookups by user id depend on, so the seats are restored before the
// stage.
void Restore(const SeatState& state) {
    auto* player = PlayerAtServerSeat(state.seat);
    if (!player) return;
    player->m_userId = state.userId;
    player->SetUserCurAction(state.action);
    player->SetCurActionScore(state.bid);
    player->SetCurOutCard(state.played);
    player->SetUserInRoom(true);
    // A negative count becomes 0. The upper limit has already been checked by
    // `ProcessReLoginSuccess`.
    player->SetCardNums(std::max(state.cardCount, 0));
    player->m_autoPlay = state.autoPlay;
}

// Everybody becomes a farmer first, which clears a landlord left from before the reconnection.
// During bidding that stands; the play stage then raises one player to landlord.
void ResumeHand(GamePhase phase) {
    g_RoomConfig.SetInGame(true);
    Hand().m_gamePhase = phase;
    for (int index = 0; index < kSeatCount; ++index) Seat(index).SetRole(PlayerRole::kFarmer);
}

/// A hand may have ended while the connection was down. The roles stay, for its result that is still to come.
void RestoreNoHand() {
    g_RoomConfig.SetInGame(false);
    Hand().m_gamePhase = GamePhase::kOver;
}

// Resumes a hand that is still being bid for. Only one of two records is kept: in `kGrab` mode
// whether the landlord was called, otherwise who bid before and how much.
void Restore(const BiddingState& state) {
    ResumeHand(GamePhase::kBidding);
    CRoom& hand = Hand();
    if (state.mode == BidMode::kGrab) {
        hand.m_landlordCalled = state.landlordCalled;
    } else {
        hand.m_preBidUserId = state.previousUserId;
        hand.m_preBid = state.bid;
    }
    if (!IsSpectator()) LocalSeat().OnSendCardAddCard(state.hand);
    hand.m_bidMode = state.mode;
    hand.SetRoomBaseRX(state.bid);
    hand.m_leftTime = state.secondsLeft;
    hand.m_nextBidUserId = state.nextUserId;
    // This runs after the seats were restored, so for the next bidder it overrides the card count
    // that the seat row gave.
    if (auto* next = Table().GetPlayerbyUserId(state.nextUserId)) next->SetCardNums(kDealtCards);
}

// Resumes a hand in play. The landlord's role has to follow `ResumeHand`, which resets all roles,
// and the turn is handed over last, when the cards, multiplier and timer are in place.
void Restore(const PlayState& state) {
    ResumeHand(GamePhase::kPlaying);
    CRoom& hand = Hand();
    hand.SetBackCard(state.bottomCards);
    if (!IsSpectator()) LocalSeat().m_handCards = state.hand;
    if (auto* landlord = Table().GetPlayerbyUserId(state.landlordId)) landlord->SetRole(PlayerRole::kLandlord);
    // A snapshot gives each play as it was laid, which the rules read once the wild face is known.
    hand.AddLaidOutCard(state.tableCards);
    hand.JudgeTurnWild();
    // The body gives the multiplier without the factor of the first call, so it is applied here;
    // with a factor of 2, a base of 3 would become 6.
    hand.SetRoomBaseRX(state.multiplierBase * kFirstCallMultiplier);
    hand.m_leftTime = state.secondsLeft;
    hand.m_curUserId = state.currentUserId;
    // An empty table means that the current player opens a new turn and has nothing to beat.
    hand.m_newTurn = state.tableCards.empty() ? 1 : 0;
    const auto* lastPlayer = PlayerAtServerSeat(state.tableCardsSeat);
    // The id comes from the restored seat, not from the body. It is 0 when no play lies on the
    // table or its seat is unknown.
    hand.m_lastOutUserId = lastPlayer ? lastPlayer->m_userId : 0;
    if (state.currentUserId != 0) CNetSystem::instance()->OnUserOutCard(state.currentUserId);
}

// The table snapshot.

landlordUser_t ReadSeatedUser(BodyReader& in) {
    landlordUser_t user;
    user.userID = in.Int();
    user.seatID = in.Int();
    user.headerID = in.Int();
    user.ready = in.Int();
    user.sex = in.Byte();
    user.nickName = in.Text();
    user.winTimes = in.Int();
    user.lostTimes = in.Int();
    user.score = in.Int();
    user.exp = in.Int();
    user.level = in.Short();
    user.money = in.Int();
    user.useUrl = in.Byte();
    user.headUrl = in.Text();
    return user;
}

// The achievements precede the personal details in the body, so the two calls cannot be swapped.
void ReadFullProfile(BodyReader& in, kfSVar& profile) {
    ReadAchievements(in, profile);
    ReadPersonalDetails(in, profile);
}

// The part shared by the top level of the room's payload, which describes the viewpoint, and each
// entry of its player list.
kfSVar DescribeSeat(const landlordUser_t& user) {
    kfSVar payload;
    payload["UserID"] = user.userID;
    payload["SeatID"] = user.seatID;
    payload["IsReady"] = user.ready;
    return payload;
}

kfSVar DescribePlayer(const landlordUser_t& user) {
    kfSVar player = DescribeSeat(user);
    player["NickName"] = user.nickName;
    player["Money"] = user.money;
    player["From"] = 0;
    player["Sex"] = user.sex;
    player["HeaderID"] = user.headerID;
    player["WinTimes"] = user.winTimes;
    player["LostTimes"] = user.lostTimes;
    player["UserScore"] = user.score;
    player["Exp"] = user.exp;
    player["Level"] = user.level;
    player["LevelName"] = kPlaceholderLevelName;
    player["IsUseURL"] = user.useUrl;
    player["UserURL"] = user.headUrl;
    return player;
}

/// The player at the bottom of the screen: the local user, else whoever sits at seat 0, else nobody at seat 0.
landlordUser_t ChooseViewpoint(const std::vector<landlordUser_t>& users, int localUserId) {
    landlordUser_t viewpoint;
    for (const landlordUser_t& user : users) {
        // The local user wins even when listed after the player at seat 0, whose row is only held
        // until the loop ends.
        if (user.userID == localUserId) return user;
        if (user.seatID == 0) viewpoint = user;
    }
    return viewpoint;
}

// The seat must be a server seat that `SeatEverybody` has already assigned, because the lookup is
// dereferenced without a check. `ProcessTableInfoData` drops rows with other seats beforehand.
void SitDown(const landlordUser_t& user) {
    CLandlordPlayer& player = *Table().GetPlayerbySeatId(user.seatID);
    player.SetUserInRoom(true);
    player.m_userMoney = user.money;
    player.m_userId = user.userID;
    player.m_sex = user.sex != 0 ? 1 : 0;
    player.SetNickName(user.nickName);
    player.m_userScore = user.score;
    player.m_exp = user.exp;
    player.SetUserWinTimes(user.winTimes, user.lostTimes);
    player.SetUserLevel(user.level, LanguageCode());
    player.SetReady(user.ready);
    player.m_headerId = user.headerID;
    player.m_headUrl = user.headUrl;
    player.m_useHeadUrl = user.useUrl;
}

void SeatEverybody(const std::vector<landlordUser_t>& users, int viewpointSeat) {
    for (int index = 0; index < kSeatCount; ++index) {
        // Turns the table so that the viewpoint sits at index 0 and the others follow in seat
        // order. With three seats and the viewpoint at seat 2, indexes 0, 1 and 2 get seats 2, 0
        // and 1. Every seat is also emptied, so players who have left do not linger.
        Seat(index).SetUserSeatID((viewpointSeat + index) % kSeatCount);
        Seat(index).SetUserInRoom(false);
        Seat(index).SetCardNums(0);
    }
    HostPlayer().SetUserInRoom(true);

    // Keyed by user id, so a user listed twice is seated once, by the later row.
    std::map<int, landlordUser_t> byUserId;
    for (const landlordUser_t& user : users) byUserId[user.userID] = user;
    for (const auto& [userId, user] : byUserId) SitDown(user);
}

}  // namespace

// Works in three steps: read the whole body, refuse it if its cards are bad, then apply it. A
// refused body leaves the table as it was, though the room entry already counts as answered.
int CNetSystem::ProcessReLoginSuccess(BodyReader& in) {
    m_roomEntryUnanswered = false;
    const auto seats = in.PresentRows(in.Short(), ReadSeatState);
    const Stage stage{in.Short()};
    std::optional<BiddingState> bidding;
    if (stage == Stage::kBidding) bidding = ReadBiddingState(in);
    const auto play = stage == Stage::kPlay ? std::optional(ReadPlayState(in)) : std::nullopt;
    const auto holdsTooMany = [](const SeatState& seat) { return seat.cardCount > kMaxCardsInList; };
    // One seat with too many cards is enough to refuse the entire snapshot, before anything has
    // been changed.
    if (in.HasBadCards() || std::any_of(seats.begin(), seats.end(), holdsTooMany)) return 0;

    g_RoomConfig.ClearOutCards();
    for (const SeatState& seat : seats) Restore(seat);
    if (!bidding && !play) RestoreNoHand();
    if (bidding) Restore(*bidding);
    if (play) {
        Restore(*play);
    } else {
        Hand().SetBackCard(CardList{0x11, 0x12, 0x13});  // Any three cards: the room shows them face down.
    }
    // Follows the restored user ids, and the room is told last, when the table is complete.
    MapUsersToSeats();
    if (auto* room = GameRoom()) room->onReconnected();
    return 0;
}

int CNetSystem::ProcessTableInfoData(BodyReader& in) {
    m_roomEntryUnanswered = false;
    // The busy tip goes before the scene is checked, so it is removed even if the player is no
    // longer in the room and the rest of the reply is dropped.
    Controller().DeleteTipMsg(kBusyTipName);
    if (!InScene(SceneType::kGameRoom)) return 0;

    CRoom& hand = Hand();
    // Ends whatever hand was there before the new table's values are set.
    hand.OnRoomGameOver();
    hand.SetRoomBaseRX(1);  // Where no hand runs, as when a player sits down.
    hand.SetRoomBaseChip(in.Int());
    in.Short();
    hand.m_outCardTime = in.Short();
    hand.m_operateTime = in.Short();

    const int count = in.Int();
    auto users = in.PresentRows(count, ReadSeatedUser);
    // Rows with an impossible seat are dropped only after all were read, and `count` keeps its
    // original value because the profiles further on are read by it.
    std::erase_if(users, [](const landlordUser_t& user) { return !IsServerSeat(user.seatID); });
    const landlordUser_t viewpoint = ChooseViewpoint(users, m_userId);
    // The host player stands for whoever sits at the bottom of the screen: while watching, that is somebody else.
    HostPlayer().m_userId = viewpoint.userID;
    SeatEverybody(users, viewpoint.seatID);

    kfSVar payload = DescribeSeat(viewpoint);
    for (const landlordUser_t& user : users) payload["Players"].PushCopy(DescribePlayer(user));
    // The profiles are read after the players and handed over after `onEnterRoomSuccess`, so the
    // room knows its players before it gets their details.
    std::vector<kfSVar> profiles = ReadSeatProfiles(in, count, ReadFullProfile);
    if (auto* room = GameRoom()) {
        room->onEnterRoomSuccess(payload);
        for (kfSVar& profile : profiles) room->onUserGameOtherInfo(profile);
    }

    if (g_RoomConfig.getQuickStart()) {
        // The flag is cleared before the ready is sent, so one quick start readies the player once
        // and not at every later table.
        g_RoomConfig.setQuickStart(false);
        UserReady();
    }
    return 0;
}
