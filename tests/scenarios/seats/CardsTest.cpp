// The cards and the hand on their own, laid over the lobby.

#include "foundation/PopuLayer.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "rules/CardText.h"
#include "support/ScenarioTest.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr engine::Color3 kGrey{180, 180, 180};

// Logging in comes first, in the constructor, so that a derived fixture's constructor already
// finds a scene to add its nodes to. The two packs hold the card pictures, which the tests draw
// without entering a room.
class CardsOnScreen : public ScenarioTest {
protected:
    CardsOnScreen() {
        LogIn();
        for (const char* pack : {"Card/CardView_Sml", "Card/SmallCardView_Sml"}) {
            Controller().LoadPackTexture(pack, "", false);
        }
    }

    // Pictures sit one level down, under the front face and not under the card itself. The pointer
    // is good until the face is rebuilt, so ask again after a change of style or value.
    static engine::Sprite* Element(const CardSprite* card, CardSprite::ElementTag tag) {
        return card->getChildByTag(CardSprite::kFrontFace)->getChildByTag<engine::Sprite>(tag);
    }

    /// The frames of the front, in drawing order.
    static std::string Frames(const CardSprite* card) {
        // Children come in drawing order, so the joined names pin the layering as well as the
        // choice of pictures. Each child of the front has to be a sprite, as the cast is not
        // checked.
        std::string names;
        for (const engine::Node* element : card->getChildByTag(CardSprite::kFrontFace)->getChildren()) {
            if (!names.empty()) names += ' ';
            names += dynamic_cast<const engine::Sprite*>(element)->getSpriteFrame().name;
        }
        return names;
    }

    // Matches a part of the file name, so folder and extension do not matter. The count runs from
    // the last ForgetHistory().
    long TimesHeard(std::string_view sound) {
        return std::ranges::count_if(Sounds(), [&](const std::string& file) { return file.find(sound) != file.npos; });
    }
};

TEST_F(CardsOnScreen, AFaceIsMadeOfItsCardsPictures) {
    // The high half of a card's byte is its suit and the low half its rank: 0x2A is suit 2,
    // hearts, and rank 10, hence "red-10" and "hearts". The court cards on the table carry a
    // portrait besides, such as "black-K".
    const std::tuple<CardStyle, Card, std::string> cases[] = {
        {CardStyle::kHand, 0x2A, "poker_bg@2x.png red-10@2x.png hearts-big@2x.png hearts-small@2x.png"},
        {CardStyle::kTable, 0x1D, "poker_bg.png black-13.png black-K.png plum-small.png"},
        {CardStyle::kTable, 0x0B, "poker_bg.png red-11.png red-J.png square-small.png"},
        {CardStyle::kHand, kSmallJoker, "poker_bg@2x.png small-joker@2x.png"},
        {CardStyle::kSmallHand, 0x3C, "Small-poker_bg@2x.png Small-black-12@2x.png Small-spades-big@2x.png"},
        {CardStyle::kSmallTable, kCardBack, "Small-poker_bg_back.png"},
    };
    for (const auto& [style, card, frames] : cases) EXPECT_EQ(Frames(CardSprite::create(style, card)), frames);
}

// A missing frame fails the test as a miss.
TEST_F(CardsOnScreen, EveryByteHasItsPicturesInEveryStyle) {
    for (const CardStyle style : {CardStyle::kHand, CardStyle::kTable, CardStyle::kSmallHand, CardStyle::kSmallTable}) {
        // The counter is an int so that it can pass 0xFF and end the loop; a byte would wrap to 0.
        // Bytes that are no real card are included, so each style must have some picture for them
        // too.
        for (int byte = 0; byte <= 0xFF; ++byte) {
            ASSERT_FALSE(CardSprite::create(style, static_cast<Card>(byte))->GetContainerSize().isEmpty());
        }
    }
}

TEST_F(CardsOnScreen, TheWildLogoAndTheTintReachARebuiltFace) {
    CardSprite* card = CardSprite::create(CardStyle::kHand, 0x07);
    EXPECT_EQ(Element(card, CardSprite::kRankIndex)->getPosition(), engine::Vec2(25 - 67, 90 - 35));
    // On the hand's face the logo takes the place of the big suit: a plain 0x2A has "hearts-big"
    // where this seven has "laiziLogo".
    card->SetIsLaizi(true);
    card->updateLaiziData();
    EXPECT_EQ(Frames(card), "poker_bg@2x.png red-7@2x.png laiziLogo.png square-small@2x.png");

    // The change of style builds the face anew. The wild mark has to carry over by itself, in its
    // small form, with no second call to updateLaiziData().
    card->SetCardType(CardStyle::kTable);
    card->SetSTCardColor(kGrey);
    EXPECT_EQ(Frames(card), "poker_bg.png red-7.png laiziSmallLogo.png square-small.png");
    EXPECT_EQ(Element(card, CardSprite::kSmallSuit)->getPosition(), engine::Vec2(12 - 42, 56 - 43));
    EXPECT_EQ(Element(card, CardSprite::kMainPicture)->getColor(), kGrey);
}

TEST_F(CardsOnScreen, ATwoFacedCardTurnsOverAtHalfTime) {
    CardSprite* card = CardSprite::create(CardStyle::kTable, 0x13, kCardBack);
    GetGlobalScene()->addChild(card);
    // The value changes while the back is up, so the joker, and not the 0x13 it was made with,
    // must be what the turn reveals.
    card->SetCardValue(kBigJoker);
    card->SetDoubleCardHide();
    card->openCard();
    const engine::Node* front = card->getChildByTag(CardSprite::kFrontFace);
    const engine::Node* back = card->getChildByTag(CardSprite::kBackFace);

    // The three looks fall at 0.4, 0.6 and 1.1 seconds: on either side of the swap of faces, and
    // then after the turn has ended.
    Wait(0.4s);
    EXPECT_TRUE(back->isVisible() && !front->isVisible());
    Wait(0.2s);
    EXPECT_TRUE(front->isVisible() && !back->isVisible());
    Wait(0.5s);
    EXPECT_EQ(front->getOrbitAngle(), 360);
    EXPECT_EQ(Frames(card), "poker_bg.png big-joker.png");
}

// Drives the hand by calling its touch handlers directly, with no room open. The scene holds the
// hand, and the reference serves for the length of the test. Cards are named by face, one letter
// each, in the order they lie.
class HandOfCards : public CardsOnScreen {
protected:
    static constexpr engine::Vec2 kCenter{640, 100};
    static constexpr engine::Vec2 kTable{640, 400};
    // A raised card stands 30 above the row, whose middle is at 100. A drag released at kDragLine
    // or lower goes back to the hand; one released higher is an attempt to play.
    static constexpr float kRaisedY = 130;
    static constexpr float kDragLine = 220;

    HandOfCards() : hand(*CCardManager::create()) {
        GetGlobalScene()->addChild(&hand);
        hand.SetCardRefInfo(kCenter, {100, 200});
        hand.SetOutCardPosition(kTable);
    }

    void Deal(std::string_view text) {
        hand.AddBaseCard(SortedCards(text), &hand, false);
        hand.SetIntelligent(false);
    }

    /// A point on the uncovered strip of the first card of that face.
    engine::Vec2 On(char face) const {
        // The text has one letter per card, so a letter's place in it is also the card's index.
        // Each card is covered from the right by the next, which leaves its left edge free: the
        // point lies 5 inside that edge.
        const CardSprite* card = hand.m_handCards.at(Held().find(face));
        return card->getPosition() - engine::Vec2(card->GetContainerSize().width / 2 - 5, 0);
    }

    void TapCards(std::string_view faces) {
        // A slide from a card to itself has no way to go, so it sends a touch down and a touch up
        // with no move between them.
        for (const char face : faces) Slide(face, face);
    }

    void Slide(char from, char to) {
        const engine::Vec2 end = On(to);
        hand.TouchBegan(On(from));
        // Goes from left to right, so `from` must lie left of `to`. Steps of 10 are shorter than
        // the narrowest spacing, 36, so no card on the way is skipped, and each gets several
        // moves.
        for (engine::Vec2 point = On(from); point.x < end.x; point.x += 10) hand.TouchMoved(point);
        hand.TouchEnded(end);
    }

    static std::string Text(const CCardManager::Cards& cards) {
        return CardText(CCardManager::SpriteLinkCardToArrary(cards));
    }

    std::string Held() const { return Text(hand.m_handCards); }

    /// What the player sees raised, which must be what the play button would send.
    std::string Raised() const {
        CardList raised;
        for (const CardSprite* card : hand.m_handCards) {
            // The height must match exactly, so a card still gliding does not count: wait for the
            // movement to end before asking.
            if (card->getPositionY() == kRaisedY) raised.push_back(card->GetCardValue());
        }
        EXPECT_THAT(hand.m_selectedCards, testing::UnorderedElementsAreArray(raised));
        return CardText(raised);
    }

    static void ExpectRow(const CCardManager::Cards& cards, engine::Vec2 center, int spacing) {
        // The row is centred: three cards 46 apart around 640 stand at 594, 640 and 686. The
        // fraction stays in x and is cut for each card, so two cards 63 apart stand at 608 and
        // 671, from 608.5 and 671.5.
        float x = center.x - static_cast<float>(spacing * (std::ssize(cards) - 1)) / 2;
        int lastZOrder = -1;
        for (const CardSprite* card : cards) {
            EXPECT_EQ(card->getPosition(), engine::Vec2(std::trunc(x), center.y));
            // The exchange hands back the previous card's order while storing this one's, so each
            // card must lie strictly above its left neighbour.
            EXPECT_GT(card->getLocalZOrder(), std::exchange(lastZOrder, card->getLocalZOrder()));
            EXPECT_EQ(Element(card, CardSprite::kBackground)->getColor(), engine::color::kWhite);
            x += static_cast<float>(spacing);
        }
    }

    // Looks at the selection, the places and the tint together, since a card can be back in the
    // row and still be selected or grey.
    void ExpectAtRest() const {
        EXPECT_THAT(hand.m_selectedCards, IsEmpty());
        ExpectRow(hand.m_handCards, kCenter, hand.GetBaseCardDtByNums(static_cast<int>(hand.m_handCards.size())));
    }

    CCardManager& hand;
};

TEST_F(HandOfCards, SpacingShrinksAsTheHandGrows) {
    for (const auto& [count, spacing] : {std::pair{0, 63}, {1, 63}, {2, 63}, {6, 56}, {19, 38}, {20, 36}, {30, 36}}) {
        EXPECT_EQ(hand.GetBaseCardDtByNums(count), spacing) << count;
    }
}

TEST_F(HandOfCards, ADealAppearsCardByCardAndThenSortsItself) {
    hand.AddBaseCard(Cards("3K5W53A235"), &hand, true);
    // All ten cards are in the hand from the start, in the order dealt, and turn visible one after
    // another: five of them after 0.55 seconds. The sort waits until the last has appeared.
    Wait(0.55s);
    EXPECT_EQ(std::ranges::count_if(hand.m_handCards, &engine::Node::isVisible), 5);
    EXPECT_EQ(Held(), "3K5W53A235");
    Wait(1.2s);
    EXPECT_EQ(Held(), "W2AK555333");
    ExpectAtRest();

    // An empty deal leaves the hand as it is, as the ten cards in the next check show.
    hand.AddBaseCard({}, &hand, false);
    TapCards("K");
    // The sort switches between two orders: groups first, so that both triples lead, and then by
    // rank again. Either way the raised king must come down.
    hand.AutoCardSort(true);
    EXPECT_EQ(Held(), "555333W2AK");
    hand.AutoCardSort(true);
    Wait(0.5s);
    EXPECT_EQ(Held(), "W2AK555333");
    ExpectAtRest();
}

TEST_F(HandOfCards, TheBottomCardsComeDownIntoTheirPlaces) {
    Deal("K953");
    const CardSprite* king = hand.m_handCards[0];
    TapCards("9");
    // The call takes the whole new hand, not just the three added cards. Cards already held keep
    // their sprites, which is why the king is the same object one place further on, while the new
    // joker starts above the row.
    hand.AddBaseCardNotClean(SortedCards("K953+W74"), &hand);
    EXPECT_EQ(Held(), "WK97543");
    EXPECT_EQ(hand.m_handCards[1], king);
    EXPECT_GT(hand.m_handCards[0]->getPositionY(), kRaisedY);
    Wait(1.1s);
    ExpectAtRest();
}

TEST_F(HandOfCards, TapsAndSlidesToggleEachCardOnce) {
    Deal("2KJ9753");
    TapCards("9");
    EXPECT_EQ(Raised(), "9");
    ForgetHistory();
    // The slide crosses K, J, 9, 7 and 5. Four go up and the raised 9 comes down, with one sound
    // for each of the five, however many moves fell on it.
    Slide('K', '5');
    Step();
    EXPECT_EQ(Raised(), "KJ75");
    EXPECT_EQ(TimesHeard("SpecSelectCard"), 5);

    // While touches are off, a tap changes nothing and the raised cards stay up.
    hand.DisableTouchGray();
    TapCards("K");
    EXPECT_EQ(Raised(), "KJ75");
    hand.EnableTouchWhite();
    TapCards("KJ75");
    ExpectAtRest();
}

TEST_F(HandOfCards, ACardPickedWhileTheHandClosesUpStaysRaised) {
    Deal("2KJ9753");
    hand.OnReleaseCardReset(false);
    // Two frames leave the cards in mid-glide. The end of the glide must not put a card picked
    // meanwhile back at the row's height; the same holds below for cards raised by a hint.
    Step(2);
    TapCards("J");
    Wait(0.5s);
    EXPECT_EQ(Raised(), "J");

    hand.OnReleaseCardReset(false);
    Step(2);
    hand.On_User_NeedPromote(Cards("2"));
    Wait(0.5s);
    EXPECT_EQ(Raised(), "2");
    hand.Card_Reset();
    ExpectAtRest();
}

TEST_F(HandOfCards, DraggedCardsFollowTheFingerAndGlideBackUnlessPlayed) {
    Deal("2KJ9753");
    // This touch starts to the left of the row, so it has no card to take along, even when it
    // moves over the table.
    hand.TouchBegan({50, 100});
    hand.TouchMoved(kTable);
    hand.TouchEnded(kTable);
    ExpectAtRest();

    // With no room open, the play from above the line is refused.
    for (const float releaseY : {kDragLine, kDragLine + 1}) {
        TapCards("K");
        hand.TouchBegan(On('J'));
        hand.TouchMoved({300, 350});
        // The tapped king and the jack under the finger move as a pair, 63 apart and centred on
        // the finger: 300 less and plus 31.5, cut to 268 and 331.
        EXPECT_EQ(hand.m_handCards[1]->getPosition(), engine::Vec2(268, 350));
        EXPECT_EQ(hand.m_handCards[2]->getPosition(), engine::Vec2(331, 350));
        hand.TouchEnded({300, releaseY});
        Wait(0.5s);
        ExpectAtRest();
    }
}

TEST_F(HandOfCards, AutoPlayOrANewDealEndsADrag) {
    Deal("2KJ");
    hand.TouchBegan(On('K'));
    hand.TouchMoved(kTable);
    // No time passes before the check, so the dragged king has to be back in its place at once,
    // without a glide.
    hand.DisableTouchGray();
    hand.EnableTouchWhite();
    ExpectAtRest();

    TapCards("2");
    hand.TouchBegan(On('K'));
    hand.TouchMoved(kTable);
    // The deal replaces the cards under a finger that is still down. Its release must then touch
    // neither the old cards nor the new ones.
    Deal("975");
    Step();
    hand.TouchEnded(kTable);
    ExpectAtRest();
}

TEST_F(HandOfCards, CompletesStraights) {
    // Three neighbours grow upwards to five cards: 5, 6, 7 bring 8 and 9. Two ends fill what lies
    // between, if the run makes five: 3 and 7 do, 3 and 6 do not. In the last case T is then added
    // and 8 taken down, and 8 stays down because the completion does not run again.
    const std::array<std::string_view, 3> cases[] = {
        // The hand, the taps, and what ends up raised.
        {"K9988765", "567", "98765"}, {"K8765", "567", "765"},
        {"K765543", "37", "76543"},   {"K76543", "36", "63"},
        {"2AKQJ", "JQK", "2AKQJ"},    {"T876543", "3T", "T876543"},  // The run stops at the gap.
        {"T9743", "3T", "T3"},        {"Ww2AK", "wW", "Ww"},
        {"J987653", "5679", "8765"},  {"T9876543", "567T8", "T9765"},  // Only once.
    };
    for (const auto& [held, taps, raised] : cases) {
        Deal(held);
        TapCards(taps);
        EXPECT_EQ(Raised(), raised) << held << " after " << taps;
    }

    Deal("K765543");
    TapCards("37");
    EXPECT_THAT(hand.m_selectedCards, testing::Contains(0x05));  // The diamond, not the club.
    hand.Card_Reset();
    // Card_Reset() lowers the cards but does not allow another completion. Tapping 3 and 7 down by
    // hand does, so in "3737" the second pair of taps fills the run.
    TapCards("37");
    EXPECT_EQ(Raised(), "73");
    TapCards("3737");
    EXPECT_EQ(Raised(), "76543");
}

TEST_F(HandOfCards, AnOwnPlayShowsWhatItsWildCardsStandFor) {
    Deal("2K9554");
    ForgetHistory();
    // What the play stands for must be set before the play itself. Two fives and the wild king
    // leave the hand, while the table shows three fives, the king as 0x05.
    hand.SetFinalCards(CardList{0x05, 0x35, 0x15});
    hand.OutBaseCard(Cards("55K"), false);
    Wait(0.5s);
    EXPECT_THAT(CCardManager::SpriteLinkCardToArrary(hand.m_outCards), ElementsAre(0x35, 0x15, 0x05));
    EXPECT_THAT(Frames(hand.m_outCards[0]), testing::StartsWith("poker_bg.png"));
    ExpectRow(hand.m_outCards, kTable, 46);
    EXPECT_EQ(TimesHeard("givecard"), 1);
    EXPECT_EQ(Held(), "294");
    ExpectAtRest();

    // No jack is held, so nothing is laid out. The earlier play goes all the same: the three
    // children left are the cards in the hand.
    hand.OutBaseCard(Cards("J"), false);
    EXPECT_THAT(hand.m_outCards, IsEmpty());
    EXPECT_EQ(hand.getChildren().size(), 3U);
}

TEST_F(HandOfCards, AnotherPlayersPlayIsSortedAndStaysUntilTheNext) {
    hand.PlayerOutCard(&hand, Cards("35A"), true);
    Wait(0.4s);
    // An empty play, a pass, keeps the last cards on the table; the next real one replaces them,
    // leaving no sprites behind.
    hand.PlayerOutCard(&hand, {}, true);
    EXPECT_EQ(Text(hand.m_outCards), "A53");
    ExpectRow(hand.m_outCards, kTable, 46);
    EXPECT_FLOAT_EQ(hand.m_outCards[0]->getScale(), 0.9F);

    hand.PlayerOutCard(&hand, Cards("2"), false);
    EXPECT_THAT(hand.getChildren(), ElementsAreArray(hand.m_outCards));
}

}  // namespace
}  // namespace support
