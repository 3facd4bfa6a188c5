// What goes at the table takes its touches with it: the second tap of a double tap, or a tap just after the back key,
// reaches nothing, neither what was going nor the table that it uncovers.
#include <set>
#include <string>

#include "app/Popups.h"
#include "engine/Input.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"
#include "room/LandlordGameRoom.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"
#include "support/TouchWatch.h"

using namespace support;
using testing::IsEmpty;

namespace {

class Going : public ScenarioTest {
protected:
    /// Taps there, and tells what the tap reached.
    static std::set<std::string> TapReaches(engine::Vec2 point) {
        TouchWatch anything;
        anything.WatchEverything();
        engine::input().tap(point);
        return anything.Reached();
    }
};

// The menu folds for a moment, whether a tap beside it or the back key folds it; a tap on its settings button meanwhile
// once opened the settings.
TEST_F(Going, TheMenuTakesNoTapWhileItFolds) {
    SitDown();
    Wait(2s);
    const struct {
        const char* way;
        void (*fold)(Going& game);
    } ways[] = {
        {"a tap beside it",
         [](Going& /*game*/) {
             const engine::Size screen = engine::visibleSize();
             engine::input().tap({screen.width / 2, screen.height / 2});
         }},
        {"the back key", [](Going& game) { game.PressBack(); }},
    };
    for (const auto& way : ways) {
        for (const int framesApart : {1, 3, 6}) {
            SCOPED_TRACE(std::string(way.way) + ", " + std::to_string(framesApart) + " frames");
            Tap("MenuBtn");
            Wait(0.5s);
            const engine::Vec2 settings = CenterOf("OperatorPannel/SettingBtn");
            way.fold(*this);
            Step(framesApart);
            EXPECT_THAT(TapReaches(settings), IsEmpty());
            Wait(1s);
            EXPECT_FALSE(IsShown("OperatorPannel"));
            EXPECT_FALSE(IsShown(popups::kSettings.name));
        }
    }
}

// The result board goes at once, as its buttons end it or the next deal does; the second tap of a double tap on a
// button reaches the table no more than the board.
TEST_F(Going, TheResultBoardTakesTheSecondTapOfADoubleTap) {
    SitDown();
    Wait(2s);
    for (const char* button : {"CloseBtn", "ContinueGameBtn"}) {
        for (const int framesApart : {1, 3, 6}) {
            SCOPED_TRACE(std::string(button) + ", " + std::to_string(framesApart) + " frames");
            const engine::Ref<CPopuLayer> board = popups::kResultBoard.make();
            OpenOnLadderUnder(board, popups::kResultBoard, l_room);
            Wait(1.5s);
            const engine::Vec2 point = CenterOf(std::string("UserResultBoard/") + button);
            engine::input().tap(point);
            Step(framesApart);
            ASSERT_EQ(board->getParent(), nullptr);
            EXPECT_THAT(TapReaches(point), IsEmpty());
            Wait(1s);
        }
    }
}

}  // namespace

namespace {

// The rankings take longer to go than a quick double press lasts: its second press once came just after they had
// gone, and closed the result board that they uncovered, before the player had seen it.
TEST_F(Going, TwoQuickBackPressesOverTheResultBoardCloseOnlyTheBoardOnTop) {
    SitDown();
    Wait(2s);
    Tap("RankingBtn");
    const engine::Ref<engine::Node> rankings = WaitFor(popups::kRankings.name);
    Wait(1s);
    // The hand ends beneath them.
    const engine::Ref<CPopuLayer> board = popups::kResultBoard.make();
    OpenOnLadderUnder(board, popups::kResultBoard, l_room);
    Wait(1.5s);

    PressBack();
    WaitUntil([&] { return rankings->getParent() == nullptr; }, "the rankings to go", 2s);
    PressBack();
    Wait(1s);
    EXPECT_NE(board->getParent(), nullptr);

    // A press well after is the player's next one.
    PressBack();
    Wait(1s);
    EXPECT_EQ(board->getParent(), nullptr);
}

}  // namespace
