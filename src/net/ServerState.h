// The network library's process-wide state: its configuration, and what it holds while it runs. Only the thread that
// pumps the event loop touches it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "net/Log.h"
#include "net/util/List.h"

namespace net {

class kfBnetServer;
struct aeEventLoop;
struct Client;

struct ListenerConfig {
    static constexpr std::size_t kMaxBindAddresses = 16;

    /// 0 for no listener.
    int port = 0;
    int backlog = 0;
    /// None means every address.
    std::vector<std::string> bindAddresses;
};

struct ServerConfig {
    /// The event loop has room for this many descriptors besides the accepted connections.
    static constexpr int kSpareLoopSlots = 128;

    ListenerConfig tcp{.backlog = 511};
    ListenerConfig http{.backlog = 512};
    /// Empty for no local listener.
    std::string unixSocketPath;
    mode_t unixSocketPermissions = 0;

    /// What `maxClients` is until it is set: as many as the open-file limit leaves room for, found at start-up.
    static constexpr int kClientsFromFileLimit = -1;

    /// In seconds; 0 is off. It also bounds how long a connection may take to show what it speaks.
    int maxIdleTime = 0;
    int tcpKeepAlive = 0;
    std::size_t maxQueryBuffer = std::size_t{1} << 30;
    int maxClients = kClientsFromFileLimit;
    /// A client whose output waiting to be sent reaches the hard limit, or stays at or above the soft one for the
    /// given seconds while the peer takes none of it, is closed, so that a peer that never reads cannot grow the
    /// server; a slow reader is served within the hard limit. 0 turns a limit off.
    std::size_t outputHardLimit = std::size_t{32} << 20;
    std::size_t outputSoftLimit = std::size_t{8} << 20;
    int outputSoftSeconds = 10;
    /// In milliseconds; 0 is off. A packet must be whole within `frameTimeMs` of its first byte, and an HTTP request
    /// within `requestTimeMs`; either is dropped once `inputStallMs` pass without a byte of it. So a peer that sends
    /// half of something, or a byte now and then, cannot hold its place and its buffer for long.
    int frameTimeMs = 0;
    int requestTimeMs = 0;
    int inputStallMs = 0;
    /// The most connections that the server has not vouched for (`kfBnetHandler::Trust`); 0 is no bound. A newcomer
    /// beyond it takes the place of the one heard from least recently, so that a crowd of strangers, however large,
    /// never keeps out the next peer.
    int maxUntrustedClients = 0;
    /// Accepts for each readiness of a listening socket. A server that serves a flood of connections lowers it, so
    /// that the flood's accepts come in small turns between the work of the established connections.
    int maxAcceptsPerEvent = 1000;
    /// Runs of the cron per second.
    int cronFrequency = 10;

    /// Used only by a daemon; otherwise the log goes to standard output.
    std::string logFile;
    int verbosity = kLogNotice;
    bool daemonize = false;
};

struct ServerState : ServerConfig {
    /// Exists from `InitServer` to `ExitServer`.
    aeEventLoop* loop = nullptr;
    std::vector<int> tcpSockets;
    std::vector<int> httpSockets;
    int unixSocket = -1;
    /// What the socket functions last reported.
    std::string networkError;

    List<Client> clients;
    List<Client> clientsToClose;
    /// Those not vouched for, the one heard from least recently first.
    List<Client> untrustedClients;
    /// The one whose input is being handled.
    Client* currentClient = nullptr;

    /// The time of day at the cron's last run.
    std::time_t unixTime = 0;
    std::int64_t unixTimeMs = 0;

    std::uint64_t lastClientId = 0;
    std::uint64_t acceptedConnections = 0;
    std::uint64_t rejectedConnections = 0;
    std::uint64_t inputBytes = 0;
};

/// Never destroyed: connections inside static objects close after `main` has returned.
inline ServerState& server = *new ServerState;

/// How the layer of accepted connections reaches the server object.
struct ServerCallbacks {
    /// Any result but 0 closes a binary client.
    using OnData = int (*)(kfBnetServer* owner, Client* client, std::string_view data);
    using OnClient = void (*)(kfBnetServer* owner, Client* client);
    using OnShutDown = void (*)(kfBnetServer* owner);

    kfBnetServer* owner = nullptr;
    OnData onData = nullptr;
    OnClient onConnect = nullptr;
    OnClient onDisconnect = nullptr;
    OnShutDown onShutDown = nullptr;
};

inline constinit ServerCallbacks _rbrigth;

}  // namespace net
