#include "net/ServerCore.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "base/Clock.h"
#include "net/Process.h"
#include "net/Result.h"
#include "net/Server.h"
#include "net/server/Client.h"
#include "net/server/ClientOutput.h"
#include "net/server/FramedClient.h"
#include "net/util/Sockets.h"

namespace net {
namespace {

constexpr int kMillisPerSecond = 1000;
constexpr int kMinClientsPerCron = 5;
/// A crowd that falls silent together is closed over a few runs, each short, not in one long one.
constexpr int kMostClosedPerCron = 32;
constexpr std::size_t kLargeQueryBuffer = 32768;
constexpr std::size_t kSmallQueryBuffer = 1024;
constexpr int kIdleSecondsBeforeShrinking = 2;

/// `address` may be null, for every address of the family.
bool OpenListener(bool ipv6, const char* address, int port, int backlog, std::vector<int>& sockets) {
    const int fd = (ipv6 ? anetTcp6Server : anetTcpServer)(&server.networkError, port, address, backlog);
    if (fd < 0) return false;
    anetNonBlock(nullptr, fd);
    sockets.push_back(fd);
    return true;
}

int ReportListenFailure(const char* address, int port) {
    bnetLog(kLogWarning, "Creating Server TCP listening socket %s:%d: %s", address, port, server.networkError.c_str());
    return kFailed;
}

int Listen(const ListenerConfig& config, int port, std::vector<int>& sockets, const char* successLine) {
    if (config.bindAddresses.empty()) {
        const bool onIpv6 = OpenListener(true, nullptr, port, config.backlog, sockets);
        const bool onIpv4 = OpenListener(false, nullptr, port, config.backlog, sockets);
        return onIpv6 || onIpv4 ? kOk : ReportListenFailure("*", port);
    }
    for (const std::string& address : config.bindAddresses) {
        const bool ipv6 = address.find(':') != std::string::npos;
        if (!OpenListener(ipv6, address.c_str(), port, config.backlog, sockets)) {
            return ReportListenFailure(address.c_str(), port);
        }
        bnetLog(kLogDebug, "%s", successLine);
    }
    return kOk;
}

bool OpenUnixListener() {
    const char* path = server.unixSocketPath.c_str();
    unlink(path);
    server.unixSocket = anetUnixServer(&server.networkError, path, server.unixSocketPermissions, server.tcp.backlog);
    return server.unixSocket >= 0 && anetNonBlock(&server.networkError, server.unixSocket) == kOk &&
           aeCreateFileEvent(server.loop, server.unixSocket, kReadable, acceptUnixHandlerZazuvo, nullptr) == kOk;
}

bool OpenListeners() {
    if (server.tcp.port != 0 && listenToPort(server.tcp.port, server.tcpSockets) != kOk) return false;
    if (server.http.port != 0 && listenToPortHttp(server.http.port, server.httpSockets) != kOk) return false;
    if (!server.unixSocketPath.empty() && !OpenUnixListener()) return false;

    const auto watch = [](int fd) {
        return aeCreateFileEvent(server.loop, fd, kReadable, acceptTcpHandlerZazuvo, nullptr) == kOk;
    };
    return std::ranges::all_of(server.tcpSockets, watch) && std::ranges::all_of(server.httpSockets, watch);
}

void CloseListener(int fd) {
    if (server.loop) aeDeleteFileEvent(server.loop, fd, kReadable);
    close(fd);
}

}  // namespace

void InitServerConfig() {
    static_cast<ServerConfig&>(server) = {};
    updateCachedTime();
}

void InitServerDataPtr(kfBnetServer* owner) {
    _rbrigth.owner = owner;
}

void InitServerPacketCallBack(ServerCallbacks::OnData callback) {
    _rbrigth.onData = callback;
}

void InitServerOnConnectCallBack(ServerCallbacks::OnClient callback) {
    _rbrigth.onConnect = callback;
}

void InitServerDisConnectCallBack(ServerCallbacks::OnClient callback) {
    _rbrigth.onDisconnect = callback;
}

void InitServerOnShutDownCallBack(ServerCallbacks::OnShutDown callback) {
    _rbrigth.onShutDown = callback;
}

int InitTCPServer() {
    if (server.loop) return kOk;
    if (IsDeamonize()) daemonize();
    return InitServer();
}

int InitServer() {
    bnetLog(kLogDebug, "server start now");
    if (server.maxClients <= 0 && server.maxClients != ServerConfig::kClientsFromFileLimit) {
        bnetLog(kLogWarning, "A limit of %d clients is too low to start.", server.maxClients);
        return kFailed;
    }
    std::srand(static_cast<unsigned>(base::WallSeconds() ^ getpid()));
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    setupSignalHandlers();
    adjustOpenFilesLimit();

    server.loop = aeCreateEventLoop(server.maxClients + ServerConfig::kSpareLoopSlots);
    anetInit();
    if (!server.loop) return kFailed;
    if (OpenListeners()) return kOk;

    closeListeningSockets(true);
    aeDeleteEventLoop(std::exchange(server.loop, nullptr));
    return kFailed;
}

void ExitServer() {
    aeDeleteEventLoop(std::exchange(server.loop, nullptr));
    prepareForShutdown();
}

void prepareForShutdown() {
    closeListeningSockets(true);
    bnetLog(kLogWarning, "The network engine has stopped.");
}

int listenToPort(int port, std::vector<int>& sockets) {
    return Listen(server.tcp, port, sockets, "DEBUG: Listen Success\n");
}

int listenToPortHttp(int port, std::vector<int>& sockets) {
    return Listen(server.http, port, sockets, "DEBUG: Listen Success");
}

void closeListeningSockets(bool unlinkUnixSocket) {
    std::ranges::for_each(std::exchange(server.tcpSockets, {}), CloseListener);
    std::ranges::for_each(std::exchange(server.httpSockets, {}), CloseListener);
    if (server.unixSocket < 0) return;
    CloseListener(std::exchange(server.unixSocket, -1));
    if (unlinkUnixSocket) {
        bnetLog(kLogNotice, "Removing the unix socket file.");
        unlink(server.unixSocketPath.c_str());
    }
}

int ProcessEventsWithoutWaiting(int passes, int kinds) {
    int total = 0;
    for (; passes > 0 && server.loop; --passes) {
        const int handled = aeProcessEvents(server.loop, kinds | kDontWait);
        if (handled == 0) break;
        total += handled;
    }
    return total;
}

int dwtimerCron(aeEventLoop*, std::int64_t, void* owner) {
    ShutDownIfSignalled();
    serverCron();
    static_cast<kfBnetServer*>(owner)->ServerCorn();
    return reGetServerHZ() == 0 ? 0 : kMillisPerSecond / reGetServerHZ();
}

int serverCron() {
    updateCachedTime();
    clientsCron();
    freeClientsInAsyncFreeQueueZazuvo();
    return kOk;
}

void clientsCron() {
    const int count = static_cast<int>(server.clients.length);
    const int turns = std::max(count / std::max(reGetServerHZ(), 1), std::min(count, kMinClientsPerCron));
    int closed = 0;
    for (int turn = 0; turn < turns && server.clients.head;) {
        listRotate(&server.clients);
        Client* client = server.clients.head->value;
        // A client that goes takes no turn, so that a crowd of them does not slow the look at the others.
        if (closed < kMostClosedPerCron && (CloseIfStillUnidentified(client) || CloseIfInputOverdue(client))) {
            ++closed;
            continue;
        }
        ++turn;
        clientsCronResizeQueryBuffer(client);
        // Output that stays above the soft limit closes the client even when no more is added.
        asyncCloseClientOnOutputBufferLimitReached(client);
    }
}

void clientsCronResizeQueryBuffer(Client* client) {
    const std::size_t allocated = client->queryBuffer.AllocationSize();
    const bool oversized = allocated > kLargeQueryBuffer && allocated / (client->queryBufferPeak + 1) > 2;
    const bool idle =
        allocated > kSmallQueryBuffer && server.unixTime - client->lastInteraction > kIdleSecondsBeforeShrinking;
    if ((oversized || idle) && client->queryBuffer.FreeSpace() > kSmallQueryBuffer) {
        client->queryBuffer.ReleaseFreeSpace();
        bnetLog(kLogDebug, "freeSpace");
    }
    client->queryBufferPeak = 0;
}

int reGetServerHZ() {
    return server.cronFrequency;
}

std::int64_t reCreateTimeEvent(std::int64_t milliseconds, TimeHandler handler, void* data, TimeFinaliser finaliser) {
    return server.loop ? aeCreateTimeEvent(server.loop, milliseconds, handler, data, finaliser) : kFailed;
}

void updateCachedTime() {
    server.unixTimeMs = mstime();
    server.unixTime = server.unixTimeMs / kMillisPerSecond;
}

std::int64_t ustime() {
    return base::WallMicroseconds();
}

std::int64_t mstime() {
    return base::WallMilliseconds();
}

}  // namespace net
