// Hands played one after another through the real table, while the line fails in mid-packet, replies come late or
// not at all, the game goes to the background and the player changes tables. Every hand must end, and whenever the
// client may act, its hand, the counts of the other seats and the coins must be the server's. The hand is the one
// that the player sees, read from the faces of the cards shown in its row, as well as the one that the client keeps.
//
// Besides, the server process dies at random moments and a fresh one that knows no table takes its port, a few
// seconds later or after longer than a table waits for a player; in the second run it reopens the old one's store.
// A short run plays 30 hands with one restart; the test pass plays long runs on several seeds besides (see the
// CMakeLists.txt beside this file). For another run of faults:
//
//     LANDLORD_SOAK_HANDS=1000 LANDLORD_SOAK_SEED=7 LANDLORD_SOAK_RESTARTS=40 build/release/soak_scenarios
//
// The restarts are drawn apart from the other faults: with LANDLORD_SOAK_RESTARTS=0 a seed plays as it did before
// there were any.
//
// A failure names the seed, the hand and its fault, and the command that plays the run again.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "rules/CardText.h"
#include "rules/LandlordMain.h"
#include "rules/LandlordPlayer.h"
#include "rules/RoomConfig.h"
#include "standin/Robot.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"

namespace support {
namespace {

using testing::IsEmpty;

constexpr int kShortRun = 30;
constexpr int kOwnSeat = 1;
constexpr int kScoreLevel = 1;
constexpr int kGrabLevel = 3;
constexpr int kStartCoins = 45'000;
constexpr char kTipBoard[] = "LandlordTipBoard";
/// The prize of a match that has ended, which comes up over the table at any moment of a hand.
constexpr char kPrizeBoard[] = "UpdateCenterNode";
/// Far more bids, plays and fresh starts than any hand takes.
constexpr int kMostMoves = 200;
/// A stay in the background this long, or longer, costs the seat.
constexpr Seconds kTableWaits = 119s;
/// Sets the restarts' draws apart from the other faults' of the same seed.
constexpr std::mt19937::result_type kRestartSalt = 0x5EED;
/// Replies whose loss or delay the client must live through.
constexpr Reply kFragileReplies[] = {Reply::kPlay,       Reply::kPass,       Reply::kBidTurn,  Reply::kGrabTurn,
                                     Reply::kCanPlay,    Reply::kPlayAck,    Reply::kDeal,     Reply::kLandlordKnown,
                                     Reply::kMultiplier, Reply::kHandResult, Reply::kUserReady};

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

enum class Fault { kNone, kCutRoom, kCutHall, kDelay, kWithhold, kBackground, kLongBackground, kChangeTable };

class Soak : public ScenarioTest {
protected:
    Soak()
        : m_random(static_cast<std::mt19937::result_type>(Seed())),
          m_restartRandom(static_cast<std::mt19937::result_type>(Seed()) ^ kRestartSalt) {}

    static int Seed() { return FromEnvironment("LANDLORD_SOAK_SEED", 1); }
    static int Hands() { return FromEnvironment("LANDLORD_SOAK_HANDS", kShortRun); }
    static int Restarts() { return FromEnvironment("LANDLORD_SOAK_RESTARTS", 1); }
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    bool AtTable() const { return Controller().GetSceneType() == SceneType::kGameRoom; }
    bool Over() const { return IsShown("UserResultBoard"); }
    bool Bids() const { return IsShown("JiaoFenBtnStatus1") || IsShown("RableLable"); }
    bool Turn() const { return IsShown("OutCardBtn1"); }
    bool CanGetReady() const { return IsShown("ReadyBtn1") || IsShown("ContinueGameBtn"); }

    /// Whatever lets the next hand start: a seat, then the ready or continue button.
    void GetReady() {
        ClosePrize();
        if (IsShown(kTipBoard)) {
            // The coins no longer fit the table's level: the player closes the tip and sits down elsewhere.
            TapBeside();
            WaitUntilGone(kTipBoard);
            PressBack();
            WaitUntil([this] { return !AtTable(); }, "the way out of the table");
        }
        if (!AtTable()) {
            WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login");
            Settle();
            SitDown(ChooseLevel());
        }
        if (m_fault == Fault::kChangeTable && TapWhileShown("ChangeBtn1")) Settle();
        // Seated again into a hand that the server plays for the player, there is nothing to do but to wait for it.
        const auto started = [this] { return CanGetReady() || Bids() || Turn() || Over() || IsShown("CancleAIBtn"); };
        if (!Eventually(started, 60s)) {
            throw ScenarioError("waited in vain for a way to start " + Where() + "; " + ServerView() +
                                "\n\nOn the screen:\n" + DescribeScreen());
        }
        if (!TapWhileShown("ContinueGameBtn")) TapWhileShown("ReadyBtn1");
    }

    /// Taps the button once it has stood still for a few frames. The buttons here come and go with the packets,
    /// and one that goes before it can be tapped is no failure.
    bool TapWhileShown(std::string_view path) {
        constexpr int kStillFrames = 3;
        std::optional<engine::Rect> place;
        int still = 0;
        const auto settled = [&] {
            const engine::Node* node = Find(path);
            if (!node) return true;
            still = std::exchange(place, node->getWorldBoundingBox()) == place ? still + 1 : 0;
            return still >= kStillFrames;
        };
        if (!Eventually(settled, 2s) || !IsShown(path) || IsShown(kTipBoard)) return false;
        Tap(Find(path));
        return true;
    }

    /// Beside whatever board came up, once it has come in: a board that is still growing takes no touch beside it.
    void TapBeside() {
        Wait(0.5s);
        Tap(engine::Vec2(2, engine::visibleSize().height / 2));
    }

    /// Closes the prize as a player would, with a tap beside it, so that the table can be reached again.
    void ClosePrize() {
        if (!IsShown(kPrizeBoard)) return;
        TapBeside();
        WaitUntilGone(kPrizeBoard);
    }

    /// Brings the fault of this hand on.
    void Strike() {
        switch (m_fault) {
            case Fault::kCutRoom:
                CutAfter(Channel::kRoom, static_cast<std::size_t>(Below(120)));
                break;
            case Fault::kCutHall:
                CutAfter(Channel::kHall, static_cast<std::size_t>(Below(120)));
                break;
            case Fault::kDelay:
                Server().Wire().Delay(m_reply, std::chrono::milliseconds(200 + Below(2500)));
                break;
            case Fault::kWithhold:
                Server().Wire().Withhold(m_reply);
                Wait(Seconds(0.5 + Below(8)));
                Server().Wire().Release(m_reply);
                break;
            case Fault::kBackground:
            case Fault::kLongBackground: {
                EnterBackground();
                const Seconds away = m_fault == Fault::kBackground ? Seconds(1 + Below(60)) : kTableWaits + 2s;
                Clock().Advance(std::chrono::duration_cast<std::chrono::milliseconds>(away));
                Step(2);
                EnterForeground();
                break;
            }
            case Fault::kNone:
            case Fault::kChangeTable:
                break;
        }
    }

    void Heal() { Server().Wire().Release(m_reply); }

    /// The hands, of `hands`, at which the server restarts. A hand that ends before its restart hands it on to the
    /// next, so the last few hands are left for that.
    std::set<int> ChooseRestarts(int hands, int restarts) {
        constexpr int kSpareHands = 5;
        const int last = std::max(1, hands - kSpareHands);
        std::set<int> chosen;
        std::uniform_int_distribution<int> hand(1, last);
        while (static_cast<int>(chosen.size()) < std::min(restarts, last)) chosen.insert(hand(m_restartRandom));
        return chosen;
    }

    /// The server dies, and a new one starts on its port after a while; now and then after longer than a table
    /// waits for a player who has gone.
    void RestartServer() {
        const int kind = std::uniform_int_distribution<int>(0, 3)(m_restartRandom);
        const Seconds away = kind == 0 ? kTableWaits + 6s : Seconds(1 + kind * 4);
        m_restarted = true;
        StopServer();
        Wait(away);
        StartServer(m_restartKind);
        ++m_restarts;
        // The new server has no table: in a few seconds the player must be out of the old one, or, when no hand was
        // running there, seated by the new server at one that it knows.
        WaitUntil([this] { return !AtTable() || SeatedByTheServer(); },
                  "the way out of a table that the new server does not know", 10s);
    }

    /// The client shows what the referee knows, and the player has the turn only when the referee says so. The hand
    /// is what the screen shows of it, the hand's cards and the table's record alike.
    void ExpectTheServersHand(TablePlayer& player) {
        const standin::Table* table = Server().PlayerTable();
        ASSERT_NE(table, nullptr);
        const standin::Hand* hand = table->CurrentHand();
        ASSERT_NE(hand, nullptr);
        // Face and suit, so that the wrong three is not taken for the right one.
        const auto sorted = [](CardList cards) {
            std::ranges::sort(cards);
            std::string text;
            for (const Card card : cards) {
                text += CardText(std::span(&card, 1)) + (IsJoker(card) ? "" : std::string(1, "dchs"[CardSuit(card)]));
                text += ' ';
            }
            return text;
        };
        const std::string held = sorted(player.TrueHand());
        EXPECT_EQ(sorted(TablePlayer::HandSeen()), held) << "the cards seen in " << Where();
        EXPECT_EQ(sorted(TablePlayer::HandOnScreen()), held) << "the hand's cards in " << Where();
        EXPECT_EQ(sorted(CLandlordMain::instance()->GetPlayerbyPredefine(0)->m_handCards), held)
            << "the table's record in " << Where();
        for (const int seat : {2, 3}) {
            const std::string count = "CardLeftNums" + std::to_string(seat);
            if (!IsShown(count)) continue;
            const int serverSeat = (table->FirstSeat() + seat - kOwnSeat) % kSeatCount;
            EXPECT_EQ(TextOf(count), std::to_string(hand->Cards(serverSeat).size())) << Where() << " seat " << seat;
        }
    }

    void ExpectTheServersCoins() {
        const CLandlordPlayer* me = CLandlordMain::instance()->GetPlayerbyPredefine(0);
        EXPECT_EQ(me->m_userMoney, Server().Player()->coins) << Where();
    }

    static const char* FaultName(Fault fault) {
        constexpr const char* kNames[] = {"none",         "a cut room line", "a cut hall line", "a late reply",
                                          "a lost reply", "a pause",         "a long pause",    "a change of table"};
        return kNames[static_cast<int>(fault)];
    }

    std::string Where() const {
        return "hand " + std::to_string(m_hand) + " of seed " + std::to_string(Seed()) + ", with " +
               FaultName(m_fault) + " (reply " + std::to_string(static_cast<int>(m_reply)) + ")" +
               (m_restarted ? " and a restart of the server" : "");
    }

    /// The command that plays this run again up to the hand where it stands.
    std::string Again() const {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        return "LANDLORD_SOAK_SEED=" + std::to_string(Seed()) + " LANDLORD_SOAK_HANDS=" + std::to_string(Hands()) +
               " LANDLORD_SOAK_RESTARTS=" + std::to_string(Restarts()) +
               " build/release/soak_scenarios --gtest_filter=" + test.test_suite_name() + "." + test.name();
    }

    /// Bids and plays as a robot would until the result is up, striking the fault at the chosen move.
    void PlayHand() {
        TablePlayer player(*this);
        const int strikeAt = Below(10);
        const int restartAt = m_restartsDue > 0 ? std::uniform_int_distribution<int>(0, 4)(m_restartRandom) : -1;
        for (int move = 0;; ++move) {
            if (move == strikeAt) Strike();
            if (move == restartAt) {
                --m_restartsDue;
                RestartServer();
            }
            if (move > kMostMoves) {
                throw ScenarioError("the hand does not end in " + Where() + "; " + ServerView() +
                                    "\n\nOn the screen:\n" + DescribeScreen());
            }
            const auto next = [this] {
                return Over() || Bids() || Turn() || CanGetReady() || CanSitAgain() || IsShown(kTipBoard);
            };
            if (!Eventually(next, 300s)) {
                throw ScenarioError("waited in vain for a bid, a turn or the result in " + Where() + "; " +
                                    ServerView() + "\n\nOn the screen:\n" + DescribeScreen());
            }
            if (Over() || !AtTable()) return;
            ClosePrize();
            if (CanGetReady() || IsShown(kTipBoard)) {
                // A pause before the deal costs the seat, and the player is seated anew.
                GetReady();
                continue;
            }
            if (Bids()) {
                Settle();
                ClosePrize();
                if (!Bids()) continue;
                const int bid = standin::robot::ChooseBid(player.Referee());
                if (player.Referee().Mode() == BidMode::kCallScore) {
                    Tap("JiaoFen" + std::to_string(bid));
                } else {
                    Tap(bid != 0 ? "RableLable" : "NotRableLable");
                }
                continue;
            }
            player.WaitForTurn();
            Settle();
            if (!Turn() || !Server().PlayerTable()->AwaitsPlayer()) continue;
            ExpectTheServersHand(player);
            const CardList play = standin::robot::ChoosePlay(player.Referee());
            try {
                player.Raise(play);
            } catch (const ScenarioError& error) {
                // The turn may run out while the cards go up, or the prize of a match come up over them.
                if (IsShown(kPrizeBoard)) continue;
                if (Turn() && Server().PlayerTable()->AwaitsPlayer()) {
                    const CardList& raised = TablePlayer::CardsAt(kOwnSeat).m_selectedCards;
                    throw ScenarioError(error.what() + std::string(" in ") + Where() + "; " + ServerView() +
                                        "; wanted " + CardText(play) + " of " + CardText(TablePlayer::HandOnScreen()) +
                                        " with " + CardText(raised) + " raised, at" + CardPlaces() +
                                        "\n\nOn the screen:\n" + DescribeScreen());
                }
                continue;
            }
            const std::size_t refused = Server().Wire().Refusals().size();
            const bool leads = !player.Referee().ToBeat().has_value();
            ClosePrize();
            Tap(play.empty() ? "PassBtn1" : "OutCardBtn1");
            Settle();
            if (Server().Wire().Refusals().size() > refused) {
                ADD_FAILURE() << "the server refused " << (play.empty() ? "a pass" : CardText(play)) << " from "
                              << CardText(TablePlayer::HandOnScreen()) << (leads ? ", leading" : ", following")
                              << " in " << Where() << "; " << ServerView();
            }
        }
    }

    /// Bidding by score below, calling and grabbing above; whichever the coins allow.
    int ChooseLevel() {
        standin::Lobby& lobby = Server().GetLobby();
        standin::Account& account = *Server().Player();
        const auto fits = [&](int level) {
            const mjquickMoneyConfig_t& config = *lobby.FindLevel(level);
            return account.coins >= config.minMoney && (config.maxMoney == 0 || account.coins <= config.maxMoney);
        };
        if (!fits(kScoreLevel) && !fits(kGrabLevel)) account.coins = kStartCoins;
        return fits(kScoreLevel) && Below(2) == 0 ? kScoreLevel : fits(kGrabLevel) ? kGrabLevel : kScoreLevel;
    }

    static std::string CardPlaces() {
        std::string places;
        for (const CardSprite* card : TablePlayer::CardsAt(kOwnSeat).m_handCards) {
            const engine::Rect box = card->getWorldBoundingBox();
            places += " " + std::to_string(int(box.minX())) + "," + std::to_string(int(box.minY())) +
                      (card->isVisible() ? "" : " hidden");
        }
        return places;
    }

    /// What the referee would say of the table, for a failure.
    std::string ServerView() {
        const standin::Table* table = Server().PlayerTable();
        if (!table) return "the server has the player at no table";
        std::string view = "the server's table " + std::to_string(table->Number()) + " of level " +
                           std::to_string(table->Level().level) + " for a player of " +
                           std::to_string(Server().Player()->coins) + " coins has played " +
                           std::to_string(table->HandsPlayed()) + " hands";
        if (const standin::Hand* hand = table->CurrentHand()) {
            view += ", runs one at stage " + std::to_string(static_cast<int>(hand->GetStage())) + " with seat " +
                    std::to_string(hand->Turn()) + " to move" + (table->AwaitsPlayer() ? ", the player's turn" : "");
        }
        for (int seat = 0; seat < kSeatCount; ++seat) {
            view += ", seat " + std::to_string(seat) + (table->GetSeat(seat).ready ? " ready" : " not ready");
        }
        return view + ", the player's server seat is " + std::to_string(table->FirstSeat());
    }

    /// At a table of the server's and shown as such, with no hand left over from before.
    bool SeatedByTheServer() {
        return AtTable() && Server().PlayerTable() && !g_RoomConfig.GetInGame() && CanGetReady();
    }

    bool CanSitAgain() const {
        return Controller().GetSceneType() != SceneType::kGameRoom &&
               Controller().GetHallLoginStatus() == HallStatus::kLoggedIn;
    }

    Fault ChooseFault() {
        // Half of the hands run clean, so that the faults meet every stage of a hand and of the hand after.
        constexpr Fault kFaults[] = {Fault::kCutRoom,    Fault::kCutHall,     Fault::kDelay,   Fault::kWithhold,
                                     Fault::kBackground, Fault::kChangeTable, Fault::kCutRoom, Fault::kLongBackground,
                                     Fault::kDelay,      Fault::kWithhold};
        if (Below(2) == 0) return Fault::kNone;
        m_reply = kFragileReplies[Below(std::size(kFragileReplies))];
        return kFaults[Below(std::size(kFaults))];
    }

    /// Plays the run's hands, restarting the server of this kind at random moments.
    void PlayHands(LoopbackStandin::Restart restart) {
        m_restartKind = restart;
        const int hands = Hands();
        const std::set<int> restarts = ChooseRestarts(hands, Restarts());
        Server().GetLobby().newAccount.coins = kStartCoins;
        LogIn();
        const int accountId = Server().Player()->id;
        SitDown(ChooseLevel());
        int results = 0;
        int abandoned = 0;
        std::vector<std::string> refusals;
        for (m_hand = 1; m_hand <= hands; ++m_hand) {
            m_fault = ChooseFault();
            m_restarted = false;
            if (restarts.contains(m_hand)) ++m_restartsDue;
            ++m_faultsMet[static_cast<std::size_t>(m_fault)];
            try {
                GetReady();
                PlayHand();
            } catch (const ScenarioError& error) {
                throw ScenarioError(error.what() + ("\n\nTo play it again: " + Again()));
            }
            Heal();
            if (Over()) {
                ++results;
                Settle();
                ExpectTheServersCoins();
            } else if (m_restarted) {
                // A hand that the new server does not know is given up, and the player waits in the hall.
                ++abandoned;
                EXPECT_TRUE(!AtTable() || SeatedByTheServer()) << Where();
                if (restart == LoopbackStandin::Restart::kSameStore) ExpectTheSameAccount(accountId);
            }
            ASSERT_FALSE(HasFailure()) << Where() << "; to play it again: " << Again();
            for (const std::string& refusal : Server().Wire().Refusals()) refusals.push_back(Where() + ": " + refusal);
            ForgetHistory();
        }
        EXPECT_EQ(m_restarts, static_cast<int>(restarts.size()));
        // A long stay away may take the result with the seat, and a restart the hand, but never more than that.
        EXPECT_GT(results, (hands - abandoned) * 3 / 4);
        EXPECT_THAT(refusals, IsEmpty());
        std::cout << hands << " hands, " << results << " results, " << m_restarts << " restarts of the server, "
                  << abandoned << " hands given up with it\n";
        for (std::size_t fault = 1; fault < m_faultsMet.size(); ++fault) {
            std::cout << "  " << m_faultsMet[fault] << " with " << FaultName(static_cast<Fault>(fault)) << "\n";
        }
    }

    /// Back in the hall after a restart onto the old store, the player has the account and the coins that it kept.
    void ExpectTheSameAccount(int accountId) {
        WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login", 10s);
        Settle();
        EXPECT_EQ(Server().Player()->id, accountId) << Where();
        EXPECT_EQ(CLandlordMain::instance()->GetHostPlayer()->m_userMoney, Server().Player()->coins) << Where();
    }

    std::mt19937 m_random;
    std::mt19937 m_restartRandom;
    bool m_restarted = false;  ///< In this hand.
    int m_restartsDue = 0;
    LoopbackStandin::Restart m_restartKind = LoopbackStandin::Restart::kFresh;
    int m_restarts = 0;
    Fault m_fault = Fault::kNone;
    std::array<int, static_cast<std::size_t>(Fault::kChangeTable) + 1> m_faultsMet{};  ///< Hands, by fault.
    Reply m_reply = Reply::kPlay;
    int m_hand = 0;
};

TEST_F(Soak, EveryHandEndsAndTheClientAgreesWithTheServer) {
    PlayHands(LoopbackStandin::Restart::kFresh);
}

TEST_F(Soak, AServerThatReopensItsStoreKeepsTheAccountThroughEveryRestart) {
    PlayHands(LoopbackStandin::Restart::kSameStore);
}

}  // namespace
}  // namespace support

namespace support {
namespace {

TEST_F(Soak, AHandRedrawnAfterACutCanBeTouched) {
    TablePlayer player(*this);
    player.BecomeLandlord({});
    player.FinishHand();
    // The result leaves the cards that were left untouchable, until the next deal.
    Server().ScriptHand({.firstBidder = 0});
    Server().Wire().Withhold(Reply::kDeal);
    Tap("ContinueGameBtn");
    WaitUntil([this] { return Server().PlayerTable()->CurrentHand(); }, "the next deal");
    Server().Cut(Channel::kRoom);
    Server().Wire().Release(Reply::kDeal);
    Tap("JiaoFen3");
    player.WaitForTurn();
    player.Raise({TablePlayer::HandOnScreen().front()});
}

}  // namespace
}  // namespace support
