// A wild card on the table is drawn one way: as the card it stands for, with the wild mark, whoever played it, live
// or rebuilt after a relaunch, and among the bottom cards as in the hand.
#include <algorithm>

#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/LandlordGameRoom.h"
#include "rules/CardText.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"
#include "standin/Lobby.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"

namespace support {
namespace {

constexpr int kOwnSeat = 1;
constexpr int kLandlordSeat = 2;  // Leads, and plays after the player.
constexpr int kWildFace = 8;

CardList Sorted(CardList cards) {
    std::ranges::sort(cards);
    return cards;
}

class WildCards : public ScenarioTest {
protected:
    void SetUp() override { LogIn(); }

    /// The player leaves the game in the middle of the hand and comes back to it.
    void Relaunch() {
        Quit();
        Launch();
        WaitForScene(SceneType::kGameRoom, 20s);
        WaitUntil([] { return g_RoomConfig.GetInGame(); }, "the hand", 10s);
        Settle();
        Wait(1s);
    }

    /// The three bottom cards as they lie face up, from the left.
    std::string BottomSeen() const {
        std::string seen;
        for (const char* name : {"BackCard00", "BackCard01", "BackCard02", "BackCard0", "BackCard1", "BackCard2"}) {
            const auto* card = dynamic_cast<const CardSprite*>(Find(name));
            if (card) seen += (seen.empty() ? "" : " ") + TablePlayer::Seen(*card);
        }
        return seen;
    }
};

// A relaunch once showed the player's own wild pair as the cards that left the hand, "Q♠ 8♠★", which reads as no
// pair; another seat's wild cards went unmarked, and so did the bottom cards' wild one.
TEST_F(WildCards, AreDrawnAsWhatTheyStandForWithTheMarkBeforeAndAfterARelaunch) {
    TablePlayer player(*this);
    standin::HandScript script{
        .hands = {Cards("89TJQ 4 AAA 222 333 wW"), Cards("34567 KKK8")},
        .bottom = {MakeCard(kSpadeSuit, kKingFace), Cards("8").front()},
        .wildFace = kWildFace,
        .robotPlays = {Cards("34567"), {}, Cards("KKK8"), {}},
    };
    player.BecomeFarmer(std::move(script));
    player.WaitForTurn();
    const auto bottomMarked = [this] {
        const std::string bottom = BottomSeen();
        return bottom.find("8*") != std::string::npos && bottom.find("Ks") != std::string::npos;
    };
    EXPECT_TRUE(bottomMarked()) << BottomSeen();

    Relaunch();
    EXPECT_TRUE(bottomMarked()) << "rebuilt: " << BottomSeen();
    EXPECT_THAT(TablePlayer::PlaySeen(kLandlordSeat), testing::Not(testing::HasSubstr("*"))) << "nothing wild";

    // The hint plays the eight as itself, which the rules read higher: as the king.
    player.WaitForTurn();
    Tap("GetTipBtn1");
    EXPECT_EQ(CardText(Sorted(TablePlayer::CardsAt(kOwnSeat).m_selectedCards)), CardText(Sorted(player.Held("89TJQ"))));
    // The landlord thinks for long enough to leave the play on the table across a relaunch.
    standin::Pace& pace = Server().GetLobby().pace;
    const std::chrono::milliseconds usual = pace.robotPlay;
    pace.robotPlay = 40s;
    Tap("OutCardBtn1");
    Wait(1s);
    EXPECT_EQ(TablePlayer::PlaySeen(kOwnSeat), "Ks* Q J T 9");

    Relaunch();
    pace.robotPlay = usual;
    EXPECT_EQ(TablePlayer::PlaySeen(kOwnSeat), "Ks* Q J T 9") << "rebuilt";

    // Another seat's soft bomb: three kings and the eight as the fourth.
    WaitUntil([] { return !TablePlayer::PlayOnScreen(kLandlordSeat).empty(); }, "the landlord's answer", 60s);
    Wait(1s);
    EXPECT_EQ(TablePlayer::PlaySeen(kLandlordSeat), "Ks* K K K");
    player.WaitForTurn();

    Relaunch();
    EXPECT_EQ(TablePlayer::PlaySeen(kLandlordSeat), "Ks* K K K") << "rebuilt";
    EXPECT_TRUE(CLandlordMain::instance()->GetRoom()->m_laiziUsed) << "a soft bomb, as the server read it";
    EXPECT_TRUE(bottomMarked()) << BottomSeen();
}

// The server's play for a player on auto-play comes back as the cards that left the hand, with their substitutes
// beside them: it was drawn as those cards, "A K★" for a pair of aces, which reads as no pair.
TEST_F(WildCards, APlayTheServerMakesForThePlayerIsDrawnAsWhatItsWildCardsStandFor) {
    TablePlayer player(*this);
    player.BecomeLandlord({
        .hands = {Cards("33445566778899TTJ")},
        .bottom = Cards("JAK"),
        .wildFace = kKingFace,
        .robotPlays = {{}, {}},
    });
    player.Play("33445566778899TTJJ");
    player.WaitForTurn();
    Tap("MenuBtn");
    Tap("TuoGuanBtn");
    // The two cards left are a pair by the king, and the server plays them.
    WaitUntil([] { return TablePlayer::PlaySeen(kOwnSeat).size() == 5; }, "the server's play for the player", 30s);
    EXPECT_EQ(TablePlayer::PlaySeen(kOwnSeat), "As* A");
}

}  // namespace
}  // namespace support
