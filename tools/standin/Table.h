// One table: a player and two robots, or three robots who are being watched. It keeps the time, moves for robots and
// absent players, and tells everybody what happens. The server owns the tables.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "standin/HandScript.h"
#include "standin/Lobby.h"
#include "standin/Switchboard.h"

namespace standin {

class Table;

/// What the tables share.
struct House {
    Switchboard& switchboard;
    const Lobby& lobby;
    std::mt19937& random;
    std::deque<HandScript>& scripts;
    bool wild = false;
    /// Called once the result is out, with the multiplier that the player won or, negative, lost.
    std::function<void(const Table&, int)> onPlayerResult;
};

struct Seat {
    Profile* profile = nullptr;  ///< Null while empty.
    bool ready = false;
    bool autoPlay = false;
    int timeOuts = 0;  ///< Turns in a row that the clock played for the player.
    int winnings = 0;  ///< What the last hand did to the balance, the table fee included.
};

class Table {
public:
    /// A table for a player, who outlives it. Robots join one by one.
    Table(const House& house, int number, const mjquickMoneyConfig_t& level, Profile& player);
    /// A table at which a master plays two robots.
    struct Master {
        Profile profile;
    };
    Table(const House& house, int number, const mjquickMoneyConfig_t& level, Master master);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    int Number() const { return m_number; }
    const mjquickMoneyConfig_t& Level() const { return m_level; }
    /// What each seat pays for a hand: the level's percent of its base chip.
    int FeeInCoins() const;
    const Seat& GetSeat(int seat) const { return m_seats[seat]; }
    /// The server seat of the player, or of the master.
    int FirstSeat() const { return m_firstSeat; }
    /// 0 at a master's table.
    int PlayerId() const { return m_hasPlayer ? UserAt(m_firstSeat) : 0; }
    /// The hand being played; null between hands.
    const Hand* CurrentHand() const { return m_hand ? &*m_hand : nullptr; }
    /// The player has been asked to bid or play, and has not yet.
    bool AwaitsPlayer() const { return m_turnOpen && IsPlayer(m_hand->Turn()); }
    int HandsPlayed() const { return m_handsPlayed; }
    bool IsWatchedBy(int userId) const { return m_viewers.contains(userId); }

    // Coming and going.

    /// The player arrives on a connection and is shown the whole table.
    void Enter(ConnectionId connection);
    /// The player, who still has the table on the screen, is told what was missed.
    void Resume(ConnectionId connection);
    void Watch(const Profile& viewer, ConnectionId connection);
    /// The connection, a player's or a viewer's, no longer belongs here.
    void Detach(ConnectionId connection);
    void DismissViewers() const;
    bool IsPlayersConnection(ConnectionId connection) const { return connection == m_playerConnection; }
    /// Who is here on which connection: what coming and going change, and a change that cannot be kept puts back.
    struct Seating;
    Seating GetSeating() const;
    void Restore(Seating seating);
    /// The player's connection and the viewers'.
    std::vector<ConnectionId> Connections() const;
    /// A hand runs, or its result has yet to reach the player.
    bool HoldsPlayer() const { return m_hasPlayer && (m_hand || m_missedResult); }
    /// Nobody is here and nobody is expected back.
    bool IsDeserted() const { return m_playerConnection == kNoConnection && m_viewers.empty() && !HoldsPlayer(); }

    // The player's requests. Those that give false were out of turn or against the rules.

    void Ready();
    bool Bid(BidMode mode, int value);
    bool Lay(const CardList& cards);
    bool Pass();
    void SetAutoPlay(bool on);

    void Tell(const Message& message) const;
    void TellPlayer(const Message& message) const;
    void Tick();

private:
    struct Viewer {
        const Profile* profile;
        ConnectionId connection;
    };
    using Step = void (Table::*)();

    bool IsPlayer(int seat) const { return m_hasPlayer && seat == m_firstSeat; }
    int UserAt(int seat) const { return m_seats[seat].profile ? m_seats[seat].profile->id : 0; }
    void TellViewers(const Message& message) const;
    /// Only one step ever waits; a new one replaces it.
    void Schedule(milliseconds delay, Step step);

    // Table.cpp: between hands.
    void PlanSeating();
    std::optional<int> SeatToFill() const;
    std::optional<int> RobotToReady() const;
    void SeatRobot();
    void ReadyRobot();
    void MarkReady(int seat);
    Profile DrawRobot();
    void ShowHand(ConnectionId connection, bool toPlayer) const;

    // TableHand.cpp: the course of a hand.
    void StartHand();
    void OpenBidding();
    void OpenTurn();
    void MoveForSeat();
    void TimeOut();
    bool MakeScriptedBid();
    bool MakeScriptedPlay();
    bool MakeBid(int value);
    void StartPlaying();
    /// No cards pass.
    bool MakePlay(const CardList& cards);
    void Settle();
    void TransferStakes();
    void RewardNewLevel(int formerLevel);

    // TablePackets.cpp.
    Message Snapshot() const;
    Message SeatTaken(int seat) const;
    static Message ViewerArrived(const Profile& viewer);
    Message ViewerList() const;
    Message Multiplier() const;
    Message BidTurn(int previousUser, int previousBid, int nextUser) const;
    Message PlayMade(const Play& play, bool forPlayer) const;
    Message WildFace() const;
    Message State(bool forPlayer) const;
    void WriteSeatState(Message& message, int seat) const;
    Message Result() const;
    const CardList& CardsSeen(const Play& play, bool byPlayer) const;

    const House& m_house;
    int m_number;
    mjquickMoneyConfig_t m_level;
    bool m_hasPlayer;
    int m_firstSeat;
    std::array<Seat, kSeatCount> m_seats;
    std::array<Profile, kSeatCount> m_robots;
    ConnectionId m_playerConnection = kNoConnection;
    std::map<int, Viewer> m_viewers;  ///< By user id.

    std::optional<Hand> m_hand;
    HandScript m_script;
    bool m_turnOpen = false;
    std::int64_t m_turnEndsMilliseconds = 0;
    int m_redeals = 0;
    int m_handsPlayed = 0;
    std::optional<Message> m_missedResult;

    Step m_step = nullptr;
    std::int64_t m_stepDueMilliseconds = 0;
};

struct Table::Seating {
    ConnectionId playerConnection = kNoConnection;
    std::map<int, Viewer> viewers;
    std::optional<Message> missedResult;
};

}  // namespace standin
