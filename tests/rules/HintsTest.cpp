/*
 * Checks the hints and the can-this-hand-answer test of `CRoom`, first on written cases, then
 * against the `LegalPlays` table, then on random bytes. A room gets the turn cards through
 * `AddRoomOutCard`, after which repeated `TipOutCard` calls walk through its hints. That walk is
 * state inside the room, so a new question starts with a new room. A press has three outcomes:
 * cards to raise, an empty list that lowers them, or no value at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "rules/LegalPlays.h"
#include "rules/Room.h"

namespace {

using testing::ElementsAre;

/// What successive presses offer: "" lowers the cards, "pass" offers nothing.
std::vector<std::string> Presses(CRoom& room, std::string_view hand, int count) {
    std::vector<std::string> hints;
    while (count-- > 0) {
        // The hand is the same at each press; only the state inside the room moves the answer on.
        const auto hint = room.TipOutCard(SortedCards(hand));
        hints.push_back(hint ? CardText(*hint) : "pass");
    }
    return hints;
}

CRoom RoomWith(std::string_view turn) {
    CRoom room;
    room.AddRoomOutCard(Cards(turn));
    return room;
}

// Wings come from lone cards first. On 333+4, the hand 555 66 7 9 gives 5557 because the 7 stands
// alone, while 555 66 99 has no lone card and has to break its lowest pair, giving 5556.
TEST(Hints, FirstAnswer) {
    const struct {
        const char* hand;
        const char* old;
        const char* hint;
    } kCases[] = {
        {"KQJTT97555433", "", "33"},
        {"KQJTT97555433", "6", "7"},
        {"KQJTT97555433", "T", "J"},
        {"KQJTT97555433", "44", "TT"},
        {"KQJTT97555433", "333", "555"},
        {"KQJTT97555433", "34567", "KQJT9"},
        {"5577", "3", "5"},
        {"wW", "", "w"},
        {"5555 8", "", "5555"},
        {"555 66 7 9", "333+4", "5557"},
        {"555 66 99", "333+4", "5556"},
        {"555 666 99", "333+44", "55599"},
        {"666777 88 9 JJ", "333444+5T", "77766698"},
        {"5555 8 J", "66", "5555"},
        {"wW 3", "5555", "Ww"},
        {"5555 6 7", "9999+34", "5555"},
        {"2222", "wW", "pass"},
        // Without wings there is no three to offer.
        {"555", "333+4", "pass"},
        {"5555", "333+4", "5555"},
        {"555 wW", "333+44", "Ww"},
        // The wings need not have the old play's shape.
        {"666777 8 9", "333444+55", "77766689"},
        {"666777 88", "333444+56", "77766688"},
        {"5555 66", "3333+78", "555566"},
    };
    for (const auto& expected : kCases) {
        CRoom room = RoomWith(expected.old);
        EXPECT_THAT(Presses(room, expected.hand, 1), ElementsAre(expected.hint))
            << expected.hand << " on " << expected.old;
    }
}

TEST(Hints, Cycle) {
    CRoom room = RoomWith("55");
    // The eights are taken out of a three and the nines out of a four before the bombs follow. The
    // rocket ends the walk and is then repeated, whereas the shorter hand below ends in an empty
    // list and starts over.
    EXPECT_THAT(Presses(room, "66 888 9999 wW", 6), ElementsAre("66", "88", "99", "9999", "Ww", "Ww"));
    room = RoomWith("55");
    EXPECT_THAT(Presses(room, "66 88", 4), ElementsAre("66", "88", "", "66"));
    room = RoomWith("");
    // With nothing to beat, the first hint sets the kind: 44 is followed by 99, and the lone 7
    // between them is skipped.
    EXPECT_THAT(Presses(room, "44 7 99", 4), ElementsAre("44", "99", "", "44"));
    // The turn cards are stored in ascending order here.
    room = RoomWith("QQ");
    EXPECT_THAT(Presses(room, "66 J", 2), ElementsAre("pass", "pass"));
}

TEST(Hints, WildMode) {
    const auto wildRoom = [](std::string_view turn, bool used) {
        CRoom room = RoomWith(turn);
        room.m_laiziMode = true;
        room.m_laiziFace = 11;
        room.m_laiziUsed = used;
        return room;
    };
    CRoom room = wildRoom("QQ", false);
    // The jack has the wild face 11. Holding it is enough for `IsCanOutCard` to say yes, so a
    // press lowers the cards instead of passing, although no pair above the queens is offered.
    // With a ten in its place the answer is no.
    EXPECT_THAT(Presses(room, "66 J", 2), ElementsAre("", ""));
    EXPECT_TRUE(room.IsCanOutCard(SortedCards("66 J"), room.m_turnCards));
    EXPECT_FALSE(room.IsCanOutCard(SortedCards("66 T"), room.m_turnCards));

    // Any real bomb beats a soft one, but each further hint has to beat the real bomb before it.
    room = wildRoom("5555", true);
    // `m_laiziUsed` marks the 5555 on the table as made with a wild card, which is why the lower
    // 3333 may answer it.
    EXPECT_TRUE(room.IsCanOutCard(SortedCards("3333"), room.m_turnCards));
    EXPECT_THAT(Presses(room, "3333 4444", 4), ElementsAre("3333", "4444", "", "3333"));

    room = wildRoom("wW", true);
    // The same flag changes nothing for a rocket: four twos and a wild jack still cannot answer
    // it.
    EXPECT_FALSE(room.IsCanOutCard(SortedCards("2222 J"), room.m_turnCards));
    EXPECT_THAT(Presses(room, "2222 J", 1), ElementsAre("pass"));
}

// Compares rank by rank, so a hand with 5555 holds the play 555. Both arrays have 15 entries, so
// the lengths cannot differ.
bool Holds(const RankCounts& hand, const RankCounts& play) {
    return std::ranges::equal(hand, play, std::greater_equal{});
}

TEST(Hints, AgreeWithBruteForce) {
    std::map<RankCounts, const LegalPlay*> legal;
    std::map<std::pair<CardType, int>, std::vector<const LegalPlay*>> byKind;
    for (const LegalPlay& play : LegalPlays::All()) {
        // These pointers stay valid because `All` returns a reference to one static vector.
        legal[play.counts] = &play;
        byKind[{play.type, play.size}].push_back(&play);
    }

    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        // Dealing from a few neighbouring ranks makes planes and fours common.
        CardList hand = SortedCards("wW 2222 AAAA KKKK QQQQ JJJJ TTTT 9999 8888 7777 6666 5555 4444 3333");
        // Even rounds drop the jokers as well, odd rounds keep them; both then drop the highest 0
        // to 7 ranks. An even round that drops seven is left with 24 cards, 3 to 8.
        hand.erase(hand.begin() + 2 * (round % 2), hand.begin() + 2 + 4 * std::ptrdiff_t(random() % 8));
        std::ranges::shuffle(hand, random);
        CGameLogic::SortCardVList(hand, 1 + random() % kMaxHandCards);

        const RankCounts held = CountsOf(hand);
        std::vector<LegalPlay> playable;
        std::ranges::copy_if(LegalPlays::All(), std::back_inserter(playable),
                             [&](const LegalPlay& play) { return Holds(held, play.counts); });

        for (const auto& [kind, plays] : byKind) {
            // Within a kind the table runs from low tops to high, so this picks from the lower
            // half, where answers are likelier. Of 13 threes it takes one of the first seven; a
            // kind with one play gives index 0.
            const LegalPlay& old = *plays[random() % (plays.size() / 2 + 1)];
            CRoom room;
            room.AddRoomOutCard(CardsOf(old.counts));
            SCOPED_TRACE(CardText(hand) + " on " + CardText(room.m_turnCards));
            const bool answerable = std::ranges::any_of(playable, [&](const auto& play) { return play.Beats(old); });
            ASSERT_EQ(room.IsCanOutCard(hand, room.m_turnCards), answerable);

            for (int press = 0; press < 4; ++press) {
                const auto hint = room.TipOutCard(hand);
                ASSERT_EQ(hint.has_value(), answerable);
                // An empty list is a normal end of the cycle only after the first press. On the
                // first it goes on to the checks below, where no cards match no legal play.
                if (!hint || (press > 0 && hint->empty())) break;
                CardList rest = hand;
                ASSERT_TRUE(CGameLogic::RemoveCard(*hint, rest)) << CardText(*hint);
                const auto found = legal.find(CountsOf(*hint));
                ASSERT_TRUE(found != legal.end() && found->second->Beats(old)) << CardText(*hint);
            }
        }
    }
}

TEST(Hints, AnyBytesInAnyNumberAreSafe) {
    std::mt19937 random(4);
    const auto junk = [&random] {
        CardList cards(random() % 4 == 0 ? random() % 300 : random() % 26);
        // A spread of 1 makes every byte 0xFF and a spread of 256 allows any byte, so narrow
        // spreads give long runs of equal cards.
        const unsigned spread = 1 + random() % 256;
        for (Card& card : cards) card = static_cast<Card>(0xFF - random() % spread);
        return cards;
    };
    for (int round = 0; round < 3000; ++round) {
        CardList hand = junk();
        CardList turn = junk();
        CRoom room;
        room.AddRoomOutCard(turn);
        room.IsCanOutCard(hand, turn);
        room.TipOutCard(hand);
        CGameLogic::AnalysebCardData(turn);
        CGameLogic::LargeToSmallCardSort(hand);
        WildReading reading;
        if (round % 100 == 0) CGameLogic::LaiziCompareCard(hand, turn, 15, true, reading);
        if (turn.size() > kMaxHandCards) {
            ASSERT_EQ(CGameLogic::GetCardType(turn), CardType::kInvalid);
            ASSERT_EQ(CGameLogic::GetMtiMagicCardType(turn, 15, reading), CardType::kInvalid);
        }
    }
    // Seven threes in a row are 21 cards; the longest plane in the table has six, or 18 cards.
    CardList sevenThrees = Cards("333444555666777888999");
    EXPECT_EQ(CGameLogic::GetCardType(sevenThrees), CardType::kInvalid);
}

}  // namespace
