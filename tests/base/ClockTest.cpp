/*
 * Checks that a manual clock governs wall and tick time while it lives, and that real time returns
 * after it.
 */
#include "base/Clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Clock, AManualClockMovesOnlyWhenSteppedAndGivesTimeBackAfterwards) {
    {
        base::ManualClock clock(1'000);
        const auto ticks = base::TickMilliseconds();

        clock.Advance(119'500ms);
        EXPECT_EQ(base::WallSeconds(), 1'119);
        EXPECT_EQ(base::WallMilliseconds(), 1'119'500);

        // Setting the wall time back must leave the ticks alone: they still show the full 119,500
        // ms.
        clock.SetWallSeconds(5);
        EXPECT_EQ(base::WallSeconds(), 5);
        EXPECT_EQ(base::TickMilliseconds() - ticks, 119'500);
    }
    EXPECT_GT(base::WallSeconds(), base::ManualClock::kDefaultStart);
}
