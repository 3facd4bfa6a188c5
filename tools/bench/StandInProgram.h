// `landlord-standin` as the flood benchmarks run it, in a process of its own on a free loopback port, and the
// connections that they make to it. Everything speaks the wire as the client does, through the codec that the client
// and the stand-in share. Nothing here waits without a deadline.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/Packet.h"
#include "net/PacketParser.h"
#include "protocol/Commands.h"
#include "support/TempFolder.h"

namespace bench {

using Clock = std::chrono::steady_clock;

/// How long anything that the program should answer at once may take before the benchmark gives up.
inline constexpr std::chrono::seconds kPatience{60};

[[noreturn]] void Fail(const char* what);

/// Makes one of the flood benchmarks' attacks, by the name of its row, on a program that is already running, so
/// that a person can play beside it; it ends after the time given, or sooner as each attack does. Returns how many
/// requests it made, or nothing when there is no attack of that name.
std::optional<std::uint64_t> Attack(const std::string& name, std::uint16_t port, Clock::duration duration);

/// One connection to the program, read and written by one thread.
class Peer {
public:
    /// Connects within the time given; one that cannot is not open.
    explicit Peer(std::uint16_t port, Clock::duration connecting = kPatience);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    bool IsOpen() const { return m_open; }
    void Send(const std::string& bytes);
    /// The next packet of that command, dropping the others; nothing once the time is up or the peer has gone.
    std::optional<net::kfBnetPacket> WaitFor(protocol::Reply reply, Clock::time_point until);
    /// Reads whatever has come, without waiting, and drops it.
    void Drain();

private:
    std::optional<net::kfBnetPacket> TakeFrom(protocol::Reply reply);
    bool Read(Clock::time_point until);

    int m_fd;
    bool m_open = false;
    net::kfZazuvoCPacketParser m_parser;
    std::vector<net::kfBnetPacket> m_packets;
};

/// An account that a guest login made, as its hall connection learnt it.
struct Guest {
    int id = 0;
    std::string session;
};

/// Logs a guest in on that hall connection, from a device that the program has not seen.
Guest LogInGuest(Peer& hall, const std::string& device);

/// The program on a free port and a store of its own, until the object goes.
class Program {
public:
    /// The program's limit of open files, soft and hard, is the one given; or else it has the limits that the bench
    /// was started with, while the bench raises its own soft limit to its hard one, so as to hold many connections.
    explicit Program(std::optional<rlim_t> openFiles = std::nullopt);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    std::uint16_t Port() const { return m_port; }
    /// The program's resident memory now, in MB.
    double ResidentMB() const;
    /// Starts the count of the program's peak memory afresh; false where the system cannot.
    bool ResetPeak() const;
    /// The most that the program has held since `ResetPeak`, in MB.
    double PeakMB() const;

private:
    TempFolder m_folder;
    std::uint16_t m_port;
    pid_t m_pid = -1;
};

/// A guest seated at a table whose hand has begun, with its hall connection.
struct Player {
    explicit Player(std::uint16_t port);

    Peer hall;
    Peer room;
    int id = 0;
};

}  // namespace bench
