/*
 * Drives whole card hands through the server as a client would, then checks the replies in the
 * wire log and the state of table and account. Most tests script the cards and bids, so that exact
 * commands, card texts and sums can be expected; the parameterised ones let the robot logic choose
 * for the player and check rules that must hold whatever is dealt. The log is shared by the steps
 * of a test, so where it is cleared or taken decides which replies the next expectation sees.
 */
#include "standin/Robot.h"
#include "standin/StandInTest.h"

namespace standin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The player is the landlord with a straight, a bomb and a plane that nobody can answer in time.
HandScript Walkover() {
    // The player gets 10 + 4 + 3 = 17 cards. The ace from the bottom completes AAAA, so 2222, the
    // straight and AAAAwW use up all 4 + 10 + 6 = 20.
    return {.hands = {{Cards("3456789TJQ 2222 AAA")}},
            .bottom = Cards("AwW"),
            .firstBidder = 0,
            .robotPlays = {{}, {}, {}, {}, {}, {}}};
}

using AtTheTable = StandInTest;

// ElementsAre pins the order of the commands as well as their presence. Each list holds only what
// came after the previous take, so moving a TakeCommands call shifts commands from one list to the
// next.
TEST_F(AtTheTable, AHandFromTheDoorToTheResult) {
    LogIn();
    Wire().ClearLog();
    StartHand(Walkover());
    kfBnetPacket deal = Last(Reply::kDeal);
    // The count is read as an argument, hence before ReadCards starts on the cards behind it. The
    // expected text also pins the order of the cards, from the twos down to the three.
    EXPECT_EQ(CardText(ReadCards(deal, deal.ReadShort())), "2222AAAQJT9876543");
    EXPECT_THAT(TakeCommands(), ElementsAre(1123, 289, 6480, 6485, 6487, 6486, 6486, 6487, 6487, 6493, 6503, 6494));

    Bid(3);
    EXPECT_THAT(TakeCommands(), ElementsAre(6494, 6507, 6495));
    Lay("2222");
    WaitForTurn();
    EXPECT_THAT(TakeCommands(), ElementsAre(6403, 6489, 6507, 6490, 6490));

    const int coins = Me().coins;
    Lay("3456789TJQ");
    WaitForTurn();
    Lay("AAAAwW");
    kfBnetPacket result = Last(Reply::kHandResult);
    // The 3 is the bid made above, and the last number is the product of the three before it: 3 *
    // 2 * 2 = 12.
    for (const int expected : {100, 3, 2, 2, 12}) EXPECT_EQ(result.ReadInt(), expected);
    EXPECT_GT(Me().coins, coins);
    EXPECT_EQ(Me().wins, 1);
    EXPECT_THAT(Wire().Refusals(), IsEmpty());
}

// One robot bids 2, the next declines with 0, and the player is asked last. The prompt must carry
// both numbers: 0 as the latest answer, 2 as the bid to beat.
TEST_F(AtTheTable, TellsADeclineAndTheBidToBeatApart) {
    StartHand({.firstBidder = 1, .robotBids = {2, 0}});
    kfBnetPacket prompt = Last(Reply::kBidTurn);
    for (const int expected : {0, 2, Me().id}) EXPECT_EQ(prompt.ReadInt(), expected);

    // Four requests that do not fit the moment: a bid below 2, a card during the bidding, a grab
    // where bids are scores, and a table change in mid-hand. Each adds one refusal, and the turn
    // must stay with the player.
    Bid(1);
    Lay("3");
    AskRoom(Message(Request::kGrabLandlord).Short(1));
    AskRoom(Message(Request::kChangeTable));
    EXPECT_EQ(Wire().Refusals().size(), 4u);
    EXPECT_TRUE(MyTable().AwaitsPlayer());
}

TEST_F(AtTheTable, DealsAgainWhenAllDeclineUntilSomebodyMustBid) {
    // These two scripts and the one given to StartHand make the three deals counted below. In the
    // third the player, asked last, becomes the landlord without having bid.
    for (int deal = 0; deal < 2; ++deal) server.ScriptHand({.firstBidder = 1, .robotBids = {0, 0}});
    StartHand({.firstBidder = 1, .robotBids = {0, 0}});
    WaitFor(Reply::kLandlordKnown);  // The player lets every bid time out.
    EXPECT_EQ(Count(Reply::kDeal), 3u);
    EXPECT_EQ(Game().Landlord(), MyTable().FirstSeat());
}

TEST_F(AtTheTable, PlaysForAPlayerWhoTimesOutAndHandsOverAfterTwiceInARow) {
    constexpr std::uint32_t kPlayed = 6489;
    constexpr std::uint32_t kAutoPlayOn = 6492;
    StartHand({.firstBidder = 0});
    const milliseconds roomTime = seconds(MyTable().Level().thinkSeconds);
    EXPECT_EQ(Last(Reply::kGameStart).ReadInt(), roomTime / 1s) << "the clock of bids and of the first lead";
    Bid(3);
    Wire().ClearLog();
    // The time-out falls between roomTime and one second later: the first wait must stay silent,
    // the next must bring the play made for the player.
    Wait(roomTime);  // The landlord's first lead has the room's whole time, as every later turn.
    EXPECT_THAT(TakeCommands(), IsEmpty());
    Wait(1s);
    EXPECT_THAT(TakeCommands(), AllOf(Contains(kPlayed), Not(Contains(kAutoPlayOn))));

    // A move of the player's own between two time-outs starts the count again.
    WaitForTurn();
    // The robot logic picks the move, so it fits whatever lies on the table; an empty choice
    // stands for a pass.
    const CardList own = robot::ChoosePlay(Game());
    own.empty() ? AskRoom(Message(Request::kPass)) : Lay(own);
    WaitForTurn();
    Wire().ClearLog();
    Wait(roomTime + 1s);
    EXPECT_THAT(TakeCommands(), AllOf(Contains(kPlayed), Not(Contains(kAutoPlayOn))));
    WaitForTurn();
    Wire().ClearLog();
    Wait(roomTime + 1s);
    EXPECT_THAT(TakeCommands(), Contains(kAutoPlayOn));

    // Switching auto-play off must give the turn back: after five seconds the table still waits
    // for the player. Switched on again, it finishes the hand, and the end of the hand must clear
    // the seat's flag.
    AskRoom(Message(Request::kAutoPlay).Int(0));
    WaitForTurn();
    Wait(5s);
    ASSERT_TRUE(MyTable().AwaitsPlayer());
    AskRoom(Message(Request::kAutoPlay).Int(1));
    WaitFor(Reply::kHandResult);
    EXPECT_FALSE(MyTable().GetSeat(MyTable().FirstSeat()).autoPlay);
}

TEST_F(AtTheTable, ALoserPaysNoMoreThanTheyHave) {
    // The player's own cards stay unscripted; the strong hand and the bid of 3 belong to the robot
    // that follows, so the player's 0 makes that robot the landlord.
    StartHand(
        {.hands = {{{}, Cards("3456789TJQKA 2222 w")}}, .bottom = Cards("W33"), .firstBidder = 0, .robotBids = {3}});
    Mine().coins = 250;
    Bid(0);
    AskRoom(Message(Request::kAutoPlay).Int(1));
    WaitFor(Reply::kHandResult);
    EXPECT_EQ(MyTable().GetSeat(MyTable().FirstSeat()).winnings, -250);  // The fee, then all that was left.
    EXPECT_EQ(Me().coins, 0);

    AskRoom(Message(Request::kReady));
    EXPECT_EQ(Last(Reply::kRoomAddress).ReadInt(), 100);
}

TEST_F(AtTheTable, ALostConnectionResumesTheHand) {
    StartHand(Walkover());
    Bid(3);
    Lay("3456789TJQ");
    server.Cut(Channel::kRoom);
    Wire().ClearLog();
    ConnectRoom();

    kfBnetPacket state = Last(Reply::kReconnectState);
    ASSERT_EQ(state.ReadShort(), 3);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Skips nine bytes of the seat's record; a card takes one byte, so ReadCards can serve to
        // step over other fields. The landlord has laid 10 of 20 cards and holds 10, the others
        // still hold 17.
        ReadCards(state, 1 + 4 + 2 + 2);
        EXPECT_EQ(state.ReadShort(), seat == MyTable().FirstSeat() ? 10 : 17);
        if (state.ReadShort() == 4) ReadCards(state, state.ReadShort());
    }
    EXPECT_EQ(state.ReadShort(), 2);
    // Hand and bottom cards are read in one go: the ten left, Ww2222AAAA, then the three bottom
    // cards AwW, which are shown although the landlord already holds them.
    EXPECT_EQ(CardText(ReadCards(state, state.ReadShort() + kBottomCards)), "Ww2222AAAAAwW");
    EXPECT_EQ(state.ReadInt(), Me().id);
    ReadCards(state, 4 + 2 + 2 + 2);
    EXPECT_EQ(CardText(ReadCards(state, state.ReadByte())), "QJT9876543");
    EXPECT_EQ(state.ReadShort(), MyTable().FirstSeat());
    // Nothing may be left over, so a field added to the state or dropped from it fails here even
    // if the values before it still match.
    EXPECT_EQ(state.Unread(), 0);
    EXPECT_EQ(Wire().Sent(Reply::kRoomUserData).back().Body().back(), 1);
    EXPECT_THAT(TakeCommands(), ElementsAre(289, 6480, 6484, 6507));

    // A client that has left the room meanwhile needs the seats again.
    server.Cut(Channel::kRoom);
    // Asking the hall for a quick start before reconnecting adds 1123 and 6485 to the replies; the
    // hand itself resumes as before.
    AskHall(Message(Request::kQuickStart));
    ConnectRoom();
    EXPECT_THAT(TakeCommands(), ElementsAre(1123, 289, 6480, 6485, 6484, 6507));

    server.Cut(Channel::kRoom);
    // The hand goes on without the player and ends while the connection is cut. The table is kept
    // until then, so the reconnection still finds it; a cut after the end gives it up.
    WaitUntil([this] { return MyTable().HandsPlayed() == 1; });
    Wire().ClearLog();
    ConnectRoom();
    EXPECT_THAT(TakeCommands(), ElementsAre(289, 6480, 6484, 6496));

    server.Cut(Channel::kRoom);
    EXPECT_EQ(server.PlayerTable(), nullptr);
}

TEST_F(AtTheTable, ChangesTableAndPassesFacesOn) {
    SitDown();
    const int former = MyTable().Number();
    // No hand is running yet, so the change is granted here. The two snapshots are one for each
    // table.
    AskRoom(Message(Request::kChangeTable));
    EXPECT_NE(MyTable().Number(), former);
    EXPECT_EQ(Count(Reply::kTableSnapshot), 2u);

    AskRoom(Message(Request::kFace).Int(0).Int(104));
    kfBnetPacket face = Last(Reply::kFace);
    for (const int expected : {Me().id, 0, 104}) EXPECT_EQ(face.ReadInt(), expected);
}

TEST_F(AtTheTable, WatchesAMasterHandAfterHand) {
    LogIn();
    ConnectRoom();
    Wire().ClearLog();
    AskRoom(Message(Request::kEnterTable).Int(1));
    EXPECT_THAT(TakeCommands(), ElementsAre(6514, 6485));
    EXPECT_EQ(MyTable().GetSeat(0).profile->id, server.GetLobby().people.front().id);
    WaitUntil([this] { return MyTable().HandsPlayed() == 2; });
    EXPECT_EQ(Count(Reply::kDeal), 0u);

    server.Cut(Channel::kRoom);
    ConnectRoom();
    AskRoom(Message(Request::kEnterTable).Int(0));
    EXPECT_TRUE(MyTable().IsWatchedBy(Me().id)) << "a reconnection does not seat a viewer";

    server.Cut(Channel::kRoom);
    SitDown();
    EXPECT_EQ(Last(Reply::kViewerLeave).ReadInt(), Me().id);
    EXPECT_EQ(MyTable().PlayerId(), Me().id);
}

TEST_F(AtTheTable, ShowsWildCardsRawToTheirOwnerOnlyAndAsLaidInAState) {
    HandScript script = Walkover();
    script.wildFace = 3;
    StartHand(script);
    // Logging in the viewer replaces the current connection, so the player's is kept here and put
    // back before the bid.
    const ConnectionId players = room;
    const int number = MyTable().Number();
    LogIn("viewer");
    ConnectRoom();
    AskRoom(Message(Request::kEnterTable).Int(number));
    EXPECT_EQ(Wire().Sent(Reply::kViewerEnter).back().connection, players);

    Wire().ClearLog();
    room = players;
    Bid(3);
    // Every command appears twice because player and viewer both receive it.
    EXPECT_THAT(TakeCommands(), ElementsAre(6494, 6494, 6507, 6507, 6495, 6495, 10594, 10594));
    Lay("Q3");
    ASSERT_EQ(Count(Reply::kPlay), 2u);
    for (const Logged& sent : Wire().Sent(Reply::kPlay)) {
        kfBnetPacket play = sent.Open();
        ReadCards(play, 4 + 4 + 1);
        // With 3 as the wild face, Q3 counts as a pair of queens: the owner's copy keeps Q3, the
        // viewer's shows QQ. The bytes after the cards must be the same in both.
        EXPECT_EQ(CardText(ReadCards(play, play.ReadByte())), sent.connection == players ? "Q3" : "QQ");
        EXPECT_THAT(ReadCards(play, play.Unread()), ElementsAre(0, 1, 1, 1, 0x3C));
    }

    // A state gives it as laid, to the player and to a viewer alike, for the client to read by the rules: what a
    // viewer saw in it was the pair of queens without a word of the wild card.
    ConnectRoom();
    AskRoom(Message(Request::kEnterTable).Int(number));
    const std::string state = Wire().Sent(Reply::kReconnectState).back().Body();
    // Without this check a shorter state would make size() - 5 wrap around and substr throw.
    ASSERT_GE(state.size(), 5u);
    // The five bytes are a count of 2, the two cards and a two-byte seat.
    const std::string tail = state.substr(state.size() - 5);  // The table's cards, and the seat that laid them.
    EXPECT_EQ(tail.front(), 2);
    EXPECT_EQ(CardText(CardList(tail.begin() + 1, tail.begin() + 3)), "Q3");
}

TEST_F(AtTheTable, ASignUpLeadsToAMatchAndAPrize) {
    server.GetLobby().matchUntilHour = 0;
    LogIn();
    AskHall(Message(Request::kMatchSignUp));
    WaitFor(Reply::kMatchStarted);
    StartHand(Walkover());
    // The first number is -1 before a hand has been finished and a positive rank afterwards; the
    // prize must carry that same rank.
    EXPECT_EQ(Last(Reply::kRoomMatchInfo).ReadInt(), -1);
    Bid(3);
    AskRoom(Message(Request::kAutoPlay).Int(1));
    WaitFor(Reply::kHandResult);
    const int rank = Last(Reply::kRoomMatchInfo).ReadInt();
    EXPECT_GT(rank, 0);

    WaitFor(Reply::kMatchOver);
    ASSERT_EQ(Me().prizes.size(), 1u);
    EXPECT_EQ(Me().prizes.front().rank, rank);
    EXPECT_EQ(Last(Reply::kRoomMatchOver).ReadInt(), Me().prizes.front().id);
}

// One run of the suite: the level to sit down at, and whether the server plays with wild cards.
struct Variant {
    int level;
    bool wild;
};

class SeededHands : public testing::WithParamInterface<Variant>, public StandInTest {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used for the base class.
    SeededHands() : StandInTest({.seed = 7, .wild = GetParam().wild}) {}

    int CoinsAtTable() {
        int sum = 0;
        for (int seat = 0; seat < kSeatCount; ++seat) sum += MyTable().GetSeat(seat).profile->coins;
        return sum;
    }

    // Plays the current hand to its end with the robot logic choosing for the player, and returns
    // once the table has no hand. A failed ASSERT leaves only this method, so callers must wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void PlayOut() {
        std::int64_t lastMove = 0;
        while (true) {
            WaitUntil([this] { return !MyTable().CurrentHand() || MyTable().AwaitsPlayer(); });
            if (!MyTable().CurrentHand()) return;
            if (Game().GetStage() == Hand::Stage::kBidding) {
                const bool byScore = Game().Mode() == BidMode::kCallScore;
                AskRoom(Message(byScore ? Request::kBidScore : Request::kGrabLandlord).Short(robot::ChooseBid(Game())));
                continue;
            }
            // Zero means that no card move has been made in this hand. Bids skip the check and do
            // not set the time, so only the gaps between the player's own plays and passes are
            // measured.
            if (lastMove != 0) {
                ASSERT_GE(base::TickMilliseconds() - lastMove, 3'000) << "the client would throttle this move";
            }
            lastMove = base::TickMilliseconds();
            const CardList play = robot::ChoosePlay(Game());
            play.empty() ? AskRoom(Message(Request::kPass)) : Lay(play);
            ASSERT_THAT(Wire().Refusals(), IsEmpty());
        }
    }
};

TEST_P(SeededHands, EndWithTheCoinsConservedButForTheFee) {
    Lobby& lobby = server.GetLobby();
    lobby.newAccount.coins = 50'000;
    // A reward for a new level would bring in coins from outside and break the sum checked after
    // each hand.
    lobby.levelUpReward = 0;
    SitDown(GetParam().level);
    for (int hand = 0; hand < 25; ++hand) {
        Wire().ClearLog();
        AskRoom(Message(Request::kReady));
        WaitUntil([this] { return MyTable().CurrentHand() != nullptr; });
        const int before = CoinsAtTable();
        std::array<int, kSeatCount> seatCoins{};
        for (int seat = 0; seat < kSeatCount; ++seat) seatCoins[seat] = MyTable().GetSeat(seat).profile->coins;
        ASSERT_NO_FATAL_FAILURE(PlayOut());
        // What one seat wins the others lose, so only the fees leave the table: with three seats
        // and a fee of 10 the sum would fall by 30.
        ASSERT_EQ(CoinsAtTable(), before - kSeatCount * MyTable().FeeInCoins());
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Seat& sitter = MyTable().GetSeat(seat);
            ASSERT_EQ(sitter.winnings, sitter.profile->coins - seatCoins[seat]) << "the result board's line";
        }

        kfBnetPacket result = Last(Reply::kHandResult);
        result.ReadInt();
        // C++ does not fix which of the two reads runs first, which is harmless for a product. In
        // the Walkover result above they would be 3 and 2, so 6; the factor after them is not
        // included.
        const int announced = result.ReadInt() * result.ReadInt();
        EXPECT_EQ(announced, Last(Reply::kMultiplier).ReadInt());
    }
    // These hold for the 25 hands together, not for one: the player must have won, lost and risen
    // a level on the way.
    EXPECT_GT(Me().wins, 0);
    EXPECT_GT(Me().losses, 0);
    EXPECT_GT(Me().level, 1);
}

INSTANTIATE_TEST_SUITE_P(, SeededHands, testing::Values(Variant{1, false}, Variant{2, false}, Variant{2, true}));

}  // namespace
}  // namespace standin
