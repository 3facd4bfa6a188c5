#include "bench/StandInProgram.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "standin/Message.h"
#include "support/GuestLogin.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

// Binding to port 0 makes the kernel choose a free port, which getsockname reads back. The probe
// is closed before returning so that the program can bind the port itself.
std::uint16_t FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Fail("no free port");
    }
    close(probe);
    return ntohs(address.sin_port);
}

/// Connects a blocking socket within the time given.
bool Connect(int fd, std::uint16_t port, Clock::duration within) {
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    const int flags = fcntl(fd, F_GETFL);
    // Non-blocking only while connecting, so that poll can limit the wait; the old flags are put
    // back on success and failure alike, as Send relies on a blocking socket.
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd writable{.fd = fd, .events = POLLOUT, .revents = 0};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(within).count();
        int error = 0;
        socklen_t length = sizeof error;
        // A refused connection also wakes poll, so SO_ERROR has to tell whether it succeeded.
        connected = poll(&writable, 1, static_cast<int>(wait)) == 1 &&
                    getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    fcntl(fd, F_SETFL, flags);
    return connected;
}

/// A figure of /proc/PID/status, in MB; 0 when there is none.
double StatusMB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The colon makes the whole name match. For "VmRSS: 2048 kB", strtod skips the blanks,
        // stops at the unit and gives 2048, returned as 2.
        if (line.starts_with(field + ":")) return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024;
    }
    return 0;
}

/// Lets the bench hold as many connections as its hard limit of open files allows, once; gives the soft limit that it
/// was started with, which its programs keep.
rlim_t RaiseOpenFiles() {
    // Being static, this runs once; a later call would otherwise read the raised limit as the
    // starting one.
    static const rlim_t starting = [] {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        const rlim_t soft = limit.rlim_cur;
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        return soft;
    }();
    return starting;
}

}  // namespace

// std::exit does not unwind the stack, so a local Program is not destroyed here; its child is
// ended by the parent-death signal it asked for.
void Fail(const char* what) {
    std::fprintf(stderr, "Stand-in flood benchmark: %s\n", what);
    std::exit(EXIT_FAILURE);
}

// A connection that fails or takes too long leaves m_open false, after which Send does nothing and
// Read returns false.
Peer::Peer(std::uint16_t port, Clock::duration connecting) : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
    m_open = Connect(m_fd, port, connecting);
    // A program that stops reading cannot hold a sender for ever.
    timeval most{.tv_sec = kPatience.count(), .tv_usec = 0};
    setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &most, sizeof most);
}

Peer::~Peer() {
    close(m_fd);
}

void Peer::Send(const std::string& bytes) {
    for (std::size_t sent = 0; m_open && sent < bytes.size();) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the other side into an error instead of a SIGPIPE that would end the bench.
        const ssize_t written = send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) m_open = false;
        sent += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
    }
}

// Looks through the queue before reading more. Packets ahead of the wanted one are dropped, so
// replies must be awaited in the order they arrive: with A, B, C queued, waiting for B leaves only
// C.
std::optional<net::kfBnetPacket> Peer::WaitFor(protocol::Reply reply, Clock::time_point until) {
    while (true) {
        if (auto packet = TakeFrom(reply)) return packet;
        if (!Read(until)) return std::nullopt;
    }
}

void Peer::Drain() {
    while (Read(Clock::now())) m_packets.clear();
    // Clears what was queued before the call when the first Read finds nothing.
    m_packets.clear();
}

std::optional<net::kfBnetPacket> Peer::TakeFrom(protocol::Reply reply) {
    const auto found = std::ranges::find_if(m_packets, [reply](const net::kfBnetPacket& packet) {
        return packet.GetCmdType() == static_cast<std::uint32_t>(reply);
    });
    if (found == m_packets.end()) {
        m_packets.clear();
        return std::nullopt;
    }
    net::kfBnetPacket packet = *found;
    m_packets.erase(m_packets.begin(), found + 1);
    return packet;
}

// True means that bytes came, not that a packet is complete; m_parser lives as long as the
// connection, across reads.
bool Peer::Read(Clock::time_point until) {
    if (!m_open) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    pollfd readable{.fd = m_fd, .events = POLLIN, .revents = 0};
    // A deadline already past is clamped to 0, which takes only what has arrived; a negative
    // timeout would make poll wait without end.
    if (poll(&readable, 1, static_cast<int>(std::max(left.count(), std::int64_t{0}))) <= 0) return false;
    char chunk[65536];
    const ssize_t length = recv(m_fd, chunk, sizeof chunk, 0);
    if (length <= 0) {
        m_open = false;
        return false;
    }
    // One read can hold several packets. The loop has no step of its own: ParseOnePacket moves
    // `position` on.
    for (std::size_t position = 0; position < static_cast<std::size_t>(length);) {
        net::kfBnetPacket packet;
        const auto result = m_parser.ParseOnePacket(chunk, static_cast<std::size_t>(length), &packet, position);
        if (result < 0) Fail("a packet that cannot be read");
        if (result == net::kfZazuvoPacketParser::kPacketComplete) m_packets.push_back(std::move(packet));
    }
    return true;
}

Guest LogInGuest(Peer& hall, const std::string& device) {
    hall.Send(support::GuestLoginFrame(device));
    auto account = hall.WaitFor(protocol::Reply::kAccountData, Clock::now() + kPatience);
    if (!account) Fail("a guest has no account");
    Guest guest;
    // The fields must be read in the order they were sent, so the unused ones are read and thrown
    // away to reach the id and the session.
    account->ReadInt();
    guest.id = account->ReadInt();
    account->ReadInt();
    account->ReadString();
    guest.session = account->ReadString();
    return guest;
}

Program::Program(std::optional<rlim_t> openFiles) : m_port(FreePort()) {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "landlord-standin";
    const std::string port = std::to_string(m_port);
    const std::string folder = m_folder.path();
    const rlim_t starting = RaiseOpenFiles();
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // The bench has raised its own soft limit by now, and a child inherits limits, so the starting
    // value is put back for it. When `openFiles` is given, the hard limit is lowered as well, or
    // the program could raise itself past it.
    limit.rlim_cur = starting;
    // The program raises its soft limit as far as the hard one lets it.
    if (openFiles)
        limit = {.rlim_cur = std::min(*openFiles, limit.rlim_max), .rlim_max = std::min(*openFiles, limit.rlim_max)};
    m_pid = fork();
    if (m_pid == 0) {
        // A benchmark that fails ends its program too.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setrlimit(RLIMIT_NOFILE, &limit);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(path.c_str(), path.c_str(), "--port", port.c_str(), "--data-dir", folder.c_str(), "--seed", "1",
              static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit skips the exit handlers and buffered output copied
        // from the bench.
        _exit(127);
    }
    // Tries again every 20ms until the program accepts. The Peer that gets through closes at once,
    // so the program has already had one short connection.
    for (const auto until = Clock::now() + kPatience; Clock::now() < until; std::this_thread::sleep_for(20ms)) {
        if (Peer(m_port).IsOpen()) return;
    }
    Fail("the program does not listen");
}

Program::~Program() {
    kill(m_pid, SIGTERM);
    // Waits for the child to be gone before m_folder, which holds its data, is destroyed after
    // this body.
    waitpid(m_pid, nullptr, 0);
}

double Program::ResidentMB() const {
    return StatusMB(m_pid, "VmRSS");
}

bool Program::ResetPeak() const {
    // Writing 5 there sets the peak to what the process holds now.
    std::ofstream clear("/proc/" + std::to_string(m_pid) + "/clear_refs");
    // The flush forces the write now, so that good() reports whether the kernel took it.
    clear << "5" << std::flush;
    return clear.good();
}

double Program::PeakMB() const {
    return StatusMB(m_pid, "VmHWM");
}

Player::Player(std::uint16_t port) : hall(port), room(port) {
    // One deadline covers both the room's address and the room's login, and the guest login before
    // them uses up part of it.
    const auto until = Clock::now() + kPatience;
    const Guest guest = LogInGuest(hall, "the player's device");
    id = guest.id;
    hall.Send(standin::Message(protocol::Request::kRoomAddress).Int(1).Frame());
    if (!hall.WaitFor(protocol::Reply::kRoomAddress, until)) Fail("the player has no room");
    // The room login needs the id and session that the hall gave, so the hall's login comes first.
    room.Send(standin::Message(protocol::Request::kRoomLogin).Int(id).Text(guest.session).Frame());
    if (!room.WaitFor(protocol::Reply::kRoomLogin, until)) Fail("the player is not let into the room");
    room.Send(standin::Message(protocol::Request::kEnterTable).Int(0).Frame());
    room.Send(standin::Message(protocol::Request::kReady).Frame());
    room.Drain();
}

}  // namespace bench
