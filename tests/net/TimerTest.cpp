/*
 * Drives timers over the wheel with a stepped clock and checks at which millisecond each fires.
 * Every `Target` owns one timer, notes the time of each call since its own creation, and lets its
 * `action` return what should happen next. Nothing fires until the clock has moved and the timers
 * are processed.
 */
#include "net/NetTest.h"
#include "net/TimerEvent.h"
#include "net/TimerWheel.h"

namespace net {
namespace {

struct Target : CTimerOutCallBack {
    Target() { timer.SetCallback(this, 7); }

    int TimerOutCallBack(unsigned id) override {
        EXPECT_EQ(id, 7u);
        calls.push_back(base::TickMilliseconds() - created);
        return action();
    }

    CDWTimerEvent timer;
    std::int64_t created = base::TickMilliseconds();
    std::vector<std::int64_t> calls;
    std::function<int()> action = [] { return kStopTimer; };
};

using TimerTest = NetTest;

TEST_F(TimerTest, FiresOnItsVeryTickFromEachLevelOfTheWheel) {
    // Around the edges of the levels, at 2^8, 2^14 and 2^20 ticks.
    const std::vector<int> delays = {20,      2550,    2560,       2570,       163'830,
                                     163'840, 170'000, 10'485'750, 10'485'760, 11'000'000};
    // The vector gets its full size at once, because each timer has been given the address of its
    // Target, which must not move afterwards.
    std::vector<Target> targets(delays.size());
    for (std::size_t i = 0; i < delays.size(); ++i) targets[i].timer.Start(delays[i]);

    int elapsed = 0;
    for (const int delay : delays) {
        // Each delay is visited one tick of 10 ms early and then on time. A call notes the time at
        // which it is made, so firing early or late shows as a wrong number.
        for (const int stop : {delay - 10, delay}) {
            m_clock.Advance(std::chrono::milliseconds(stop - std::exchange(elapsed, stop)));
            dwProcessTimerEvents();
        }
    }
    for (std::size_t i = 0; i < delays.size(); ++i) EXPECT_THAT(targets[i].calls, ElementsAre(delays[i]));
}

TEST_F(TimerTest, TheTargetDecidesWhatComesNext) {
    Target target;
    target.action = [&] {
        // Zero repeats the started period, a positive number sets the next wait alone, and -1
        // stops. So 1000 is followed by 2000, then 2300, then 3300. The fourth call starts the
        // timer anew, which outweighs its -1 and gives 3500.
        constexpr int kResults[] = {0, 300, 0, -1, -1};
        if (target.calls.size() == 4) target.timer.Start(200);
        return kResults[target.calls.size() - 1];
    };
    target.timer.Start(1000);
    Advance(300ms);
    EXPECT_EQ(target.timer.GetLeftTime(), 700);
    // A copy of a running timer is not itself running.
    EXPECT_FALSE(CDWTimerEvent(target.timer).IsStart());
    Advance(9s);
    EXPECT_THAT(target.calls, ElementsAre(1000, 2000, 2300, 3300, 3500));
    EXPECT_FALSE(target.timer.IsStart());
}

TEST_F(TimerTest, StoppedTimersStaySilentEvenWhenAlreadyDue) {
    Target first;
    Target sameTick;
    Target zero;
    first.action = [&] {
        // Both are due on the same tick, and `first` was started first, so it can still silence
        // the other.
        sameTick.timer.Stop();
        return -1;
    };
    for (Target* target : {&first, &sameTick, &zero}) target->timer.Start(100);
    // Starting with 0 cancels the running 100 ms and leaves the timer stopped.
    zero.timer.Start(0);
    Advance(1s);
    EXPECT_THAT(first.calls, ElementsAre(100));
    EXPECT_THAT(sameTick.calls, IsEmpty());
    EXPECT_THAT(zero.calls, IsEmpty());
}

}  // namespace
}  // namespace net
