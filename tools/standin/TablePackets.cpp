// The larger packets of a table, field by field.
#include <algorithm>

#include "base/Clock.h"
#include "standin/ProfileFields.h"
#include "standin/Table.h"

namespace standin {
namespace {

// State sends one of these: kWaiting when there is no hand, kPlaying in the playing stage, and
// kBidding for any other stage.
enum StateCode { kWaiting = 0, kBidding = 1, kPlaying = 2 };

// Sent by PlayMade for a play that is neither explosive nor wild; no substitutes follow it.
constexpr int kNoFactor = -1;
constexpr int kWildFaceOnly = 1;

/// What a seated player's and a viewer's blocks have in common, from the sex on.
void WritePerson(Message& message, const Profile& who) {
    message.Byte(who.sex).Text(who.nickname).Int(who.wins).Int(who.losses).Short(who.level).Int(who.coins);
    message.Byte(who.HasOwnPicture()).Text(who.avatarUrl);
    WriteRecords(message, who);
    message.Int(who.experience);
    WritePersonalDetails(message, who);
}

// Shared by the arrival packet and the list, so that a viewer has the same layout in both. Unlike
// SeatTaken, it writes no seat and no ready flag.
void WriteViewer(Message& message, const Profile& who) {
    message.Int(who.id).Int(who.avatarId);
    WritePerson(message, who);
}

}  // namespace

// Goes over the seats twice: first who sits there with their figures, then their records and
// personal details. An empty seat is a single 0 byte in each pass, so a reader must test that byte
// before it reads on.
Message Table::Snapshot() const {
    Message message(Reply::kTableSnapshot);
    message.Int(m_level.baseChip).Short(m_level.level).Short(m_level.thinkSeconds);
    // The thinking time goes out a second time as a field of its own; without it all that follows
    // would shift.
    message.Short(m_level.thinkSeconds).Int(kSeatCount);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Profile* who = m_seats[seat].profile;
        message.Byte(who != nullptr);
        if (!who) continue;
        // WritePerson cannot stand in here: this block has the points, and puts the experience
        // before the level instead of after the records.
        message.Int(who->id).Int(seat).Int(who->avatarId).Int(m_seats[seat].ready).Byte(who->sex).Text(who->nickname);
        message.Int(who->wins).Int(who->losses).Int(who->points).Int(who->experience).Short(who->level).Int(who->coins);
        message.Byte(who->HasOwnPicture()).Text(who->avatarUrl);
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Profile* who = m_seats[seat].profile;
        message.Byte(who != nullptr);
        if (!who) continue;
        // The seat number is written while the argument is evaluated, so it lands ahead of the
        // records.
        WriteRecords(message.Short(seat), *who);
        WritePersonalDetails(message, *who);
    }
    return message;
}

// The seat must already hold its player, as the profile is read without a test.
Message Table::SeatTaken(int seat) const {
    const Profile& who = *m_seats[seat].profile;
    Message message(Reply::kUserEnter);
    WritePerson(message.Int(who.id).Int(seat).Int(who.avatarId).Int(m_seats[seat].ready), who);
    return message;
}

Message Table::ViewerArrived(const Profile& viewer) {
    Message message(Reply::kViewerEnter);
    WriteViewer(message, viewer);
    return message;
}

Message Table::ViewerList() const {
    Message message(Reply::kViewerList);
    // The count must match the blocks written next, since nothing marks the end of the list.
    message.Short(std::ssize(m_viewers));
    for (const auto& [userId, viewer] : m_viewers) WriteViewer(message, *viewer.profile);
    return message;
}

Message Table::BidTurn(int previousUser, int previousBid, int nextUser) const {
    const bool byScore = m_hand->Mode() == BidMode::kCallScore;
    Message message(byScore ? Reply::kBidTurn : Reply::kGrabTurn);
    message.Int(previousUser).Int(previousBid).Int(nextUser);
    // Only score bidding has this last byte. With 0 for the next user it is 0, and the hand is not
    // asked.
    if (byScore) message.Byte(nextUser != 0 && m_hand->MustBid());
    return message;
}

Message Table::Multiplier() const {
    // A highest bid of 0 counts as 1, so that the product does not vanish: bid 0 with a bomb
    // multiple of 2 gives 2, bid 3 with the same gives 6.
    return Message(Reply::kMultiplier).Int(std::max(m_hand->HighestBid(), 1) * m_hand->BombMultiple());
}

Message Table::WildFace() const {
    return Message(Reply::kWildCards).Short(kWildFaceOnly).Byte(m_hand->WildFace());
}

/// The player takes their own cards out of the hand by the bytes that come back, so those are never substituted.
const CardList& Table::CardsSeen(const Play& play, bool byPlayer) const {
    // The result refers into the play, so it must not outlive it.
    return byPlayer && IsPlayer(play.seat) ? play.cards : play.shown;
}

// The flag changes only which cards are listed, the real or the shown ones; the other fields are
// the same for both readers.
Message Table::PlayMade(const Play& play, bool forPlayer) const {
    const CardList& cards = CardsSeen(play, forPlayer);
    const bool wild = !play.substitutes.empty();
    // The substitutes are read only after a factor, so a wild play that doubles nothing has the factor 1.
    const int factor = play.shape.IsExplosive() ? Hand::kBombFactor : wild ? 1 : kNoFactor;
    // Once the hand is over nobody is next, and 0 says so instead of the user whose turn the hand
    // still names.
    const int next = m_hand->GetStage() == Hand::Stage::kOver ? 0 : UserAt(m_hand->Turn());

    Message message(Reply::kPlay);
    message.Int(UserAt(play.seat)).Int(next).Byte(static_cast<int>(play.shape.type));
    message.Byte(std::ssize(cards)).Cards(cards).Short(factor).Byte(wild);
    // In a hand with a wild face, an explosive play without substitutes still sends a count of 0.
    // In a hand without one, the factor goes out and no list follows.
    if (factor != kNoFactor && m_hand->WildFace() != 0) {
        message.Byte(std::ssize(play.substitutes)).Cards(play.substitutes);
    }
    return message;
}

void Table::WriteSeatState(Message& message, int seat) const {
    message.Byte(m_seats[seat].profile != nullptr);
    if (!m_seats[seat].profile) return;
    // Without a hand a default action and a card count of 0 are sent, so that a seated player's
    // fixed fields are there either way.
    const Hand::Action action = m_hand ? m_hand->LastAction(seat) : Hand::Action{};
    message.Int(UserAt(seat)).Short(seat).Short(m_seats[seat].autoPlay);
    message.Short(m_hand ? std::ssize(m_hand->Cards(seat)) : 0).Short(static_cast<int>(action.kind));
    // The action's kind, written just before, tells the reader whether a bid, a list of cards or
    // nothing follows.
    if (action.kind == PlayerAction::kCalledScore || action.kind == PlayerAction::kGrabbed) message.Short(action.bid);
    // A state gives every play as it was laid, for the client to read by the rules as it shows it.
    if (action.kind == PlayerAction::kPlayed) message.Short(std::ssize(action.play.cards)).Cards(action.play.cards);
}

Message Table::State(bool forPlayer) const {
    Message message(Reply::kReconnectState);
    message.Short(kSeatCount);
    for (int seat = 0; seat < kSeatCount; ++seat) WriteSeatState(message, seat);
    // All below reads the hand, so the packet ends here when there is none.
    if (!m_hand) return message.Short(kWaiting);

    const bool playing = m_hand->GetStage() == Hand::Stage::kPlaying;
    // Only the first seat's cards are ever given in full; other readers get a count of 0, and the
    // seats above tell them just how many cards each player holds.
    const CardList own = forPlayer ? m_hand->Cards(m_firstSeat) : CardList{};
    // While no turn is open the actor is 0, even though the hand still has a turn.
    const int actor = m_turnOpen ? UserAt(m_hand->Turn()) : 0;
    const int landlord = m_hand->Landlord() == Hand::kNobody ? 0 : UserAt(m_hand->Landlord());
    // A deadline already past gives 0, and part seconds are dropped: 2900 ms left is sent as 2,
    // 900 ms as 0.
    const std::int64_t secondsLeft =
        std::max<std::int64_t>(m_turnEndsMilliseconds - base::TickMilliseconds(), 0) / 1000;
    message.Short(playing ? kPlaying : kBidding).Short(std::ssize(own)).Cards(own);

    if (!playing) {
        message.Int(static_cast<int>(m_hand->Mode())).Int(landlord).Int(actor);
        message.Short(m_hand->HighestBid()).Short(secondsLeft);
        // Grabbing alone adds this flag, which is 1 once the hand has a landlord.
        if (m_hand->Mode() == BidMode::kGrab) message.Short(landlord != 0);
        return message;
    }

    // The client triples the base given here; the multiplier packet that follows puts it right.
    message.Cards(m_hand->Bottom()).Int(landlord).Int(actor).Short(secondsLeft);
    message.Short(m_hand->BombMultiple()).Short(m_hand->HighestBid());
    const auto& toBeat = m_hand->ToBeat();
    // With nothing to beat, the count of 0 ends the packet and no seat follows.
    if (!toBeat) return message.Byte(0);
    return message.Byte(std::ssize(toBeat->cards)).Cards(toBeat->cards).Short(toBeat->seat);
}

// Needs a hand and a player in every seat. The winnings are read from the seats and not worked out
// here, so they must be set before the call.
Message Table::Result() const {
    Message message(Reply::kHandResult);
    message.Int(m_level.baseChip).Int(m_hand->HighestBid()).Int(m_hand->BombMultiple()).Int(m_hand->SpringMultiple());
    message.Int(m_hand->Multiplier()).Int(FeeInCoins()).Short(kSeatCount);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Profile& who = *m_seats[seat].profile;
        const CardList& left = m_hand->Cards(seat);
        message.Int(who.id).Int(m_seats[seat].winnings).Int(m_level.pointsPerHand).Int(who.level).Int(who.coins);
        message.Int(who.points).Int(who.experience).Short(std::ssize(left)).Cards(left);
    }
    // The constant 1 stands where Snapshot has its flag for a taken seat, so the records are laid
    // out as there, but without the personal details.
    for (int seat = 0; seat < kSeatCount; ++seat) WriteRecords(message.Byte(1).Short(seat), *m_seats[seat].profile);
    return message;
}

}  // namespace standin
