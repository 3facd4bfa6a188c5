/*
 * Checks how numbers are laid out as rows of glyph pictures, and how an amount won or lost is
 * coloured and animated. The set-up registers frames of known sizes, so each expected place can be
 * worked out from the glyph widths. The tests read the places and frame names back from the child
 * nodes.
 */
#include <climits>

#include "foundation/FoundationTest.h"
#include "widgets/AddMoney.h"
#include "widgets/CoinNode.h"

using namespace engine;
using testing::ElementsAre;

class Numbers : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        for (char digit = '0'; digit <= '9'; ++digit) {
            for (const std::string font : {"CoinNumber/", "RoomNumber/RoomNumber1_"})
                AddFrame(font + digit + ".png", 20, 30);
            for (const std::string font : {"AwardNum/win", "AwardNum/lose"}) AddFrame(font + digit + ".png", 30, 40);
        }
        AddFrame("CoinNumber/d.png", 10, 30);
        AddFrame("AwardNum/winadd.png", 30, 40);
        AddFrame("AwardNum/losemin.png", 30, 40);
    }

    static std::vector<float> Places(const Node* row) {
        std::vector<float> places;
        for (const Node* glyph : row->getChildren()) places.push_back(glyph->getPositionX());
        return places;
    }

    // The first child of the amount is the row that holds the sign and the digits, so a number has
    // to be set before this is called.
    static std::vector<Node*> Glyphs(const CAddMoney* money) { return money->getChildren().front()->getChildren(); }
    static std::string NameOf(const Node* glyph) { return static_cast<const Sprite*>(glyph)->getSpriteFrame().name; }
};

TEST_F(Numbers, GlyphsCloseUpAndCommasMoreSo) {
    auto* number = CCoinNode::create();
    number->setNumber("1,0", -1);
    // Each glyph takes its width less 2, and a comma pulls in 1 more on both sides: 20 - 2 - 1 =
    // 17, then 17 + 10 - 2 - 1 = 24, and 24 + 18 = 42 in all.
    EXPECT_THAT(Places(number), ElementsAre(0, 17, 24));
    EXPECT_EQ(number->GetSize(), Size(42, 30));

    number->setNumber("1a1.1", 0.8F);
    // At 0.8 a digit takes 16 - 2 = 14. The letter is skipped silently, while the point looks for
    // a picture that is not there; neither takes up room.
    EXPECT_THAT(Places(number), ElementsAre(0, 14, 28));
    EXPECT_EQ(number->GetSize(), Size(42, 30));
    EXPECT_THAT(takeMisses(), ElementsAre(Miss{MissKind::kFrame, "CoinNumber/p.png"}));

    number->LoadNumUI_Room();
    number->setNumberRoom("1,0", 1);
    // Room digits close up by 6 and commas by 3 more: 20 - 6 - 3 = 11, then 11 + 10 - 6 - 3 = 12.
    EXPECT_THAT(Places(number), ElementsAre(0, 11, 12));
    EXPECT_EQ(number->GetSize().width, 26);
    EXPECT_EQ(NameOf(number->getChildren()[0]), "RoomNumber/RoomNumber1_1.png");
}

TEST_F(Numbers, PinGlyphsAreCutOutOfAPicture) {
    writePicture("strip.png", Image(100, 20));
    auto* number = CCoinNode::create();
    number->setPinMap({{"1.png", {"strip.png", {10, 0, 12, 16}}}});
    number->setNumberPinMap("121", 1);
    // The 2 has no entry in the map and is left out; each 1 takes 12 - 2 = 10.
    EXPECT_THAT(Places(number), ElementsAre(0, 10));
    EXPECT_EQ(number->GetSize(), Size(20, 16));
}

TEST_F(Numbers, AnAmountTakesItsColouringFromItsSign) {
    auto* money = CAddMoney::create();
    money->setNumber(0);
    EXPECT_EQ(NameOf(Glyphs(money).front()), "AwardNum/winadd.png");
    EXPECT_EQ(money->GetSize(), Size(60, 40));

    // The magnitude of this value does not fit in an int. Its ten digits and the sign make 11
    // glyphs.
    money->setNumber(INT_MIN);
    ASSERT_EQ(Glyphs(money).size(), 11U);
    EXPECT_EQ(NameOf(Glyphs(money).front()), "AwardNum/losemin.png");
    EXPECT_EQ(NameOf(Glyphs(money).back()), "AwardNum/lose8.png");
}

TEST_F(Numbers, AnAmountFadesInRisesAndLeaves) {
    auto* money = add(CAddMoney::create());
    money->setNumber(1234);
    money->setScale(0.8F);
    const Node* last = Glyphs(money).back();
    // The scale shrinks each glyph to 24 x 32 but not the spacing, so the fifth still stands at 4
    // * 30 = 120.
    EXPECT_EQ(last->getBoundingBox(), Rect(120, 0, 24, 32));
    EXPECT_EQ(last->getOpacity(), 0);

    money->PlayAnim();
    step(30);
    EXPECT_EQ(last->getOpacity(), 255);
    EXPECT_NEAR(money->getPositionY(), 50, 2);
    step(31);
    EXPECT_TRUE(scene()->getChildren().empty());
}
