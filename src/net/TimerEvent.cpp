/*
 * Ties a timer object to at most one wheel entry and passes each firing to the target. The entry's
 * argument points back at the timer, which is how on_timer_fired finds it, so the destructor must
 * stop the timer before that pointer goes stale.
 */
#include "net/TimerEvent.h"

#include <utility>

#include "base/Clock.h"
#include "net/TimerWheel.h"

namespace net {

std::uint32_t TickCount() {
    return static_cast<std::uint32_t>(base::WallMilliseconds());
}

int on_timer_fired(void* timer) {
    auto* event = static_cast<CDWTimerEvent*>(timer);
    return event ? event->OnTimeOutFired(dwGetTimerID(event->GetDwtimeEvent())) : CTimerOutCallBack::kStopTimer;
}

CDWTimerEvent::CDWTimerEvent(unsigned id) : m_startTime(TickCount()), m_id(id) {}

CDWTimerEvent::CDWTimerEvent(const CDWTimerEvent& other)
    : m_period(other.m_period), m_startTime(other.m_startTime), m_id(other.m_id), m_target(other.m_target) {}

CDWTimerEvent::~CDWTimerEvent() {
    Stop();
}

void CDWTimerEvent::Start(int milliseconds) {
    Stop();
    if (milliseconds <= 0) return;
    m_period = milliseconds;
    m_entry = dwCreateTimeEvent(static_cast<int>(m_id), milliseconds, on_timer_fired, this);
    m_startTime = TickCount();
}

void CDWTimerEvent::Stop() {
    // The member is null before the entry is deleted, so a repeated stop passes null, which the
    // wheel ignores.
    dwDeleteTimeEvent(std::exchange(m_entry, nullptr));
}

void CDWTimerEvent::SetId(unsigned id) {
    m_id = id;
    dwSetTimerID(m_entry, static_cast<int>(id));
}

void CDWTimerEvent::SetCallback(CTimerOutCallBack* target, unsigned id) {
    m_target = target;
    if (id != 0) SetId(id);
}

int CDWTimerEvent::GetLeftTime() const {
    // Unsigned subtraction survives the 32-bit wrap: a start at 4294967290 and a count of 10 now
    // give 16 elapsed, which leaves 84 of a period of 100.
    const std::uint32_t elapsed = TickCount() - m_startTime;
    return IsStart() && std::cmp_less(elapsed, m_period) ? m_period - static_cast<int>(elapsed) : 0;
}

int CDWTimerEvent::OnTimeOutFired(unsigned id) {
    // The running entry is the wheel's, so the target is free to stop, restart or destroy this timer.
    WheelEntry* const running = m_entry;
    Clear();
    const int result = m_target ? m_target->TimerOutCallBack(id) : CTimerOutCallBack::kStopTimer;
    if (result < 0) return result;

    // If the target armed the timer and still asked for another run, its new entry is dropped here
    // in favour of the running one.
    Stop();
    m_entry = running;
    m_startTime = TickCount();
    return result;
}

}  // namespace net
