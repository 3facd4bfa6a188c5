// What the table does when a pattern is led: the voice that names it, and the flourish, if it has one.
#include "engine/Node.h"
#include "room/LandlordGameRoom.h"
#include "room/overlays/PaiXingAnim.h"
#include "room/overlays/TableShake.h"
#include "rules/CardText.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"

using namespace support;
using namespace std::chrono_literals;
using testing::Contains;
using testing::MatchesRegex;

namespace {

/// The flourishes at the table, by the names of their armatures.
std::vector<std::string> Flourishes() {
    // The names lie two levels below each flourish: the animation holds a manager, and the manager
    // holds the named displays. Children of the room of any other type are passed over.
    std::vector<std::string> names;
    for (const engine::Node* child : l_room->getChildren()) {
        if (dynamic_cast<const CPaiXingAnim*>(child) == nullptr) continue;
        for (const engine::Node* manager : child->getChildren()) {
            for (const engine::Node* display : manager->getChildren()) names.push_back(display->getName());
        }
    }
    return names;
}

}  // namespace

class PatternEffects : public ScenarioTest {
protected:
    void SetUp() override { LogIn(); }

    // Gives the landlord a hand that starts from this pattern and plays it as the lead. The
    // history is cleared after the deal and the calls, so that only the play's own sounds are left
    // to check.
    void Lead(std::string_view pattern) {
        TablePlayer player(*this);
        player.BecomeLandlord({.hands = {Cards(pattern)}});
        ForgetHistory();
        player.Play(pattern);
    }
};

// One row of the table below. The voice is the file name without its folder, the woman's "w" and
// the suffix. A null flourish demands that none appears, whereas a null effect is simply not
// checked.
struct Announcement {
    const char* pattern;
    const char* voice;
    const char* flourish;  // Null for none.
    const char* effect = nullptr;
};

class EachPattern : public PatternEffects, public testing::WithParamInterface<Announcement> {};

TEST_P(EachPattern, IsNamedAndTheNotableOnesFlourish) {
    const Announcement& c = GetParam();
    Lead(c.pattern);
    // Either sex may speak: for the voice "103" both man/103.ogg and woman/w103.ogg match.
    EXPECT_THAT(Sounds(), Contains(MatchesRegex(std::string("(man/|woman/w)") + c.voice + "\\.ogg")));
    if (c.effect) {
        EXPECT_THAT(Sounds(), Contains(c.effect));
    }
    if (c.flourish) {
        EXPECT_THAT(Flourishes(), Contains(c.flourish));
    } else {
        EXPECT_THAT(Flourishes(), testing::IsEmpty());
    }
}

// The cases are named by index because a pattern such as "333444+56" holds a character that a test
// name may not contain.
INSTANTIATE_TEST_SUITE_P(
    Room, EachPattern,
    testing::Values(Announcement{"3", "103", nullptr}, Announcement{"33", "dui103", nullptr},
                    Announcement{"333", "sange", nullptr}, Announcement{"3334", "sandaiyi", nullptr},
                    Announcement{"33344", "sandaiyidui", nullptr}, Announcement{"333345", "sidaier", nullptr},
                    Announcement{"33334455", "sidailiangdui", nullptr},
                    Announcement{"34567", "shunzi", "PaiXing-shunzi", "special/CardType_One_Line.ogg"},
                    Announcement{"334455", "liandui", "PaiXing-liandui", "special/CardType_Double_Line.ogg"},
                    Announcement{"333444", "feiji", "PaiXing-feiji", "special/plane.ogg"},
                    Announcement{"333444+56", "feiji", "PaiXing-feiji", "special/plane.ogg"},
                    Announcement{"3333", "zhadan", "PaiXing-bomb"},
                    Announcement{"wW", "wangzha", "PaiXing-huojian", "special/lord_s_rocket.mp3"}),
    [](const testing::TestParamInfo<Announcement>& info) { return "Pattern" + std::to_string(info.index); });

TEST_F(PatternEffects, ABombBlastsAndShakesTheTableAndShakesThatOverlapLeaveItAsItWas) {
    Lead("3333");
    // The comparison is with the whole list, so the bomb's first flourish must be gone by the time
    // the blast shows.
    WaitUntil([] { return Flourishes() == std::vector<std::string>{"PaiXing-baozha"}; }, "the blast");
    EXPECT_THAT(Sounds(), Contains("special/boom.ogg"));
    // The logo's parent is the node that shakes. It has to be fetched while the logo is still
    // there.
    engine::Node* table = WaitFor("DiLieLogo")->getParent();
    WaitUntilGone("DiLieLogo");
    WaitUntil([] { return Flourishes().empty(); }, "the end of the blast");
    const auto scale = [table] { return engine::Vec2(table->getScaleX(), table->getScaleY()); };
    // Taken only after the blast and the logo are gone; a scale read during the shake would be a
    // false measure of rest.
    const engine::Vec2 rest = scale();

    // The second blast comes while the table is shrunk by the first.
    startShake(table);
    Wait(0.03s);
    startShake(table);
    Wait(0.1s);
    EXPECT_NE(scale(), rest);
    // By now 0.6 seconds have passed since the second shake began, and the scale must equal the
    // one at rest exactly. The logo outlasts the movement and is gone 2.4 seconds after that
    // start.
    Wait(0.5s);
    EXPECT_EQ(scale(), rest);
    EXPECT_TRUE(IsShown("DiLieLogo"));
    Wait(1.8s);
    EXPECT_FALSE(IsShown("DiLieLogo"));
}
