/*
 * Feeds table packets straight to the handlers and checks what they leave in the seats, the hand,
 * the room settings and the requests sent. The fixture logs in, connects the room and seats three
 * players by a snapshot; the helpers then write packets field by field, in the order in which the
 * handlers read them. Most tests go through Deal or StartPlaying first, because bids and plays
 * build on the cards and the phase set there. Whatever goes through Feed is also replayed cut
 * short when the test ends, so it must stand being handled again.
 */
#include "protocol/ProtocolTest.h"

namespace support {
namespace {

constexpr int kNext = 501;
constexpr int kPrevious = 502;
// The low hex digit of a card is its face and the high one tells cards of the same face apart:
// 0x05 and 0x15 are two fives.
const CardList kMyCards{0x02, 0x0D, 0x05, 0x15};
// One more than a hand can hold: 17 dealt cards and 3 bottom cards make 20. The round brackets
// matter, as braces would give a list of two cards.
const CardList kTooManyCards(21, 0x03);

/// The local player sits at server seat 2, `kNext` at 0 and `kPrevious` at 1.
class TableReplies : public HandlerTest {
protected:
    struct Sitter {
        int userId;
        int seat;
    };

    void SetUp() override {
        HandlerTest::SetUp();
        ConnectRoom();
        // The base fixture has removed the scene, so the type is set by hand for handlers that
        // behave differently at a table.
        Controller().m_sceneType = SceneType::kGameRoom;
        Feed(Snapshot({{kNext, 0}, {kPrevious, 1}, {Me(), 2}}));
        ForgetHistory();
    }

    static int Me() { return Net().m_userId; }
    // A reconnection first drops the room connection, and this sees that first step. It has to be
    // asked before time passes, since the following login changes the status again.
    static bool HasReconnected() { return Controller().GetRoomLoginStatus() == RoomStatus::kLost; }
    static std::vector<int> SeatedUsers() { return {Seat(0).m_userId, Seat(1).m_userId, Seat(2).m_userId}; }

    // The count is one higher than the number of sitters because the list opens with an empty
    // place, a lone 0 byte. An occupied place starts with 1 and carries all the fields.
    static Message Snapshot(const std::vector<Sitter>& sitters) {
        Message snapshot = Message(Reply::kTableSnapshot).Int(50).Short(0).Short(25).Short(15);
        snapshot.Int(static_cast<int>(sitters.size()) + 1).Byte(0);
        for (const Sitter& sitter : sitters) {
            snapshot.Byte(1).Int(sitter.userId).Int(sitter.seat).Int(3).Int(1).Byte(2).Text("春夏秋冬");
            snapshot.Int(6).Int(2).Int(70).Int(80).Short(3).Int(9000).Byte(1).Text("u");
        }
        // One closing byte for each place, the empty one included.
        return snapshot.Raw(std::string(sitters.size() + 1, '\0'));
    }

    // Appends one spectator to the message given, so nested calls build a list and a single call
    // fits the packet of one arrival.
    static Message Spectator(Message message, int userId) {
        message.Int(userId).Int(1).Byte(0).Text("n").Int(0).Int(0).Short(1).Int(0).Byte(0).Text("").Int(0).Short(0);
        for (int field = 0; field < 6; ++field) message.Int(0);
        return message.Text("").Text("").Text("").Text("");
    }

    // Only the user and the seat matter here. The zeros behind them read as zero numbers and empty
    // texts.
    static Message Arrival(int userId, int seat) {
        return Message(Reply::kUserEnter).Int(userId).Int(seat).Raw(std::string(70, '\0'));
    }

    // A factor of -1 leaves the multiplier alone. The packet ends just before the substitutes for
    // wild cards, which a test can append as a count and the cards.
    static Message Play(int player, int next, const CardList& cards, int factor = -1) {
        return Message(Reply::kPlay)
            .Int(player)
            .Int(next)
            .Byte(0)
            .Byte(std::ssize(cards))
            .Cards(cards)
            .Short(factor)
            .Byte(0);
    }

    // The multiplier 24 is the product of the three before it, 3 * 4 * 2. `lines` must match the
    // number of lines added afterwards.
    static Message ResultHead(int lines) {
        return Message(Reply::kHandResult).Int(50).Int(3).Int(4).Int(2).Int(24).Int(0).Short(lines);
    }

    // The balance of 7000 is a figure of its own and does not follow from `change`.
    static void AddResultLine(Message& result, int userId, int change, const CardList& left) {
        result.Int(userId).Int(change).Int(0).Int(4).Int(7000).Int(71).Int(81).Short(std::ssize(left)).Cards(left);
    }

    // The start has to precede the cards, as it opens the bidding phase.
    void Deal() {
        Feed(Message(Reply::kGameStart).Int(16).Int(26));
        Feed(Message(Reply::kDeal).Short(std::ssize(kMyCards)).Cards(kMyCards));
    }

    // The landlord's packet brings the three bottom cards, which join the four dealt ones if the
    // local player is the landlord.
    void StartPlaying(int landlord) {
        Deal();
        Feed(Message(Reply::kLandlordKnown).Int(landlord).Short(3).Cards(CardList{0x03, 0x4F, 0x06}));
    }
};

TEST_F(TableReplies, SnapshotSeatsEverybodyFromTheLocalPlayer) {
    // Seats are turned so that the local player comes first: (seat - own + 3) % 3 takes server
    // seat 0 to (0 - 2 + 3) % 3 = 1 and server seat 1 to 2.
    EXPECT_THAT(SeatedUsers(), ElementsAre(Me(), kNext, kPrevious));
    EXPECT_EQ(std::tie(Hand().m_roomBaseChip, Hand().m_outCardTime, Hand().m_operateTime), std::tuple(50, 25, 15));
    const CLandlordPlayer& next = Seat(1);
    // The name is cut to three characters, and the rate comes from 6 wins and 2 losses: 6 / 8 is
    // 75 percent.
    EXPECT_EQ(
        std::tie(next.m_userSeatId, next.m_sex, next.m_shortNickName, next.m_winRate, next.m_userScore, next.m_exp),
        std::tuple(0, 1, "春夏秋", 75.0f, 70, 80));
    EXPECT_EQ(std::tie(next.m_levelName, next.m_userMoney, next.m_ready), std::tuple("长工", 9000, true));
}

TEST_F(TableReplies, SnapshotWithoutTheLocalPlayerIsSeenFromSeatZero) {
    // Seats 3 and -1 do not exist, so their users are dropped and the third place stays empty.
    Feed(Snapshot({{601, 1}, {600, 0}, {603, 3}, {604, -1}}));
    EXPECT_EQ(std::tie(Seat(0).m_userId, Seat(1).m_userId, Seat(2).m_userInRoom), std::tuple(600, 601, false));
    EXPECT_EQ(Host().m_userId, 600);

    // A place that nobody takes keeps its server seat number but is marked as empty.
    Feed(Snapshot({{602, 2}}));
    EXPECT_EQ(std::tie(Seat(0).m_userSeatId, Seat(0).m_userInRoom, Seat(2).m_userId), std::tuple(0, false, 602));

    // Once the local player is in the snapshot again, the host must go back to him from the user
    // at seat zero.
    Feed(Snapshot({{600, 0}, {Me(), 1}}));
    EXPECT_EQ(Host().m_userId, Me());
}

TEST_F(TableReplies, QuickStartGetsReadyOnce) {
    g_RoomConfig.setQuickStart(true);
    Feed(Snapshot({{Me(), 0}}));
    // Longer than the two-second throttle on getting ready, so a second request would go out if
    // the quick start were not used up.
    Wait(3s);
    Feed(Snapshot({{Me(), 0}}));
    EXPECT_THAT(Requests(Request::kReady), SizeIs(1));
}

TEST_F(TableReplies, RoomLoginAsksForATableUnlessThePlayerHasOne) {
    const auto data = [](int seated) {
        return Message(Reply::kRoomUserData).Int(0).Text("").Int(1).Int(3).Short(seated);
    };
    // Being seated with no room chosen, the client asks for nothing. A chosen room is asked for
    // even so and then forgotten, which is why the last, unseated login asks with 0.
    Feed(data(1));
    g_RoomConfig.m_enterRoomId = 7;
    Feed(data(1));
    Feed(data(0));
    const auto asked = Requests(Request::kEnterTable);
    ASSERT_THAT(asked, SizeIs(2));
    EXPECT_EQ(std::tuple(asked[0].Open().ReadInt(), asked[1].Open().ReadInt()), std::tuple(7, 0));
    // One win and three losses: 1 / 4 is 25 percent.
    EXPECT_EQ(Host().m_winRate, 25);
}

TEST_F(TableReplies, PlayersComeGetReadyAndGo) {
    Hand().SetRoomBaseRX(8);
    // Seat 3 is out of range, so the multiplier of 8 survives. The arrival at seat 1 is accepted
    // and resets it to 1.
    Feed(Arrival(Me(), 3));
    EXPECT_EQ(Hand().m_roomBaseRX, 8);
    Feed(Arrival(Me(), 1));
    EXPECT_EQ(std::tie(g_RoomConfig.m_mySeat, Hand().m_roomBaseRX), std::tuple(1, 1));

    // The snapshot had marked this player as ready, so the flag is cleared for the packet to set
    // it.
    Seat(1).SetReady(0);
    Feed(Message(Reply::kUserReady).Int(kNext));
    Feed(Message(Reply::kAutoPlay).Int(kNext).Int(1));
    Feed(Message(Reply::kChat).Int(kNext).Text("快点"));
    EXPECT_EQ(std::tie(Seat(1).m_ready, Seat(1).m_autoPlay, Seat(1).m_chatText), std::tuple(true, 1, "快点"));
    Feed(Message(Reply::kUserLeave).Int(kNext));
    EXPECT_THAT(SeatedUsers(), ElementsAre(Me(), -1, kPrevious));
}

TEST_F(TableReplies, ASpectatorSeesTheDealButHoldsNoCards) {
    Feed(Spectator(Spectator(Message(Reply::kViewerList).Short(2), 700), Me()));
    ASSERT_TRUE(g_MyUserData->getIsViewer());
    Feed(Message(Reply::kGameStart).Int(16).Int(26));
    // A spectator is dealt nothing, yet the seats show 17 cards from the start of the game.
    EXPECT_EQ(std::tie(Hand().m_gamePhase, Seat(2).m_cardNums), std::tuple(GamePhase::kBidding, 17));
    Deal();
    EXPECT_THAT(Seat(0).m_handCards, IsEmpty());
    // A level-up that reaches a spectator must leave his own level as it was.
    const int level = Host().m_userLevel;
    Feed(Message(Reply::kLevelUp).Int(20).Int(1).Int(1));
    EXPECT_EQ(Host().m_userLevel, level);

    Feed(Message(Reply::kViewerLeave).Int(Me()));
    EXPECT_FALSE(g_MyUserData->getIsViewer());
    Feed(Spectator(Message(Reply::kViewerEnter), Me()));
    EXPECT_TRUE(g_MyUserData->getIsViewer());
}

TEST_F(TableReplies, BidsSetTheMultiplier) {
    Deal();
    // A bid names the bidder, the score and the next bidder. The 2 becomes the multiplier, and the
    // 0 that follows does not lower it.
    Feed(Message(Reply::kBidTurn).Int(kNext).Int(2).Int(kPrevious).Byte(0));
    Feed(Message(Reply::kBidTurn).Int(kPrevious).Int(0).Int(Me()).Byte(0));
    EXPECT_EQ(std::tie(Hand().m_roomBaseRX, Hand().m_bidMode, Hand().m_nextBidUserId),
              std::tuple(2, BidMode::kCallScore, Me()));

    const auto grab = Message(Reply::kGrabTurn).Int(kNext).Int(1).Int(kPrevious);
    Feed(grab);
    EXPECT_EQ(std::tie(Hand().m_roomBaseRX, Hand().m_bidMode), std::tuple(3, BidMode::kGrab));
    // Before the landlord has been called the grab took the multiplier from 2 to 3; afterwards the
    // same packet doubles it to 6.
    Hand().m_landlordCalled = true;
    Feed(grab);
    EXPECT_EQ(Hand().m_roomBaseRX, 6);
    // This packet sets the multiplier outright; multiplying would give 72.
    Feed(Message(Reply::kMultiplier).Int(12));
    EXPECT_EQ(Hand().m_roomBaseRX, 12);
}

TEST_F(TableReplies, ABidBeforeTheDealReconnects) {
    // A bid without a deal means that the client has lost track of the hand. It says so and
    // reconnects, and the 3 must not be kept as a bid.
    EXPECT_EQ(TipFor(Message(Reply::kBidTurn).Int(kNext).Int(3).Int(Me()).Byte(0)), LocalizedIt("str_net_speed_slow"));
    EXPECT_TRUE(HasReconnected());
    EXPECT_EQ(Hand().m_preBid, 0);
}

TEST_F(TableReplies, TheLandlordTakesTheBottomCardsAndLeads) {
    StartPlaying(Me());
    // Four dealt cards and three bottom cards, sorted from the highest rank down: the two stands
    // above 0x0D, and of the two fives 0x15 comes first.
    EXPECT_THAT(Seat(0).m_handCards, ElementsAre(0x4F, 0x02, 0x0D, 0x06, 0x15, 0x05, 0x03));
    EXPECT_EQ(std::tie(Seat(0).m_cardNums, Seat(0).m_role, Seat(0).m_canOutCard),
              std::tuple(7, PlayerRole::kLandlord, true));
    // The 16 seconds come from the game start, which replaces the 15 of the snapshot.
    EXPECT_EQ(std::tie(Hand().m_gamePhase, Hand().m_curUserId, Hand().m_operateTime),
              std::tuple(GamePhase::kPlaying, Me(), 16));
    EXPECT_TRUE(g_RoomConfig.GetInGame());
}

TEST_F(TableReplies, PlaysAndPassesMoveTheTurn) {
    StartPlaying(kPrevious);
    Hand().SetRoomBaseRX(3);
    Feed(Play(kPrevious, Me(), {0x04}));
    // The other seats are counted from the number of cards dealt here: 4 and the landlord's 3 make
    // 7, less the one played. Without a factor the multiplier stays at 3.
    EXPECT_EQ(std::tie(Seat(2).m_cardNums, Hand().m_roomBaseRX, Hand().m_newTurn, Seat(0).m_canOutCard),
              std::tuple(6, 3, 0, true));
    Feed(Play(kPrevious, Me(), {0x07, 0x17, 0x27, 0x37}, 2));
    // The bomb's factor gives 3 * 2 = 6, and nothing in the local hand beats four sevens.
    EXPECT_EQ(std::tie(Hand().m_roomBaseRX, Seat(0).m_canOutCard), std::tuple(6, false));

    Feed(Message(Reply::kPass).Int(1).Int(kPrevious).Int(Me()));
    // The pass clears the table, so the local player may lead although he could not answer the
    // bomb.
    EXPECT_THAT(Hand().m_turnCards, IsEmpty());
    EXPECT_EQ(std::tie(Hand().m_lastOutUserId, Hand().m_curUserId, Seat(0).m_canOutCard),
              std::tuple(kPrevious, Me(), true));
}

TEST_F(TableReplies, TheOwnPlayIsCheckedAgainstTheNextBroadcastWhoeverPlayed) {
    StartPlaying(kNext);
    Net().OnUserOutCard(CardList{0x05, 0x15});
    // The broadcast lists the two cards the other way round, and it must still match the play that
    // was sent.
    Feed(Play(Me(), kNext, {0x15, 0x05}));
    EXPECT_THAT(Seat(0).m_handCards, ElementsAre(0x02, 0x0D));
    EXPECT_EQ(Net().m_pendingActionSeq, 0);
    EXPECT_FALSE(HasReconnected());

    // Lets the three-second throttle run out, or the next play would be held back and not
    // remembered.
    Wait(3s);
    Net().OnUserOutCard(CardList{0x02});
    Feed(Message(Reply::kPlayAck));
    // The acknowledgement clears the number but not the remembered cards. The next broadcast is
    // compared with them even though another player made it, and 0x09 is not 0x02.
    EXPECT_EQ(Net().m_pendingActionSeq, 0);
    Feed(Play(kNext, kPrevious, {0x09}));
    EXPECT_TRUE(HasReconnected());
    EXPECT_THAT(Hand().m_turnCards, ElementsAre(0x09));
    // The table shows the new card, but the landlord's 4 + 3 cards are not counted down once the
    // mismatch has started the reconnection.
    EXPECT_EQ(Seat(1).m_cardNums, 7);
}

TEST_F(TableReplies, WildPlaysCarrySubstitutesOnlyWithAFactor) {
    StartPlaying(kNext);
    Feed(Message(Reply::kWildCards).Short(2).Byte(5).Byte(1).Byte(0x25));
    EXPECT_EQ(std::tie(Hand().m_laiziMode, Hand().m_laiziFace, Hand().m_laiziCards),
              std::tuple(true, 5, CardList{0x25}));
    // With a factor the substitutes are read: 0x25 stands for 0x19, which makes a pair of nines.
    Feed(Play(kNext, kPrevious, {0x09, 0x25}, 1).Byte(1).Byte(0x19));
    EXPECT_THAT(Seat(1).m_laiziReplaceCards, ElementsAre(0x19));
    // The same bytes behind a play without a factor are ignored, and the earlier substitutes must
    // go.
    Feed(Play(kNext, kPrevious, {0x0A}).Byte(1).Byte(0x19));
    EXPECT_THAT(Seat(1).m_laiziReplaceCards, IsEmpty());
}

TEST_F(TableReplies, AWildPlayIsJudgedByTheServerWithinItsHandAndByTheRulesAfterASnapshot) {
    constexpr int kWildFace = 7;
    const CardList realBomb{0x08, 0x18, 0x28, 0x38};
    const CardList softBomb{0x05, 0x15, 0x25, 0x07};
    // Four threes rank below both the eights and the fives, so the answer depends on whether the
    // bomb on the table is real.
    const CardList lowerRealBomb{0x03, 0x13, 0x23, 0x33, 0x02};
    const auto wildFace = [] { return Message(Reply::kWildCards).Short(1).Byte(kWildFace); };
    // The previous seat has just laid `table`, and the player holds `lowerRealBomb` and is to answer it.
    const auto snapshot = [&](const CardList& table) {
        Message play = Message(Reply::kReconnectState).Short(0).Short(2);
        play.Short(std::ssize(lowerRealBomb)).Cards(lowerRealBomb).Cards(CardList{0x03, 0x04, 0x06});
        return play.Int(kPrevious).Int(Me()).Short(9).Short(2).Short(0).Byte(std::ssize(table)).Cards(table).Short(1);
    };

    StartPlaying(kNext);
    Feed(wildFace());
    Message soft = Message(Reply::kPlay).Int(kNext).Int(kPrevious).Byte(11).Byte(4).Cards(softBomb).Short(2).Byte(1);
    // One substitute is real, 0x35 for the wild seven; the 0xFF entries fill the list up to the
    // four cards played.
    Feed(soft.Byte(4).Cards(CardList{0x35, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(Hand().m_laiziUsed);

    // Within the same hand, a snapshot of a real bomb on the table: the lower real bomb cannot answer it.
    Feed(snapshot(realBomb));
    // The soft bomb played just before had set the flag, and the snapshot has to clear it.
    // Otherwise the threes would be allowed against real eights.
    EXPECT_EQ(std::tie(Hand().m_laiziUsed, Seat(0).m_canOutCard), std::tuple(false, false));
    // A soft bomb, and the real bomb beats it, whether the face comes before the snapshot or after. The snapshot
    // gives it as laid; it is to be beaten as the four fives it stands for.
    Feed(snapshot(softBomb));
    EXPECT_EQ(std::tie(Hand().m_laiziUsed, Seat(0).m_canOutCard), std::tuple(true, true));
    EXPECT_THAT(Hand().m_turnCards, testing::UnorderedElementsAre(0x05, 0x15, 0x25, 0x35));

    // The end of the hand also forgets the wild face, so the next snapshot is read without one.
    Hand().OnRoomGameOver();
    EXPECT_FALSE(Hand().m_laiziUsed);

    Feed(snapshot(softBomb));
    EXPECT_FALSE(Hand().m_laiziUsed) << "the face is not known yet";
    Feed(wildFace());
    // The face arriving late makes the client read the table again, turning the seven into the
    // fourth five.
    EXPECT_TRUE(Hand().m_laiziUsed);
    EXPECT_THAT(Hand().m_turnCards, testing::UnorderedElementsAre(0x05, 0x15, 0x25, 0x35));
    // A face told again reads nothing twice.
    Feed(wildFace());
    EXPECT_TRUE(Hand().m_laiziUsed);
}

TEST_F(TableReplies, AListOfTooManyCardsChangesNothing) {
    StartPlaying(kNext);
    Feed(Message(Reply::kWildCards).Short(1).Byte(5));
    // Leaves a play pending, so that a rejected packet which still ran the check on plays would
    // show up in the state.
    Net().OnUserOutCard(CardList{0x02});
    const auto state = [] {
        // The tuple holds copies; references, as std::tie makes them, would change along with the
        // state and hide a difference.
        return std::tuple(Seat(0).m_handCards, Seat(0).m_userMoney, Seat(1).m_cardNums, Seat(1).m_role,
                          Hand().m_gamePhase, Hand().m_turnCards, Hand().m_backCards, Hand().m_roomBaseRX,
                          Hand().m_laiziFace, g_RoomConfig.m_userOutCards, Net().m_pendingActionSeq);
    };
    Message result = ResultHead(2);
    // The first line is valid and would set the balance to 7000. It must not be applied when a
    // later line is refused.
    AddResultLine(result, Me(), 1, {});
    AddResultLine(result, kNext, -1, kTooManyCards);
    const auto seatOfNext = [](int cardCount) {
        return Message(Reply::kReconnectState).Short(1).Byte(1).Int(kNext).Short(0).Short(0).Short(cardCount);
    };

    const auto before = state();
    // Besides lists of 21 cards there are two subtler cases: a deal that claims 17 cards but
    // carries 4, and 17 bottom cards that would bring a hand of 4 to 21.
    for (const Message& packet : {
             Message(Reply::kDeal).Short(21).Cards(kTooManyCards),
             Message(Reply::kDeal).Short(17).Cards(kMyCards),
             Message(Reply::kLandlordKnown).Int(Me()).Short(21).Cards(kTooManyCards),
             Message(Reply::kLandlordKnown).Int(Me()).Short(17).Cards(CardList(17, 0x03)),
             Message(Reply::kWildCards).Short(2).Byte(9).Byte(21).Cards(kTooManyCards),
             Play(kNext, Me(), kTooManyCards),
             Play(kNext, Me(), {0x02}, 2).Byte(21).Cards(kTooManyCards),
             result,
             seatOfNext(5).Short(4).Short(21).Cards(kTooManyCards).Short(0),
             seatOfNext(5).Short(0).Short(1).Short(21).Cards(kTooManyCards),
             seatOfNext(21).Short(0).Short(0),
         }) {
        Feed(packet);
        EXPECT_EQ(state(), before) << testing::PrintToString(packet.Frame());
    }
}

TEST_F(TableReplies, TheResultSettlesEverySeat) {
    StartPlaying(kNext);
    Message result = ResultHead(2);
    AddResultLine(result, Me(), 0, {0x02});
    AddResultLine(result, kNext, 1200, {});
    Feed(result.Byte(1).Short(2).Int(1).Short(1).Int(1).Int(1).Byte(0));

    // A reference, so the check at the end sees the phase change made by the last packet.
    const CRoom& hand = Hand();
    EXPECT_EQ(
        std::tie(hand.m_bidMultiple, hand.m_bombMultiple, hand.m_springMultiple, hand.m_roomBaseRX, hand.m_gamePhase),
        std::tuple(3, 4, 2, 24, GamePhase::kResultHandled));
    EXPECT_THAT(hand.GetResultCard(0), ElementsAre(0x02));
    EXPECT_EQ(
        std::tie(Seat(1).m_lastWinMoney, Seat(1).m_userMoney, Seat(1).m_userScore, Seat(1).m_exp, Seat(1).m_ready),
        std::tuple(1200, 7000, 71, 81, false));
    // The snapshot gave 6 wins and 2 losses, and a change of 0 adds the third loss.
    EXPECT_EQ(std::tie(Host().m_winTimes, Host().m_loseTimes), std::tuple(6, 3)) << "no gain counts as a loss";
    EXPECT_FALSE(g_RoomConfig.GetInGame());

    Feed(Message(Reply::kLevelUp).Int(5).Int(100).Int(7100));
    // Level and balance must be up to date through both Host() and Seat(0).
    EXPECT_EQ(std::tie(Host().m_levelName, Host().m_userMoney), std::tuple("贫农", 7100));
    EXPECT_EQ(std::tie(Seat(0).m_levelName, Seat(0).m_userMoney), std::tuple("贫农", 7100));
    Feed(Message(Reply::kGameOver));
    EXPECT_EQ(hand.m_gamePhase, GamePhase::kOver);
}

TEST_F(TableReplies, ALevelUpThatOvertakesItsResultKeepsTheNewerBalance) {
    const auto result = [](int money) {
        Message result = ResultHead(1);
        result.Int(Me()).Int(500).Int(0).Int(5).Int(money).Int(71).Int(81).Short(0);
        return result.Byte(0).Short(0).Int(0).Short(0).Int(0).Int(0).Byte(0);
    };
    StartPlaying(kNext);
    Feed(Message(Reply::kLevelUp).Int(5).Int(100).Int(7100));
    // The 7100 already holds the level-up's 100 on top of the 7000. The late result must not take
    // it away again.
    Feed(result(7000));
    EXPECT_EQ(std::tie(Seat(0).m_userMoney, Host().m_userMoney), std::tuple(7100, 7100));

    // The next hand's result, with no level-up before it, is the newest figure again.
    StartPlaying(kNext);
    // The precedence of a level-up lasts for its own hand: now even a lower balance is accepted.
    Feed(result(6500));
    EXPECT_EQ(Seat(0).m_userMoney, 6500);
}

TEST_F(TableReplies, ReconnectionDuringTheBidding) {
    const auto state = [](int mode) {
        Message bidding = Message(Reply::kReconnectState).Short(2);
        bidding.Byte(1).Int(900).Short(7).Short(0).Short(17).Short(0);  // There is no seat 7.
        // This seat has acted, so a 1 is followed by its score, 2. The seat above ends with 0 and
        // has no score.
        bidding.Byte(1).Int(kNext).Short(0).Short(1).Short(17).Short(1).Short(2);
        return bidding.Short(1)
            .Short(std::ssize(kMyCards))
            .Cards(kMyCards)
            .Int(mode)
            .Int(kNext)
            .Int(kPrevious)
            .Short(2)
            .Short(9);
    };
    // Mode 2 carries one number more, which tells that the landlord has been called; mode 1 ends
    // without it and fills m_preBid instead.
    Feed(state(2).Short(1));
    EXPECT_EQ(std::tie(Hand().m_landlordCalled, Hand().m_preBid), std::tuple(true, 0));
    Feed(state(1));
    EXPECT_THAT(SeatedUsers(), ElementsAre(Me(), kNext, kPrevious));
    EXPECT_EQ(std::tie(Seat(1).m_autoPlay, Seat(1).m_curActionScore, Seat(2).m_cardNums), std::tuple(1, 2, 17));
    EXPECT_EQ(std::tie(Hand().m_preBid, Hand().m_roomBaseRX, Hand().m_leftTime, Hand().m_gamePhase),
              std::tuple(2, 2, 9, GamePhase::kBidding));
    EXPECT_EQ(Seat(0).m_handCards, kMyCards);
    // The bidding state carries no bottom cards, yet the list is filled with three fixed ones.
    EXPECT_THAT(Hand().m_backCards, ElementsAre(0x11, 0x12, 0x13));
}

TEST_F(TableReplies, ReconnectionDuringThePlay) {
    const auto state = [] {
        Message play = Message(Reply::kReconnectState).Short(1);
        play.Byte(1).Int(kPrevious).Short(1).Short(0).Short(19).Short(4).Short(1).Byte(0x4F);
        play.Short(2).Short(std::ssize(kMyCards)).Cards(kMyCards).Cards(CardList{0x03, 0x04, 0x06});
        return play.Int(kPrevious).Int(Me()).Short(9).Short(2).Short(0);
    };
    // A play remembered from before the break must be dropped, or the next broadcast would be
    // compared with it and set off another reconnection.
    g_RoomConfig.SetUserOutCard({0x02});
    Feed(state().Byte(1).Byte(0x4F).Short(1));
    EXPECT_EQ(std::tie(Hand().m_roomBaseRX, Hand().m_newTurn, Hand().m_lastOutUserId, Seat(0).m_canOutCard),
              std::tuple(6, 0, kPrevious, false));
    EXPECT_EQ(std::tie(Seat(2).m_role, Seat(2).m_cardNums, Seat(2).m_curOutCards),
              std::tuple(PlayerRole::kLandlord, 19, CardList{0x4F}));
    EXPECT_EQ(Hand().GetSeatIDByUID(kPrevious), 2);
    EXPECT_THAT(g_RoomConfig.m_userOutCards, IsEmpty());

    // With no cards on the table a new round begins: nobody counts as the last to play, and the
    // local player may lead.
    Feed(state().Byte(0));
    EXPECT_EQ(std::tie(Hand().m_newTurn, Hand().m_lastOutUserId, Seat(0).m_canOutCard), std::tuple(1, 0, true));
}

}  // namespace
}  // namespace support
