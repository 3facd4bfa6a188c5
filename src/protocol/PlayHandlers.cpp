// One hand from its start to the last play: deal, bidding, plays and passes, and the guard over the own play.
#include "protocol/HandlerSupport.h"
#include "room/LandlordGameRoom.h"

using namespace protocol;

namespace {

/// The factor of a play that leaves the multiplier alone; such a play carries no substitutes.
constexpr int kNoFactor = -1;

struct Play {
    int playerId = 0;
    int nextUserId = 0;
    CardList cards;
    int factor = kNoFactor;
    bool wildUsed = false;
    CardList substitutes;
};

Play ReadPlay(BodyReader& in) {
    Play play;
    play.playerId = in.Int();
    play.nextUserId = in.Int();
    in.Byte();  // The pattern, which the client works out for itself.
    play.cards = in.Cards(in.Byte());
    play.factor = in.Short();
    play.wildUsed = in.Byte() != 0;
    if (play.factor != kNoFactor && Hand().m_laiziMode) play.substitutes = in.Cards(in.Byte());
    return play;
}

void TakeFromPlayersHand(const Play& play) {
    auto* player = Table().GetPlayerbyUserId(play.playerId);
    if (!player) return;
    player->MinOutCardNums(static_cast<int>(play.cards.size()));
    player->OutCard(play.cards);
    if (Hand().m_laiziMode) player->m_laiziReplaceCards = play.substitutes;
}

/// Whether a bidding prompt can be shown. A player who missed the deal reconnects to get the table's state.
bool AcceptBiddingPrompt() {
    if (!InScene(SceneType::kGameRoom)) return false;
    if (IsSpectator()) Hand().m_gamePhase = GamePhase::kBidding;
    if (Hand().m_gamePhase == GamePhase::kBidding) return true;
    ShowTip("str_net_speed_slow");
    CNetSystem::instance()->ReconnectRoom();
    return false;
}

/// Whether a play or pass belongs to the hand on the table. One that comes once the hand is over, or before the next
/// deal, is a late copy of the last hand's and changes nothing; one during the bidding means that the start of the
/// play was missed, and the table's state is fetched anew.
bool AcceptPlayBroadcast() {
    const GamePhase phase = Hand().m_gamePhase;
    if (IsSpectator() || phase == GamePhase::kPlaying) return true;
    if (phase == GamePhase::kBidding && InScene(SceneType::kGameRoom)) CNetSystem::instance()->ReconnectRoom();
    return false;
}

void ReadBid(BodyReader& in, BidMode mode) {
    Hand().m_preBidUserId = in.Int();
    Hand().m_preBid = in.Int();
    Hand().m_nextBidUserId = in.Int();
    Hand().m_bidMode = mode;
}

void MakeLandlord(int userId, const CardList& bottomCards) {
    for (int index = 0; index < kSeatCount; ++index) Seat(index).SetRole(PlayerRole::kFarmer);
    if (auto* landlord = Table().GetPlayerbyUserId(userId)) {
        landlord->SetRole(PlayerRole::kLandlord);
        landlord->m_cardNums += static_cast<int>(bottomCards.size());
    }
    if (userId == LocalSeat().m_userId && !IsSpectator()) LocalSeat().IAmLanlord(bottomCards);
}

bool WouldOverfillHand(int userId, const CardList& bottomCards) {
    const auto* landlord = Table().GetPlayerbyUserId(userId);
    if (!landlord) return false;
    const int held = std::max(landlord->m_cardNums, static_cast<int>(landlord->m_handCards.size()));
    return held + static_cast<int>(bottomCards.size()) > kMaxCardsInList;
}

}  // namespace

int CNetSystem::ProcessGameStart(BodyReader& in) {
    Hand().m_operateTime = in.Int();
    Hand().m_outCardTime = in.Int();
    MapUsersToSeats();
    Hand().m_gamePhase = GamePhase::kStarted;
    m_levelUpMoney.reset();
    if (IsSpectator()) ProcessSendCardViewer();
    return 0;
}

int CNetSystem::ProcessSendCard(BodyReader& in) {
    if (!InScene(SceneType::kGameRoom)) return 0;
    const CardList cards = in.Cards(in.Short());
    if (in.HasBadCards()) return 0;
    if (!IsSpectator()) LocalSeat().OnSendCardAddCard(cards);
    BeginHand(static_cast<int>(cards.size()));
    return 0;
}

int CNetSystem::ProcessStartCall(BodyReader& in) {
    if (!AcceptBiddingPrompt()) return 0;
    ReadBid(in, BidMode::kCallScore);
    CRoom& hand = Hand();
    if (hand.m_preBid > 0) hand.SetRoomBaseRX(hand.m_preBid);

    kfSVar payload;
    payload["PreScoreUserID"] = hand.m_preBidUserId;
    payload["PreScore"] = hand.m_preBid;
    payload["NextScoreUserID"] = hand.m_nextBidUserId;
    payload["IsMustCall"] = in.Byte();
    if (auto* room = GameRoom()) room->onCallLandlord(payload);
    return 0;
}

int CNetSystem::ProcessStartCallLandlord(BodyReader& in) {
    constexpr int kCalledOrGrabbed = 1;
    if (!AcceptBiddingPrompt()) return 0;
    ReadBid(in, BidMode::kGrab);
    CRoom& hand = Hand();
    if (hand.m_preBid == kCalledOrGrabbed) {
        hand.SetRoomBaseRX(hand.m_landlordCalled ? SaturatingMultiply(hand.m_roomBaseRX, 2) : kFirstCallMultiplier);
    }

    kfSVar payload;
    payload["PreCallUserID"] = hand.m_preBidUserId;
    payload["PreAction"] = hand.m_preBid;
    payload["NextCallUserID"] = hand.m_nextBidUserId;
    if (auto* room = GameRoom()) room->onGrabLandlord(payload);
    return 0;
}

int CNetSystem::ProcessStartPlayCard(BodyReader& in) {
    if (!InScene(SceneType::kGameRoom)) return 0;
    const int landlordId = in.Int();
    const CardList bottomCards = in.Cards(in.Short());
    if (in.HasBadCards() || WouldOverfillHand(landlordId, bottomCards)) return 0;

    MakeLandlord(landlordId, bottomCards);
    CRoom& hand = Hand();
    hand.m_newTurn = 1;
    hand.m_gamePhase = GamePhase::kPlaying;
    hand.SetBackCard(bottomCards);
    hand.m_curUserId = landlordId;
    // The landlord leads, in wild rooms too: the wild face may come before this or after it.
    OnUserOutCard(landlordId);
    if (auto* room = GameRoom()) room->onStartGame();
    return 0;
}

int CNetSystem::ProcessRoomLaiziCard(BodyReader& in) {
    constexpr int kFaceOnly = 1;
    const int kind = in.Short();
    const auto face = in.Byte();
    const CardList wildCards = kind == kFaceOnly ? CardList() : in.Cards(in.Byte());
    if (in.HasBadCards()) return 0;

    Hand().m_laiziFace = face;
    Hand().m_laiziMode = true;
    Hand().m_laiziCards = wildCards;
    // After a snapshot, which does not say how the table's play was made, the face tells.
    Hand().JudgeTurnWild();
    kfSVar payload;
    if (auto* room = GameRoom()) room->onRoomLaiZi(payload);
    return 0;
}

int CNetSystem::ProcessUserOutCard(BodyReader& in) {
    const Play play = ReadPlay(in);
    if (in.HasBadCards() || !AcceptPlayBroadcast()) return 0;
    CancleActionTimer();

    CRoom& hand = Hand();
    hand.m_laiziUsed = play.wildUsed;
    if (play.factor != kNoFactor) hand.SetRoomBaseRX(SaturatingMultiply(hand.m_roomBaseRX, play.factor));
    hand.AddRoomOutCard(play.cards);

    // Whoever played: when the next play after the own one is not that play, the table cannot be trusted.
    if (g_RoomConfig.GetUserOutCardSize() != 0 && !g_RoomConfig.IsTheSameOutCard(play.cards)) {
        ReconnectRoom();
        return 0;
    }
    g_RoomConfig.ClearOutCards();
    hand.m_lastOutUserId = play.playerId;
    TakeFromPlayersHand(play);
    hand.m_curUserId = play.nextUserId;
    if (auto* room = GameRoom()) room->onUserOutCard();
    hand.m_newTurn = 0;
    OnUserOutCard(play.nextUserId);
    return 0;
}

int CNetSystem::ProcessUserPass(BodyReader& in) {
    if (!AcceptPlayBroadcast()) return 0;
    g_RoomConfig.ClearOutCards();
    CancleActionTimer();

    CRoom& hand = Hand();
    hand.m_newTurn = in.Int();
    hand.m_lastOutUserId = in.Int();
    hand.m_curUserId = in.Int();
    if (hand.m_newTurn != 0) hand.ClearTurnOutCard();
    if (auto* room = GameRoom()) room->onUserPass();
    OnUserOutCard(hand.m_curUserId);
    return 0;
}

int CNetSystem::ProcessOutCardAck(BodyReader& /*in*/) {
    CancleActionTimer();
    return 0;
}

int CNetSystem::ProcessPassAck(BodyReader& /*in*/) {
    CancleActionTimer();
    return 0;
}

int CNetSystem::ProcessUserAI(BodyReader& in) {
    const int userId = in.Int();
    auto* player = Table().GetPlayerbyUserId(userId);
    if (!player) return 0;
    player->m_autoPlay = in.Int();

    kfSVar payload;
    payload["UserID"] = userId;
    payload["IsAI"] = player->m_autoPlay;
    if (auto* room = GameRoom()) room->onUserAI(payload);
    return 0;
}

int CNetSystem::ProcessRoomBeiShu(BodyReader& in) {
    Hand().SetRoomBaseRX(in.Int());
    if (auto* room = GameRoom()) room->UpdateRoomBaseTime();
    return 0;
}

int CNetSystem::ProcessIsCanOutCard(BodyReader& /*in*/) {
    return 0;  // The client asks its own rules.
}

void CNetSystem::OnUserOutCard(int nextUserId) {
    CLandlordPlayer& me = LocalSeat();
    if (IsSpectator() || me.m_userId != nextUserId) return;
    CRoom& hand = Hand();
    me.m_canOutCard = hand.m_turnCards.empty() || hand.IsCanOutCard(me.m_handCards, hand.m_turnCards);

    kfSVar payload;
    payload["IsCanOutCard"] = me.m_canOutCard ? 1 : 0;
    if (auto* room = GameRoom()) room->onMyselfOutCard(payload);
}

void CNetSystem::CancleActionTimer() {
    m_pendingActionSeq = 0;
    if (auto* room = GameRoom()) room->StopActionTimeOut();
}

int CNetSystem::ReconnectWithNoActionTimeOut() {
    if (IsSpectator()) return 0;
    ShowTip("str_unknow_net_error");
    ReconnectRoom();
    m_pendingActionSeq = 0;
    return 0;
}
