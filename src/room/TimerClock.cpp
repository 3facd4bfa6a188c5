/*
 * Runs a one-second countdown and, when it runs out, tells the room to hide its buttons and the
 * clock. `play` and `playWait` both go through `StartAt`, which places the clock, stores the
 * seconds, schedules the tick and runs the first one at once. A tick shows the stored seconds and
 * then lowers them. Started with 3, the clock shows 3 immediately, then 2 and 1, and reaches the
 * end three seconds after the start.
 */
#include "room/TimerClock.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "room/LandlordGameRoom.h"
#include "room/SeatLayout.h"
#include "room/overlays/LandlordAudioMusic.h"

namespace {

constexpr char kPack[] = "SubPack/Clock";
constexpr char kTickKey[] = "updateTimer";
constexpr char kFirstSeatNode[] = "JiaoFenClock1";

constexpr int kNoSeat = 0;
constexpr int kWarningSeconds = 3;
constexpr int kRestFrame = 1;
constexpr int kFrameCount = 5;
constexpr float kSecondsPerFrame = 0.2F;

std::string FrameName(int number) {
    return "Clock/an_clock" + std::to_string(number) + ".png";
}

}  // namespace

CLandTimerClock* CLandTimerClock::create() {
    return engine::create<CLandTimerClock>();
}

bool CLandTimerClock::init() {
    CLandVantaMain::instance()->LoadPackTexture(kPack);
    m_ClockSprite = AddSpriteGameRoom(kFirstSeatNode, this);
    m_TimeLabel = AddLabelRoom(kNoIndex, "JiaoFenClockFont1", nullptr);
    // A layout that lacks either gives a clock that counts unseen.
    if (!m_ClockSprite) addChild(m_ClockSprite = engine::Sprite::create());
    if (!m_TimeLabel) m_TimeLabel = engine::Label::create();
    m_ClockSprite->addChild(m_TimeLabel);
    // The clock node itself is moved to the seat. If the sprite kept its layout place, that offset
    // would be added a second time.
    m_ClockSprite->setPosition(0, 0);
    m_TimeLabel->setBold();
    return true;
}

void CLandTimerClock::cleanup() {
    CLandVantaMain::instance()->UnLoadPackTexture(kPack);
    Node::cleanup();
}

void CLandTimerClock::play(int seat, int seconds, int kind) {
    // A ring from the previous turn may still be running, so it is stopped before the resting
    // frame is set.
    m_ClockSprite->stopAllActions();
    m_ClockSprite->setSpriteFrame(FrameName(kRestFrame));
    m_TimeLabel->setColor(engine::color::kBlack);
    const std::string place = IsWatchedSeat(seat) ? "JiaoFenClockViewer" : "JiaoFenClock";
    StartAt(RoomLayoutPosition(place + std::to_string(seat)), seat, seconds, kind);
}

void CLandTimerClock::playWait(int seconds, int kind) {
    // Seat 0 never equals the bottom seat, so the warning in `showTime` stays off although the
    // clock stands at that seat's place.
    StartAt(RoomLayoutPosition(kFirstSeatNode), kNoSeat, seconds, kind);
}

void CLandTimerClock::StartAt(engine::Vec2 position, int seat, int seconds, int kind) {
    setPosition(position);
    m_Seat = seat;
    m_Kind = kind;
    // A negative time counts as 0, so the first tick already takes the time-out branch.
    m_LeftSeconds = std::max(seconds, 0);
    startTimer();
    updateTimer();
    setVisible(true);
}

void CLandTimerClock::stop() {
    stopTimer();
    setVisible(false);
}

void CLandTimerClock::startTimer() {
    // Drops the tick of an earlier countdown, so that a restart does not leave two running.
    stopTimer();
    schedule(kTickKey, 1, [this](float) { updateTimer(); });
}

void CLandTimerClock::stopTimer() {
    unschedule(kTickKey);
}

void CLandTimerClock::updateTimer() {
    showTime(m_LeftSeconds);
    addSeconds(-1);
}

void CLandTimerClock::showTime(int seconds) {
    // Without a room nothing is hidden, and the count simply goes on below zero.
    if (seconds < 1) {
        if (!m_Room) return;
        m_Room->HideOutCardButton();
        m_Room->hideJiaoFenBtn();
        m_Room->HideClock();
        return;
    }
    const bool warns = seconds <= kWarningSeconds && m_Seat == kBottomSeat;
    if (warns) Ring();
    m_TimeLabel->setColor(warns ? engine::color::kRed : engine::color::kBlack);
    // Pads to two digits: 5 gives "05" and 12 gives "12".
    m_TimeLabel->setString((seconds < 10 ? "0" : "") + std::to_string(seconds));
}

void CLandTimerClock::Ring() {
    CLandlordAudioMusic::instance()->PlayAlert();
    std::vector<engine::SpriteFrame> frames;
    for (int number = 1; number <= kFrameCount; ++number) {
        // A frame missing from the cache is skipped, which shortens the ring.
        if (auto frame = engine::SpriteFrame::fromCache(FrameName(number))) frames.push_back(*frame);
    }
    m_ClockSprite->stopAllActions();
    // Five frames of 0.2 seconds last one second, the same as a tick, so the rings at 3, 2 and 1
    // follow one another.
    m_ClockSprite->runAction(engine::act::animate(std::move(frames), kSecondsPerFrame, /*restore=*/true));
}
