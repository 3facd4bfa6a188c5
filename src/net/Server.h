// Starts and pumps the network library, and is the base of a program that listens. The library's state is
// process-wide, so a process has one of these at a time; the game's has no listener.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace net {

class kfBnetHandler;
class kfBnetHttpConnection;
class kfBnetHttpServer;
class kfBnetPacket;
class kfBnetWsConnection;
struct kfBnetHttpRequest;
struct kfBnetWsPacket;

/// SIGINT and SIGTERM only leave a note. This acts on it: it runs `OnShutDown` and ends the process, with status 1 for
/// SIGINT and 0 for SIGTERM. The pump calls it, and so must a main loop for as long as it does not pump.
void ShutDownIfSignalled();

/// For a program that has its own things to put in order before it ends. From now on SIGINT and SIGTERM only leave
/// their note, which `ShutDownIfSignalled` leaves alone: the program asks `ShutdownSignal` between passes, and ends
/// itself. Installs the handlers at once, so that a signal that comes before `InitServer` is noted too.
void KeepShutdownSignals();
/// The SIGINT or SIGTERM noted since `KeepShutdownSignals`; 0 while there is none.
int ShutdownSignal();

class kfBnetServer {
public:
    kfBnetServer();
    kfBnetServer(const kfBnetServer&) = delete;
    kfBnetServer& operator=(const kfBnetServer&) = delete;
    /// Takes down what would call this object: the cron, the listeners and the accepted connections.
    virtual ~kfBnetServer();

    /// Stops the timers and deletes the event loop. Not to be called from one of the loop's own callbacks.
    virtual void OnShutDown();

    /// A peer counts as connected once its first bytes have shown which protocol it speaks.
    virtual void OnConnect(kfBnetHandler* handler);
    virtual void OnDisconnect(kfBnetHandler* handler);
    /// Any result but 0 closes the connection.
    virtual int OnProcessPacket(kfBnetHandler* handler, kfBnetPacket* packet);

    virtual void OnConnect(kfBnetHttpConnection* connection);
    virtual void OnDisconnect(kfBnetHttpConnection* connection);
    /// A request without a route. Any result but 0 answers it with 404.
    virtual int OnProcessPacket(kfBnetHttpConnection* connection, const kfBnetHttpRequest* request);
    /// A piece of the body of a request without a route has come; the request holds all of it so far. Any result but
    /// 0 means that this has answered the request, which ends there: the connection closes once the answer is sent.
    virtual int OnRequestBody(kfBnetHttpConnection* connection, const kfBnetHttpRequest* request);

    virtual void OnDisconnect(kfBnetWsConnection* connection);
    /// An event of a WebSocket without a route.
    virtual int OnProcessPacket(kfBnetWsConnection* connection, const kfBnetWsPacket* packet);

    /// Puts the configuration back to its defaults and makes this the object that the library calls.
    void Init();
    /// Creates the event loop, opens the configured listeners and starts the cron. A `base::ManualClock`, if there is
    /// to be one, must exist by now.
    bool InitServer();
    void InitServerCorn();

    /// Up to `passes` passes that never wait, ending after one that found nothing to do. Returns the events handled.
    int RunServerWhileBlocked(int passes);
    /// One pass that waits for a socket or the cron.
    int RunServerOnce();
    /// Such passes until `aeStop` or a signal.
    void RunServer();
    void ServerCorn();
    bool IsRunning() const { return false; }

    /// A port of 0 means no listener.
    void SetListenPort(int port);
    int GetListenPort() const { return m_listenPort; }
    void SetHttpListenPort(int port);
    int GetHttpListenPort() const { return m_httpListenPort; }
    /// For the TCP port, which without one listens on every address.
    void AddBindAddr(const char* address);
    void SetUnixSocket(const char* path);
    void SetUnixSocketPerm(const char* octal);
    void SetMaxConnection(int count) { m_maxConnections = count; }
    void SetMaxClient(int count);
    void SetTcpKeepAlive(int seconds);
    void SetMaxIdleTime(int seconds);
    void SetTcpBackLog(int length);
    void SetDeamonize(int on);
    void SetLogLevel(const char* name);
    void SetLogName(const char* path);

    bool CloseSocket(kfBnetHandler* handler);
    std::string GetPeerAddress(const kfBnetHandler* handler) const;
    std::time_t GetUnixTime() const;
    kfBnetHttpServer* GetHttpServer() const { return m_httpServer.get(); }
    /// Hands the accepted connection, and with it `webSocket`, over from `http`, which the caller then deletes.
    bool UpgradeWebsocket(kfBnetHttpConnection* http, kfBnetWsConnection* webSocket);

private:
    void StopCron();

    int m_listenPort = 0;
    int m_httpListenPort = 0;
    int m_maxConnections = 0;
    std::unique_ptr<kfBnetHttpServer> m_httpServer;
    std::optional<std::int64_t> m_cronEvent;
};

}  // namespace net
