// The course of a hand: deal, turns and settlement.
#include <algorithm>

#include "base/Clock.h"
#include "standin/Robot.h"
#include "standin/Table.h"

namespace standin {
namespace {

using namespace std::chrono_literals;

/// From this many deals in a row that nobody wanted, the last bidder has to take the next.
constexpr int kRedealsBeforeForcedBid = 2;

/// So many plays in a row that the clock made for the player switch auto-play on.
constexpr int kTimeOutsBeforeAutoPlay = 2;

constexpr int kExperienceForWin = 10;
constexpr int kExperienceForLoss = 3;

template <typename Value>
Value PopFront(std::deque<Value>& queue) {
    Value front = std::move(queue.front());
    queue.pop_front();
    return front;
}

void RecordHand(Profile& who, bool won, int winnings, int multiplier, int points) {
    ++(won ? who.wins : who.losses);
    who.experience += won ? kExperienceForWin : kExperienceForLoss;
    who.level = std::max(who.level, LevelFor(who.experience));
    who.points += points;
    who.iq += won ? 1 : -1;
    who.bestWin = std::max(who.bestWin, winnings);
    if (won) who.bestMultiple = std::max(who.bestMultiple, multiplier);
}

}  // namespace

void Table::StartHand() {
    m_script = m_house.scripts.empty() ? HandScript{} : PopFront(m_house.scripts);
    Deal deal = DealCards(m_script, m_firstSeat, m_house.wild, m_house.random);
    deal.lastMustBid = m_redeals >= kRedealsBeforeForcedBid;
    m_hand.emplace(std::move(deal), Lobby::BidModeOf(m_level.level));

    const Pace& pace = m_house.lobby.pace;
    // Bids and the landlord's first play have the same clock as every later turn: the room's thinking time.
    Tell(Message(Reply::kGameStart).Int(m_level.thinkSeconds).Int(m_level.thinkSeconds));
    // Viewers deal themselves card backs at the game start.
    const CardList& cards = m_hand->Cards(m_firstSeat);
    TellPlayer(Message(Reply::kDeal).Short(std::ssize(cards)).Cards(cards));
    Schedule(pace.deal, &Table::OpenBidding);
}

void Table::OpenBidding() {
    Tell(BidTurn(0, 0, UserAt(m_hand->Turn())));
    OpenTurn();
}

void Table::OpenTurn() {
    const Pace& pace = m_house.lobby.pace;
    const bool bidding = m_hand->GetStage() == Hand::Stage::kBidding;
    const bool opening = !bidding && m_hand->AwaitsFirstPlay();
    const milliseconds clock = seconds(m_level.thinkSeconds);
    m_turnEndsMilliseconds = base::TickMilliseconds() + clock.count();
    m_turnOpen = true;

    const int seat = m_hand->Turn();
    if (IsPlayer(seat)) {
        if (m_seats[seat].autoPlay) return Schedule(pace.autoPlay, &Table::MoveForSeat);
        return Schedule(clock + pace.grace, &Table::TimeOut);
    }
    const milliseconds pondering(m_house.random() % (pace.robotPondering.count() + 1));
    // The landlord's first play waits for the bottom cards to be shown.
    const milliseconds thinking = (bidding || opening ? pace.robotBid : 0ms) + (bidding ? 0ms : pace.robotPlay);
    Schedule(thinking + pondering, &Table::MoveForSeat);
}

void Table::TimeOut() {
    // One turn missed may be a moment's distraction; the second in a row hands the rest of the hand to auto-play.
    Seat& seat = m_seats[m_firstSeat];
    if (m_hand->GetStage() == Hand::Stage::kPlaying && ++seat.timeOuts >= kTimeOutsBeforeAutoPlay) SetAutoPlay(true);
    MoveForSeat();
}

void Table::SetAutoPlay(bool on) {
    if (!m_hand) return;
    m_seats[m_firstSeat].autoPlay = on;
    m_seats[m_firstSeat].timeOuts = 0;
    Tell(Message(Reply::kAutoPlay).Int(PlayerId()).Int(on));
    // Once begun, this turn is played out even if auto-play is cancelled: the client does not bring its buttons back.
    if (on && AwaitsPlayer()) Schedule(m_house.lobby.pace.autoPlay, &Table::MoveForSeat);
}

void Table::MoveForSeat() {
    const bool isRobot = !IsPlayer(m_hand->Turn());
    if (m_hand->GetStage() == Hand::Stage::kBidding) {
        if (!isRobot) {
            MakeBid(m_hand->MustBid() ? 1 : 0);
        } else if (!MakeScriptedBid()) {
            MakeBid(robot::ChooseBid(*m_hand));
        }
    } else if (!isRobot || !MakeScriptedPlay()) {
        MakePlay(robot::ChoosePlay(*m_hand));
    }
}

bool Table::MakeScriptedBid() {
    if (m_script.robotBids.empty()) return false;
    if (MakeBid(PopFront(m_script.robotBids))) return true;
    m_house.switchboard.NoteRefusal("a scripted bid");
    return false;
}

bool Table::MakeScriptedPlay() {
    if (m_script.robotPlays.empty()) return false;
    const CardList wanted = PopFront(m_script.robotPlays);
    CardList held = m_hand->Cards(m_hand->Turn());
    const CardList cards = TakeByFace(wanted, held);
    if (cards.size() == wanted.size() && MakePlay(cards)) return true;
    m_house.switchboard.NoteRefusal("a scripted play");
    return false;
}

bool Table::Bid(BidMode mode, int value) {
    return AwaitsPlayer() && mode == m_hand->Mode() && MakeBid(value);
}

bool Table::Lay(const CardList& cards) {
    if (!AwaitsPlayer() || !m_hand->Read(cards)) return false;
    m_seats[m_firstSeat].timeOuts = 0;
    TellPlayer(Message(Reply::kPlayAck));
    return MakePlay(cards);
}

bool Table::Pass() {
    if (!AwaitsPlayer() || !m_hand->ToBeat()) return false;
    m_seats[m_firstSeat].timeOuts = 0;
    TellPlayer(Message(Reply::kPassAck));
    return MakePlay({});
}

bool Table::MakeBid(int value) {
    const int bidder = UserAt(m_hand->Turn());
    if (!m_hand->Bid(value)) return false;
    m_turnOpen = false;

    const Hand::Stage stage = m_hand->GetStage();
    const int next = stage == Hand::Stage::kBidding ? UserAt(m_hand->Turn()) : 0;
    if (next != 0 && m_hand->Mode() == BidMode::kCallScore && value < m_hand->HighestBid()) {
        // The client takes the one score both for the bidder's word and for the bid to beat, so say them apart.
        Tell(BidTurn(bidder, value, 0));
        Tell(BidTurn(0, m_hand->HighestBid(), next));
    } else {
        Tell(BidTurn(bidder, value, next));
    }
    Tell(Multiplier());

    if (stage == Hand::Stage::kBidding) OpenTurn();
    if (stage == Hand::Stage::kPlaying) StartPlaying();
    if (stage == Hand::Stage::kAllDeclined) {
        ++m_redeals;
        Schedule(m_house.lobby.pace.redeal, &Table::StartHand);
    }
    return true;
}

void Table::StartPlaying() {
    m_redeals = 0;
    const CardList& bottom = m_hand->Bottom();
    Tell(Message(Reply::kLandlordKnown).Int(UserAt(m_hand->Landlord())).Short(std::ssize(bottom)).Cards(bottom));
    if (m_hand->WildFace() != 0) Tell(WildFace());
    OpenTurn();
}

bool Table::MakePlay(const CardList& cards) {
    const int seat = m_hand->Turn();
    if (!(cards.empty() ? m_hand->Pass() : m_hand->Lay(cards))) return false;
    m_turnOpen = false;

    if (cards.empty()) {
        Tell(Message(Reply::kPass).Int(!m_hand->ToBeat()).Int(UserAt(seat)).Int(UserAt(m_hand->Turn())));
    } else {
        const Play& play = *m_hand->ToBeat();
        TellPlayer(PlayMade(play, true));
        TellViewers(PlayMade(play, false));
        if (play.shape.IsExplosive()) Tell(Multiplier());
    }
    if (m_hand->GetStage() == Hand::Stage::kOver) {
        Settle();
    } else {
        OpenTurn();
    }
    return true;
}

void Table::Settle() {
    m_step = nullptr;
    TransferStakes();
    const int formerLevel = m_seats[m_firstSeat].profile->level;
    const int multiplier = m_hand->Multiplier();
    for (int index = 0; index < kSeatCount; ++index) {
        Seat& seat = m_seats[index];
        RecordHand(*seat.profile, m_hand->HasWon(index), seat.winnings, multiplier, m_level.pointsPerHand);
        seat.ready = seat.autoPlay = false;
        seat.timeOuts = 0;
    }

    const Message result = Result();
    Tell(result);
    const bool won = m_hand->HasWon(m_firstSeat);
    m_hand.reset();
    ++m_handsPlayed;

    if (!m_hasPlayer) return Schedule(m_house.lobby.pace.betweenWatchedHands, &Table::PlanSeating);
    if (m_playerConnection == kNoConnection) m_missedResult = result;
    RewardNewLevel(formerLevel);
    m_house.onPlayerResult(*this, won ? multiplier : -multiplier);
}

/// Everybody pays the fee. Then each farmer and the landlord settle between them, as far as the loser can pay.
void Table::TransferStakes() {
    std::array<int, kSeatCount> before{};
    for (int index = 0; index < kSeatCount; ++index) {
        Profile& who = *m_seats[index].profile;
        before[index] = who.coins;
        who.AddCoins(-FeeInCoins());
    }
    const int landlord = m_hand->Landlord();
    const bool landlordWon = m_hand->HasWon(landlord);
    const std::int64_t stake = std::int64_t{m_level.baseChip} * m_hand->Multiplier();
    const int landlordsMeans = m_seats[landlord].profile->coins / 2;

    for (int farmer = NextSeat(landlord); farmer != landlord; farmer = NextSeat(farmer)) {
        Seat& winner = m_seats[landlordWon ? landlord : farmer];
        Seat& loser = m_seats[landlordWon ? farmer : landlord];
        const auto paid =
            static_cast<int>(std::min<std::int64_t>(stake, landlordWon ? loser.profile->coins : landlordsMeans));
        winner.profile->AddCoins(paid);
        loser.profile->AddCoins(-paid);
    }
    // What the result board shows beside each name is what the balance did.
    for (int index = 0; index < kSeatCount; ++index)
        m_seats[index].winnings = m_seats[index].profile->coins - before[index];
}

int Table::FeeInCoins() const {
    constexpr int kPercent = 100;
    return static_cast<int>(std::int64_t{m_level.baseChip} * m_level.tableFee / kPercent);
}

void Table::RewardNewLevel(int formerLevel) {
    Profile& player = *m_seats[m_firstSeat].profile;
    const int reward = m_house.lobby.levelUpReward * player.level;
    if (player.level == formerLevel || reward == 0) return;
    player.AddCoins(reward);
    TellPlayer(Message(Reply::kLevelUp).Int(player.level).Int(reward).Int(player.coins));
}

}  // namespace standin
