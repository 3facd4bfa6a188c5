// The countdown beside the seat whose turn it is. The game room owns it.
#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CLandlordGameRoom;

/// At zero it hides the room's buttons and itself, and does so again every second until it is stopped or restarted.
class CLandTimerClock : public engine::Node {
public:
    // The kinds of countdown. They all look the same.
    static constexpr int m_DealCard = 1;
    static constexpr int m_OutCard = 2;
    static constexpr int m_Operate = 3;
    static constexpr int m_TimeOut = 4;
    static constexpr int m_TimeOutEnd = 5;
    static constexpr int m_Observer = 6;
    static constexpr int m_SwapCard = 7;

    static CLandTimerClock* create();
    bool init() override;
    void cleanup() override;

    void setRoomRef(CLandlordGameRoom* room) { m_Room = room; }
    CLandlordGameRoom* getRoom() const { return m_Room; }

    /// Counts down at a local seat. At seat 1 the last three seconds ring.
    void play(int seat, int seconds, int kind);
    /// Counts down at seat 1's place, without the warning.
    void playWait(int seconds, int kind);
    /// Ends the countdown and hides the clock.
    void stop();

    void addSeconds(int seconds) { m_LeftSeconds += seconds; }
    void startTimer();
    void stopTimer();

private:
    void StartAt(engine::Vec2 position, int seat, int seconds, int kind);
    void updateTimer();
    void showTime(int seconds);
    void Ring();

    int m_Kind = 0;
    int m_Seat = 0;
    int m_LeftSeconds = 0;  // What the next tick shows.
    CLandlordGameRoom* m_Room = nullptr;
    engine::Sprite* m_ClockSprite = nullptr;
    engine::Label* m_TimeLabel = nullptr;
};
