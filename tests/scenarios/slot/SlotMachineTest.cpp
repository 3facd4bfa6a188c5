// The slot machine over the lobby, with the test as its owner: it takes the bets and hands back the results.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Popups.h"
#include "engine/BitmapLabel.h"
#include "engine/Sprite.h"
#include "engine/audio/Audio.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/PopuLayer.h"
#include "foundation/SVar.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "shop/FuncWebPayPopu.h"
#include "slot/PublicAudioMusic.h"
#include "slot/SlotHelpPopu.h"
#include "slot/SlotPopu.h"
#include "slot/SlotScrollView.h"
#include "support/ScenarioTest.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Waited after a popup opens and after the finger lifts off the help, so that the checks that
// follow meet a screen at rest.
constexpr Seconds kOpening = 0.5s;
/// From a result until the right reel rests.
constexpr Seconds kReelsTurn = 5.5s;
// The margin around a deadline. A test looks one moment before it, waits two moments and looks
// again, which pins the event to a window of 0.2 s.
constexpr Seconds kMoment = 0.1s;

// Multipliers by paytable id, which starts at 1, while the reel values in a result start at 0.
// Three reels at value 2 are therefore id 3, and a bet of 1000 wins 1000 * 50 = 50'000.
std::map<int, int> FullPaytable() {
    std::map<int, int> multipliers{{1, 1000}, {2, 100}, {3, 50}, {4, 20}, {5, 10},
                                   {6, 8},    {7, 8},   {8, 5},  {9, 5},  {10, 5}};
    for (int id = 11; id <= 19; ++id) multipliers[id] = 3;
    for (int id = 20; id <= 22; ++id) multipliers[id] = 2;
    return multipliers;
}

// One reply to a bet, filled by position: three reel values, the prize, the coins after the prize
// and the winning flag. The balance is absolute, not a change: 50'000 - 1000 + 50'000 gives
// 99'000. The defaults describe a loss that leaves 50'000 coins.
struct Result {
    std::optional<double> value1, value2, value3;
    double reward = 0;
    double userMoney = 50'000;
    int isShot = 0;
};

// Walks the tree depth first, the given node included, and appends each visible node of the wanted
// type. The vector is not cleared first, so callers pass an empty one.
template <typename T>
void Collect(engine::Node* node, std::vector<T*>& found) {
    // Returning here drops the whole subtree: a child may be marked visible and still not be seen
    // under a hidden parent.
    if (!node->isVisible()) return;
    if (auto* wanted = dynamic_cast<T*>(node)) found.push_back(wanted);
    for (engine::Node* child : node->getChildren()) Collect(child, found);
}

}  // namespace

// Each test opens the machine with Open, taps its buttons, and plays the owner's part with Answer.
// The two callbacks record what the machine tells its owner, so a test can compare bets and coin
// changes with what the screen shows.
class SlotMachine : public ScenarioTest {
protected:
    void SetUp() override {
        LogIn();
        // Forgets what the login left behind, because the tests judge sounds by whether they were
        // heard at all and how often.
        ForgetHistory();
    }

    /// Opens the machine as an owner does, after the player's coins and the stored bet are set.
    CSlotPopu* Open(long coins, std::optional<int> storedBet = std::nullopt) {
        // A test may open the machine several times. The earlier one goes first, so that lookups
        // by name cannot meet two sets of the same buttons.
        if (m_machine) DismissItCallBack(m_machine);
        m_bets.clear();
        m_changes.clear();
        // Without a stored bet the setting stays as it is, so a bet written by an earlier Open in
        // the same test still counts.
        if (storedBet) TQUserDefault::getInstance()->setIntegerForKey(setting::kSlotBet, *storedBet);
        // The coins live in two places, the player's data and the machine's own copy set below.
        // Both start equal here; a test can later change the machine's copy alone.
        g_MyUserData->SetMoney(coins);
        m_machine = CSlotPopu::create();
        // Both callbacks write into this fixture's vectors through the captured pointer, so the
        // fixture must outlive any call that the machine makes.
        m_machine->setSpinCallback([this](int bet) { m_bets.push_back(bet); });
        m_machine->setSpinMoneyChangeCallback([this](std::int64_t amount) { m_changes.push_back(amount); });
        m_machine->setRewardMap(FullPaytable());
        m_machine->SetTouJiangFormat("jackpot %d at %d");
        m_machine->setUserMoney(coins);
        OpenOnLadder(m_machine, popups::kSlotMachine);
        Wait(kOpening);
        return m_machine;
    }

    // Hands the result to the machine and returns at once; the reels are still turning, so callers
    // wait kReelsTurn before they look at symbols or prizes. A reel value that is not set leaves
    // its key out of the record altogether.
    void Answer(const Result& result) {
        kfSVar record;
        if (result.value1) record["Value1"] = *result.value1;
        if (result.value2) record["Value2"] = *result.value2;
        if (result.value3) record["Value3"] = *result.value3;
        record["RewardMoney"] = result.reward;
        record["UserMoney"] = result.userMoney;
        record["IsShot"] = result.isShot;
        m_machine->playSlotSuccess(record);
    }

    bool Enabled(std::string_view button) { return Get<engine::Button>(button)->isEnabled(); }

    /// What each reel shows on its centre line, left to right, by the stems of the pictures.
    std::vector<std::string> ReelSymbols() {
        std::vector<CSlotScrollView*> reelSets;
        Collect(m_machine, reelSets);
        // This check does not stop the function; with no reels found, at(0) below throws instead
        // of reading past the end.
        EXPECT_EQ(reelSets.size(), 1U);
        CSlotScrollView* reels = reelSets.at(0);
        // Positions are relative to each node's parent, so the reels and the sprites are both
        // brought to world coordinates before their heights are compared.
        const engine::Vec2 middle = reels->getParent()->convertToWorldSpace(reels->getPosition());
        std::vector<std::pair<float, std::string>> shown;
        std::vector<engine::Sprite*> sprites;
        Collect(reels, sprites);
        for (engine::Sprite* sprite : sprites) {
            const engine::Vec2 at = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
            const std::string& frame = sprite->getSpriteFrame().name;
            // Only pictures within one unit of the centre line count. The name loses its
            // 13-character prefix and a 4-character ending: 24 characters for the diamond leave 24
            // - 13 - 4 = 7.
            if (std::abs(at.y - middle.y) < 1 && frame.starts_with("slot_element_")) {
                shown.emplace_back(at.x, frame.substr(13, frame.size() - 13 - 4));
            }
        }
        // Pairs sort by x first, which turns the order of the node tree into left to right.
        std::ranges::sort(shown);
        std::vector<std::string> names;
        for (const auto& [x, name] : shown) names.push_back(name);
        return names;
    }

    /// The rising numbers that are shown.
    std::vector<std::string> RisingNumbers() {
        // Relies on the rising numbers being the only bitmap labels visible in the machine; any
        // other one would appear in the list too.
        std::vector<engine::BitmapLabel*> labels;
        Collect(m_machine, labels);
        std::vector<std::string> texts;
        for (const auto* label : labels) texts.push_back(label->getString());
        return texts;
    }

    long Count(std::string_view sound) {
        // Compares the end of the path, so callers can leave out the folder.
        return std::ranges::count_if(Sounds(), [sound](const std::string& file) { return file.ends_with(sound); });
    }

    // Null until Open is called; Answer and the lookups inside the machine need it set.
    CSlotPopu* m_machine = nullptr;
    std::vector<int> m_bets;
    // Stakes come as negative amounts and prizes as positive ones, in the order reported.
    std::vector<std::int64_t> m_changes;
};

TEST_F(SlotMachine, ASpinGoesToTheOwnerAndItsResultStopsTheReelsAndPaysOut) {
    Open(50'000, 1000);
    // The jackpot is the multiplier of id 1 times the bet: 1000 * 1000.
    EXPECT_EQ(TextOf("SlotTopFontTip"), "jackpot 1000000 at 1000");
    EXPECT_THAT(ReelSymbols(), ElementsAre("red7", "red7", "red7"));

    Tap("SlotSpinBtn");
    EXPECT_THAT(m_bets, ElementsAre(1000));
    // The stake leaves the balance at the tap, before any result is known.
    EXPECT_THAT(m_changes, ElementsAre(-1000));
    EXPECT_EQ(TextOf("SlotTopUserMoneyFont"), "49000");
    EXPECT_EQ(g_MyUserData->GetMoney(), 49'000);
    EXPECT_THAT(RisingNumbers(), ElementsAre("-1K"));
    EXPECT_TRUE(Heard("onclick.mp3") && Heard("SlotStart.mp3"));
    EXPECT_FALSE(Enabled("SlotSpinBtn") || Enabled("SlotAutoBtn"));

    Answer({2, 2, 2, 50'000, 99'000, 1});
    EXPECT_TRUE(Heard("SlotLoop.mp3"));
    // Looks at 5.4 s and, after the next wait, at 5.6 s. The prize must stay off the screen until
    // the right reel rests at 5.5 s.
    Wait(kReelsTurn - kMoment);
    EXPECT_FALSE(Heard("SlotEnd.mp3")) << "the right reel still turns";
    EXPECT_EQ(TextOf("SlotTopUserMoneyFont"), "49000");
    Wait(2 * kMoment);
    EXPECT_THAT(ReelSymbols(), ElementsAre("diamond", "diamond", "diamond"));
    EXPECT_TRUE(Heard("SlotEnd.mp3") && Heard("collect_coin.mp3"));
    EXPECT_EQ(TextOf("SlotTopUserMoneyFont"), "99000");
    EXPECT_THAT(RisingNumbers(), ElementsAre("+50K"));
    // The second entry is the prize itself, not the new balance.
    EXPECT_THAT(m_changes, ElementsAre(-1000, 50'000));
    // The bursts hang directly on the scene, not inside the machine, so they are told apart by
    // their height, 640.
    const auto bursts = std::ranges::count_if(GetGlobalScene()->getChildren(), [](engine::Node* child) {
        return dynamic_cast<engine::ParticleSystem*>(child) && child->getPosition().y == 720 - 80;
    });
    EXPECT_EQ(bursts, 1) << "coins burst from the top of the screen";
    EXPECT_TRUE(Enabled("SlotSpinBtn") && Enabled("SlotAutoBtn"));
}

TEST_F(SlotMachine, TheReelsStopOnTheGivenSymbolsAndAnyOtherNumberStopsOnTheFirst) {
    struct Case {
        Result result;
        std::vector<std::string> symbols;
    };
    // Values 0 to 9 name the ten symbols. A fraction is cut off, so 3.9 shows symbol 3. A missing,
    // negative or too large value shows symbol 0; 1e300 fits no integer type, so its range has to
    // be judged before any conversion.
    const Case cases[] = {
        {{0, 4, 9}, {"red7", "cherry", "bar"}},
        {{9, 9, 9}, {"bar", "bar", "bar"}},  // From the end of the strip to its end again.
        {{3.9, 7, 8}, {"bin", "watermelon", "lemon"}},
        {{1, std::nullopt, 5}, {"bule7", "red7", "ling"}},
        {{-1, 10, 1e300}, {"red7", "red7", "red7"}},
    };
    Open(50'000, 100);
    for (const Case& c : cases) {
        Tap("SlotSpinBtn");
        Answer(c.result);
        Wait(kReelsTurn + kMoment);
        EXPECT_EQ(ReelSymbols(), c.symbols);
        EXPECT_TRUE(Enabled("SlotSpinBtn")) << "the reels came to rest";
    }
    EXPECT_EQ(m_bets.size(), std::size(cases));
    // Every loop that was started must also have ended, one for each spin.
    EXPECT_EQ(Count("SlotLoop.mp3"), Count("SlotEnd.mp3"));
}

TEST_F(SlotMachine, AutoSpinBetsAgainAfterEachResultUntilItIsSwitchedOff) {
    Open(50'000, 1000);
    Tap("SlotAutoBtn");
    EXPECT_THAT(m_bets, ElementsAre(1000));
    EXPECT_FALSE(Heard("SlotStart.mp3")) << "the first bet of a series starts quietly";
    EXPECT_FALSE(Enabled("SlotSpinBtn"));
    EXPECT_TRUE(Enabled("SlotAutoBtn")) << "so that the series can be stopped at once";

    // After a loss the next bet follows in 2 s, after a win in 3 s.
    Answer({0, 4, 9, 0, 49'000, 0});
    // The pause counts from the moment the reels rest: 5.5 s + 2 s, looked at from 7.4 s and again
    // at 7.6 s.
    Wait(kReelsTurn + 2s - kMoment);
    EXPECT_EQ(m_bets.size(), 1U);
    Wait(2 * kMoment);
    EXPECT_EQ(m_bets.size(), 2U);
    EXPECT_TRUE(Heard("SlotStart.mp3"));

    Answer({1, 1, 1, 100'000, 148'000, 1});
    Wait(kReelsTurn + 3s - kMoment);
    EXPECT_EQ(m_bets.size(), 2U);
    Wait(2 * kMoment);
    EXPECT_EQ(m_bets.size(), 3U);

    Answer({5, 6, 7, 0, 147'000, 0});
    Wait(kReelsTurn + 1s);
    // Falls 6.5 s after the result, between the reels' rest at 5.5 s and the next bet due at 7.5
    // s. The wait that follows runs well past that time.
    Tap("SlotAutoBtn");
    Wait(5s);
    EXPECT_EQ(m_bets.size(), 3U) << "switching off drops the waiting bet";
    EXPECT_TRUE(Enabled("SlotSpinBtn"));
    EXPECT_EQ(TextOf("SlotTopUserMoneyFont"), "147000");
}

TEST_F(SlotMachine, SwitchingAutoSpinBackAndForthPlacesNoSecondBetWhileOneIsOut) {
    Open(50'000, 1000);
    Tap("SlotAutoBtn");
    // Switches the series off while its bet is still unanswered. The third tap switches it on
    // again and must join that bet instead of placing another.
    Tap("SlotAutoBtn");
    EXPECT_FALSE(Enabled("SlotSpinBtn")) << "the bet that is out has not come to rest";
    Tap("SlotAutoBtn");
    EXPECT_THAT(m_bets, ElementsAre(1000));

    Answer({0, 4, 9, 0, 49'000, 0});
    Answer({1, 1, 1, 100'000, 148'000, 1});  // Comes too soon, and is ignored.
    Wait(kReelsTurn + kMoment);
    // The symbols of the first result; had the second one been taken, the reels would show symbol
    // 1 three times.
    EXPECT_THAT(ReelSymbols(), ElementsAre("red7", "cherry", "bar"));
    EXPECT_EQ(Count("SlotLoop.mp3"), 1);
    EXPECT_EQ(Count("SlotEnd.mp3"), 1);
    Wait(2s);
    EXPECT_THAT(m_bets, ElementsAre(1000, 1000)) << "the series goes on from the result";
}

TEST_F(SlotMachine, TheBetStartsFromTheStoredOneWhenTheCoinsAllowIt) {
    struct Case {
        long coins;
        std::optional<int> stored;
        int bet;
        bool minus;
        bool add;
    };
    // A stored bet is taken up when the coins are at least twenty times as much: 500 needs 10'000.
    // One coin less falls back to the least bet, 100, and not to the next lower step.
    const Case cases[] = {
        {5'000, std::nullopt, 100, false, true},
        {9'999, 500, 100, false, true},
        {10'000, 500, 500, true, false},
        {1'999, 100, 100, false, true},  // The highest bet is 0, yet the first step up stays open.
        {20'000'000, 1'000'000, 1'000'000, true, false},
        {200'000'000, 2'000'000, 2'000'000, true, false},
        {100, 500, 100, false, false},
        {5'000, 50, 100, false, true},  // Below the least bet.
        {5'000, -300, 100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Open(c.coins, c.stored);
        EXPECT_EQ(TextOf("SlotChipIn"), std::to_string(c.bet));
        EXPECT_EQ(Enabled("SlotMinBtn"), c.minus);
        EXPECT_EQ(Enabled("SlotAddBtn"), c.add);
    }

    Open(1'999, 100);
    Tap("SlotAddBtn");
    EXPECT_EQ(TextOf("SlotChipIn"), "200");
    EXPECT_EQ(TextOf("SlotTopFontTip"), "jackpot 200000 at 200");
    EXPECT_FALSE(Enabled("SlotAddBtn"));
    // Each step is stored at once, without a spin.
    EXPECT_EQ(TQUserDefault::getInstance()->getIntegerForKey(setting::kSlotBet), 200);
    Tap("SlotMinBtn");
    EXPECT_EQ(TQUserDefault::getInstance()->getIntegerForKey(setting::kSlotBet), 100);
    EXPECT_FALSE(Enabled("SlotMinBtn"));
}

TEST_F(SlotMachine, ABetAboveTheCoinsIsNotPlacedAndEndsAutoSpin) {
    Open(10'000, 500);
    // Only the machine's copy of the coins falls, so the chosen bet of 500 now exceeds the 300 it
    // may spend.
    m_machine->setUserMoney(300);  // The coins fell elsewhere.
    Tap("SlotSpinBtn");
    Tap("SlotAutoBtn");
    EXPECT_THAT(m_bets, IsEmpty());
    EXPECT_EQ(TextOf("SlotTopUserMoneyFont"), "300");
    EXPECT_TRUE(Enabled("SlotSpinBtn") && Enabled("SlotAutoBtn") && Enabled("SlotMinBtn"));
    EXPECT_FALSE(Enabled("SlotAddBtn"));

    Open(10'000, 500);
    Tap("SlotAutoBtn");
    // The result leaves 300 coins against a bet of 500, so the bet due 2 s after the reels rest is
    // refused, and that refusal ends the series.
    Answer({0, 4, 9, 0, 300, 0});
    Wait(kReelsTurn + 2s + kMoment);
    EXPECT_THAT(m_bets, ElementsAre(500));
    EXPECT_TRUE(Enabled("SlotSpinBtn") && Enabled("SlotAutoBtn"));
    Wait(3s);
    EXPECT_THAT(m_bets, ElementsAre(500)) << "auto-spin went off";

    // With 100 coins or fewer nothing can be played at all.
    Open(100);
    Tap("SlotSpinBtn");
    EXPECT_THAT(m_bets, IsEmpty());
    EXPECT_FALSE(Enabled("SlotAutoBtn"));
}

TEST_F(SlotMachine, TheHelpShowsThePaytableForTheBet) {
    Open(50'000, 500);
    m_machine->setHelpTitle("How to play");
    m_machine->setHelpContent1("Three in a line win.");
    m_machine->setHelpContent2("Jackpot: %s coins, 100%%");
    Tap("SlotHelp");
    Wait(kOpening);

    std::vector<CSlotHelpPopu*> helps;
    Collect(GetGlobalScene(), helps);
    ASSERT_EQ(helps.size(), 1U);
    EXPECT_GT(helps[0]->getLocalZOrder(), m_machine->getLocalZOrder());
    EXPECT_EQ(TextOf("SlotHelpTitleText"), "How to play");
    // The prize is 500 * 1000 = 500'000, shortened to 500K, and the doubled percent sign becomes a
    // single one.
    EXPECT_EQ(TextOf("SlotHelpTipText2"), "Jackpot: 500K coins, 100%");
    EXPECT_THAT(Texts("SlotItemBig1"), ElementsAre("500 * 1000"));
    EXPECT_THAT(Texts("SlotItemBig2"), ElementsAre("500 * 100"));
    // The paytable has 22 ids; the first two have big items of their own, which leaves 20 small
    // ones.
    EXPECT_EQ(FindAll("SmallItemText").size(), 20U);
    EXPECT_EQ(TextOf("SlotHelpNode/SlotItemSmall3/SmallItemText"), "500 * 2") << "the last row drawn";

    // Only a release on the close button closes it.
    TouchDown(CenterOf("SlotHelpCloseBtn"));
    // Dragging off the button before the release must cancel the press.
    TouchMove({640, 360});
    TouchUp();
    Wait(kOpening);
    EXPECT_TRUE(IsShown("SlotHelpNode"));
    Tap("SlotHelpCloseBtn");
    WaitUntilGone("SlotHelpNode");
    EXPECT_TRUE(IsShown("SlotSpinBtn"));
}

TEST_F(SlotMachine, PrizesBeyondThirtyTwoBitsAndStrangeFormatsAreShownSafely) {
    Open(200'000'000, 1'000'000);
    // The prize becomes 1'000'000 * 1'000'000 = 10^12, far above the 32-bit limit of about 4.29 *
    // 10^9.
    m_machine->setRewardMap({{1, 1'000'000}});
    m_machine->SetTouJiangFormat("%s %n %d of %d %d %% %");
    // The first %d takes the prize and the second the bet. A third one, other conversions and a
    // lone percent sign at the end stay as plain text, and the doubled sign becomes one.
    EXPECT_EQ(TextOf("SlotTopFontTip"), "%s %n 1000000000000 of 1000000 %d % %");
    m_machine->SetTouJiangFormat(std::string(1500, 'x') + "%d");
    // The text is cut at 1023 characters, so the number after the 1500 letters is lost as well.
    EXPECT_EQ(TextOf("SlotTopFontTip"), std::string(1023, 'x'));

    m_machine->setHelpContent2("%d %s %s");
    Tap("SlotHelp");
    Wait(kOpening);
    // Only the first %s takes the prize, here 10^12 written as 1000B; whatever else looks like a
    // conversion is left as text.
    EXPECT_EQ(TextOf("SlotHelpTipText2"), "%d 1000B %s");
    EXPECT_THAT(Texts("SlotItemBig1"), ElementsAre("1000000 * 1000000"));
    EXPECT_THAT(Texts("SlotItemBig2"), ElementsAre("100 * 100")) << "an id that the map lacks keeps its text";
}

TEST_F(SlotMachine, TheMiniGameSoundsPlayByNumberAndTheLoopStopsByItsId) {
    CPublicAudioMusic& sounds = *CPublicAudioMusic::instance();
    // Numbers just outside the known sounds give the id 0 and play nothing.
    EXPECT_EQ(sounds.PlayEffect(static_cast<SlotSound>(0)), 0);
    EXPECT_EQ(sounds.PlayEffect(static_cast<SlotSound>(9)), 0);
    EXPECT_THAT(Sounds(), IsEmpty());

    // The returned id is what stops this one sound later, so a caller has to keep it while the
    // loop plays.
    const int loop = sounds.PlayEffect(SlotSound::kLoop);
    EXPECT_TRUE(engine::Audio::getInstance()->isEffectPlaying(loop));
    sounds.StopOneEffect(loop);
    EXPECT_FALSE(engine::Audio::getInstance()->isEffectPlaying(loop));

    // The web-pay popup closes with the mini-game's click.
    CFuncWebPayPopu* pay = CFuncWebPayPopu::create();
    OpenOnLadder(pay, popups::kWebPay);
    Wait(kOpening);
    Tap("CloseBtn");
    EXPECT_TRUE(Heard("Sound/effect/onclick.mp3"));
}
