// Coming and going, and the time between hands.
#include "standin/Table.h"

#include <algorithm>
#include <utility>

#include "base/Clock.h"

namespace standin {
namespace {

/// A robot sits down with twice the least that the level asks, and up to this many times that least on top.
constexpr int kRobotPurseSpread = 12;

}  // namespace

// Keeps a pointer to the player's profile, so coins won and lost land in the caller's object. The
// other seats start empty, and PlanSeating schedules the first robot.
Table::Table(const House& house, int number, const mjquickMoneyConfig_t& level, Profile& player)
    : m_house(house), m_number(number), m_level(level), m_hasPlayer(true), m_firstSeat(house.lobby.playerSeat) {
    m_seats[m_firstSeat].profile = &player;
    PlanSeating();
}

// A viewer sees the table from seat 0, so that is where the master sits.
Table::Table(const House& house, int number, const mjquickMoneyConfig_t& level, Master master)
    : m_house(house), m_number(number), m_level(level), m_hasPlayer(false), m_firstSeat(0) {
    // The profile moves into m_robots first, so that the seat points at the table's own copy.
    m_robots[m_firstSeat] = std::move(master.profile);
    m_seats[m_firstSeat].profile = &m_robots[m_firstSeat];
    while (SeatToFill()) SeatRobot();
}

// The snapshot replaces whatever the player had on the screen, so a missed result is dropped here,
// whereas Resume delivers it.
void Table::Enter(ConnectionId connection) {
    m_playerConnection = connection;
    m_missedResult.reset();
    TellPlayer(Snapshot());
    if (m_hand) ShowHand(connection, true);
}

void Table::Resume(ConnectionId connection) {
    m_playerConnection = connection;
    ShowHand(connection, true);
    // Emptying m_missedResult as it is sent keeps it from being shown twice and lets HoldsPlayer
    // turn false once no hand runs.
    if (m_missedResult) TellPlayer(*std::exchange(m_missedResult, std::nullopt));
}

void Table::Watch(const Profile& viewer, ConnectionId connection) {
    // Told before the viewer is added, so the newcomer does not get the notice of their own
    // arrival.
    Tell(ViewerArrived(viewer));
    // Only a pointer to the profile is kept, so it must outlive the entry. A viewer who comes
    // again on another connection replaces the former one.
    m_viewers[viewer.id] = {&viewer, connection};
    m_house.switchboard.Send(connection, ViewerList());
    m_house.switchboard.Send(connection, Snapshot());
    if (m_hand) ShowHand(connection, false);
}

void Table::ShowHand(ConnectionId connection, bool toPlayer) const {
    Switchboard& switchboard = m_house.switchboard;
    if (m_hand && m_hand->GetStage() == Hand::Stage::kPlaying && m_hand->WildFace() != 0) {
        switchboard.Send(connection, WildFace());
    }
    // Sent even between hands, when Resume calls this without a hand.
    switchboard.Send(connection, State(toPlayer));
    if (m_hand) switchboard.Send(connection, Multiplier());
}

void Table::Detach(ConnectionId connection) {
    if (connection == m_playerConnection) m_playerConnection = kNoConnection;
    const auto viewer =
        std::ranges::find(m_viewers, connection, [](const auto& entry) { return entry.second.connection; });
    if (viewer == m_viewers.end()) return;
    const int userId = viewer->first;
    // The id is copied before the erase invalidates the iterator, and the erase comes before Tell
    // so that the leaver is not told.
    m_viewers.erase(viewer);
    Tell(Message(Reply::kViewerLeave).Int(userId));
}

// Covers only who is connected and the missed result; seats, hand and pending step are not part of
// it, and Restore leaves them alone.
Table::Seating Table::GetSeating() const {
    return {m_playerConnection, m_viewers, m_missedResult};
}

void Table::Restore(Seating seating) {
    m_playerConnection = seating.playerConnection;
    m_viewers = std::move(seating.viewers);
    m_missedResult = std::move(seating.missedResult);
}

std::vector<ConnectionId> Table::Connections() const {
    std::vector<ConnectionId> connections;
    if (m_playerConnection != kNoConnection) connections.push_back(m_playerConnection);
    for (const auto& [userId, viewer] : m_viewers) connections.push_back(viewer.connection);
    return connections;
}

// Each viewer is told of every viewer's leaving, their own included, so three viewers make nine
// packets. The map itself is left as it was.
void Table::DismissViewers() const {
    for (const auto& [userId, viewer] : m_viewers) TellViewers(Message(Reply::kViewerLeave).Int(userId));
}

void Table::Tell(const Message& message) const {
    TellPlayer(message);
    TellViewers(message);
}

void Table::TellPlayer(const Message& message) const {
    // With no player connected this is kNoConnection, which the switchboard ignores.
    m_house.switchboard.Send(m_playerConnection, message);
}

void Table::TellViewers(const Message& message) const {
    for (const auto& [userId, viewer] : m_viewers) m_house.switchboard.Send(viewer.connection, message);
}

void Table::Schedule(milliseconds delay, Step step) {
    m_step = step;
    m_stepDueMilliseconds = base::TickMilliseconds() + delay.count();
}

void Table::Tick() {
    // The slot is emptied before the step runs, because the step usually schedules its successor
    // there; clearing it afterwards would stop the table.
    if (m_step && base::TickMilliseconds() >= m_stepDueMilliseconds) (this->*std::exchange(m_step, nullptr))();
}

void Table::Ready() {
    if (!m_hand && !m_seats[m_firstSeat].ready) MarkReady(m_firstSeat);
}

void Table::MarkReady(int seat) {
    m_seats[seat].ready = true;
    Tell(Message(Reply::kUserReady).Int(UserAt(seat)));
    PlanSeating();
}

// Schedules one action at a time: fill a seat, then ready a robot, then start the hand. Each step
// ends by calling this again until the hand starts. If only the player is not ready, nothing is
// scheduled and Ready sets it going again.
void Table::PlanSeating() {
    // After a hand the robots keep still until the player has left the result board.
    if (m_hasPlayer && m_handsPlayed > 0 && !m_seats[m_firstSeat].ready) return;
    const milliseconds pause = m_house.lobby.pace.seating;
    if (SeatToFill()) return Schedule(pause, &Table::SeatRobot);
    if (RobotToReady()) return Schedule(pause, &Table::ReadyRobot);
    if (m_seats[m_firstSeat].ready) Schedule(pause, &Table::StartHand);
}

/// An empty seat, or that of a robot who can no longer afford the level.
std::optional<int> Table::SeatToFill() const {
    // The walk leaves out the first seat, so neither player nor master is ever replaced. With
    // minMoney 1000, a robot holding 999 coins gives up its seat and one holding 1000 stays.
    for (int seat = NextSeat(m_firstSeat); seat != m_firstSeat; seat = NextSeat(seat)) {
        const Profile* profile = m_seats[seat].profile;
        if (!profile || profile->coins < m_level.minMoney) return seat;
    }
    return std::nullopt;
}

std::optional<int> Table::RobotToReady() const {
    // Starts at seat 0 because a master counts as a robot here and has to be readied too.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!IsPlayer(seat) && !m_seats[seat].ready) return seat;
    }
    return std::nullopt;
}

void Table::SeatRobot() {
    if (const auto seat = SeatToFill()) {
        if (m_seats[*seat].profile) Tell(Message(Reply::kUserLeave).Int(UserAt(*seat)));
        // Drawn while the old robot still holds the seat, so that DrawRobot does not pick the same
        // person again.
        m_robots[*seat] = DrawRobot();
        // Assigning a whole Seat also resets ready, so the newcomer has to be readied in turn.
        m_seats[*seat] = {&m_robots[*seat]};
        Tell(SeatTaken(*seat));
    }
    PlanSeating();
}

void Table::ReadyRobot() {
    // PlanSeating schedules this only after finding a robot that is not ready, so there is a value
    // to dereference.
    MarkReady(*RobotToReady());
}

Profile Table::DrawRobot() {
    std::vector<Profile> free = m_house.lobby.people;
    std::erase_if(free, [this](const Profile& person) {
        return person.id == UserAt(0) || person.id == UserAt(1) || person.id == UserAt(2);
    });
    // A scenario may have emptied the rankings; the table fills all the same.
    Profile robot = free.empty() ? Profile{.id = std::max({UserAt(0), UserAt(1), UserAt(2)}) + 1, .nickname = "牌友"}
                                 : free[m_house.random() % free.size()];
    // At least 1, since a level that asks for nothing would otherwise make the modulus below zero.
    // For 1000 the purse comes to between 2000 and 13999 coins.
    const int least = std::max(m_level.minMoney, 1);
    robot.coins = 2 * least + static_cast<int>(m_house.random() % static_cast<unsigned>(least * kRobotPurseSpread));
    return robot;
}

}  // namespace standin
