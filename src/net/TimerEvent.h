// A timer on the library's wheel, embedded in the object that wants the call.
#pragma once

#include <cstdint>

namespace net {

struct WheelEntry;

class CTimerOutCallBack {
public:
    static constexpr int kStopTimer = -1;
    static constexpr int kRepeatTimer = 0;

    virtual ~CTimerOutCallBack() = default;

    /// Returns `kStopTimer`, `kRepeatTimer`, or the milliseconds until the next call. A target that has called `Start`
    /// on the same timer returns `kStopTimer`, which leaves the new arming in place.
    virtual int TimerOutCallBack(unsigned id) = 0;
};

class CDWTimerEvent {
public:
    explicit CDWTimerEvent(unsigned id = 0);
    /// The copy is not armed.
    CDWTimerEvent(const CDWTimerEvent& other);
    CDWTimerEvent& operator=(const CDWTimerEvent&) = delete;
    virtual ~CDWTimerEvent();

    /// Arms the timer afresh; a delay of 0 or less only stops it.
    void Start(int milliseconds);
    void Stop();
    void Reset() { Start(m_period); }
    /// Forgets the wheel entry without deleting it.
    void Clear() { m_entry = nullptr; }

    void SetId(unsigned id);
    /// An id of 0 keeps the present one.
    void SetCallback(CTimerOutCallBack* target, unsigned id = 0);

    bool IsStart() const { return m_entry != nullptr; }
    int GetExpire() const { return m_period; }
    int GetLeftTime() const;
    WheelEntry* GetDwtimeEvent() const { return m_entry; }

    virtual int OnTimeOutFired(unsigned id);

private:
    WheelEntry* m_entry = nullptr;
    int m_period = 0;
    std::uint32_t m_startTime;
    unsigned m_id;
    CTimerOutCallBack* m_target = nullptr;
};

/// The time of day in milliseconds, cut to 32 bits.
std::uint32_t TickCount();

/// The wheel's callback for every `CDWTimerEvent`.
int on_timer_fired(void* timer);

}  // namespace net
