// The table's lettered buttons and tips in the reader's script and face: a traditional reader sees their twins, even
// of words that both scripts write alike, since the traditional face shapes 示, 牌 and 分 its own way.
#include <string>

#include "engine/Sprite.h"
#include "rules/CardText.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"

using namespace support;

namespace {

struct Reader {
    const char* locale;
    const char* ending;  ///< Of the lettered pictures that the reader sees.
};

class Lettering : public ScenarioTest, public testing::WithParamInterface<Reader> {
protected:
    std::string FrameOf(const std::string& path) const { return Get<engine::Sprite>(path)->getSpriteFrame().name; }

    std::string Picture(const std::string& name) const { return "GameRoomPack/" + name + GetParam().ending; }
};

INSTANTIATE_TEST_SUITE_P(Readers, Lettering, testing::Values(Reader{"zh_CN", ".png"}, Reader{"zh_TW", "_f.png"}));

TEST_P(Lettering, TheBidsThePlaysAndTheTipOfAWrongPlayAreInTheReadersFace) {
    LogIn({.locale = GetParam().locale});
    TablePlayer player(*this);
    player.Deal({.hands = {Cards("2AAKQQJT988765543"), Cards("w2KKJJT9776644333"), Cards("W22AQTT9876554")},
                 .bottom = Cards("K94"),
                 .firstBidder = 0});
    WaitFor("JiaoFenFont3");
    EXPECT_EQ(FrameOf("JiaoFenFont0"), Picture("icon_bujiao"));
    EXPECT_EQ(FrameOf("JiaoFenFont1"), Picture("icon_1fen"));
    EXPECT_EQ(FrameOf("JiaoFenFont3"), Picture("icon_3fen"));

    Tap("JiaoFen3");
    player.WaitForTurn();
    EXPECT_EQ(FrameOf("PassBtnFont1"), Picture("icon_buchu_d")) << "the landlord leads and cannot pass";
    EXPECT_EQ(FrameOf("GetTipBtnFont1"), Picture("icon_tishi"));
    EXPECT_EQ(FrameOf("OutCardBtnFont1"), Picture("icon_chupai"));

    player.Play("2A");
    WaitFor("PassTip");
    EXPECT_EQ(FrameOf("PassTip"), Picture("f_ow"));
}

}  // namespace
