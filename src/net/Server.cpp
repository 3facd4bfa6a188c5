#include "net/Server.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "net/Handler.h"
#include "net/Result.h"
#include "net/ServerCore.h"
#include "net/StringUtil.h"
#include "net/TimerWheel.h"
#include "net/http/HttpConnection.h"
#include "net/http/HttpServer.h"
#include "net/http/WsConnection.h"
#include "net/server/Client.h"
#include "net/server/Dispatch.h"

namespace net {
namespace {

constexpr int kFirstCronDelayMs = 100;

}  // namespace

kfBnetServer::kfBnetServer() {
    Init();
}

kfBnetServer::~kfBnetServer() {
    StopCron();
    if (_rbrigth.owner != this) return;
    closeListeningSockets(true);
    while (server.clients.head) freeClient(server.clients.head->value);
    _rbrigth = {};
}

void kfBnetServer::Init() {
    m_listenPort = m_httpListenPort = 0;
    if (!m_httpServer) m_httpServer = std::make_unique<kfBnetHttpServer>(this);
    InitServerConfig();
    InitServerDataPtr(this);
    InitServerPacketCallBack(handle_net_packet);
    InitServerOnConnectCallBack(handle_net_onconnect);
    InitServerDisConnectCallBack(handle_net_disconnect);
    InitServerOnShutDownCallBack(shutDown);
}

bool kfBnetServer::InitServer() {
    if (InitTCPServer() != kOk) return false;
    InitServerCorn();
    return true;
}

void kfBnetServer::InitServerCorn() {
    StopCron();
    dwInitTimerSystem();
    m_cronEvent = reCreateTimeEvent(kFirstCronDelayMs, dwtimerCron, this, nullptr);
    if (m_cronEvent == kFailed) {
        bnetLog(kLogWarning, "Can't create the dwtimerCron time event.");
        std::exit(EXIT_FAILURE);
    }
}

void kfBnetServer::StopCron() {
    if (m_cronEvent && server.loop) aeDeleteTimeEvent(server.loop, *m_cronEvent);
    m_cronEvent.reset();
}

void kfBnetServer::OnShutDown() {
    StopCron();
    dwExitTimerSystem();
    ExitServer();
    bnetLog(kLogDebug, "Server Exit Now");
}

int kfBnetServer::RunServerWhileBlocked(int passes) {
    ShutDownIfSignalled();
    return ProcessEventsWithoutWaiting(passes, kAllEvents);
}

int kfBnetServer::RunServerOnce() {
    if (!server.loop) return 0;
    if (server.loop->beforeSleep) server.loop->beforeSleep(server.loop);
    return aeProcessEvents(server.loop, kAllEvents);
}

void kfBnetServer::RunServer() {
    if (server.loop) aeMain(server.loop);
}

void kfBnetServer::ServerCorn() {
    dwProcessTimerEvents();
}

void kfBnetServer::OnConnect(kfBnetHandler*) {}

void kfBnetServer::OnDisconnect(kfBnetHandler*) {}

int kfBnetServer::OnProcessPacket(kfBnetHandler*, kfBnetPacket*) {
    return kFailed;
}

void kfBnetServer::OnConnect(kfBnetHttpConnection*) {}

void kfBnetServer::OnDisconnect(kfBnetHttpConnection*) {}

int kfBnetServer::OnProcessPacket(kfBnetHttpConnection*, const kfBnetHttpRequest*) {
    return kFailed;
}

int kfBnetServer::OnRequestBody(kfBnetHttpConnection*, const kfBnetHttpRequest*) {
    return kOk;
}

void kfBnetServer::OnDisconnect(kfBnetWsConnection*) {}

int kfBnetServer::OnProcessPacket(kfBnetWsConnection*, const kfBnetWsPacket*) {
    return kFailed;
}

void kfBnetServer::SetListenPort(int port) {
    server.tcp.port = m_listenPort = port;
}

void kfBnetServer::SetHttpListenPort(int port) {
    server.http.port = m_httpListenPort = port;
}

void kfBnetServer::AddBindAddr(const char* address) {
    auto& addresses = server.tcp.bindAddresses;
    if (addresses.size() < ListenerConfig::kMaxBindAddresses) addresses.emplace_back(address);
}

void kfBnetServer::SetUnixSocket(const char* path) {
    server.unixSocketPath = path;
}

void kfBnetServer::SetUnixSocketPerm(const char* octal) {
    const unsigned long mode = std::strtoul(octal, nullptr, 8);
    if (mode <= S_IRWXU) server.unixSocketPermissions = static_cast<mode_t>(mode);
}

void kfBnetServer::SetMaxClient(int count) {
    server.maxClients = count;
    m_maxConnections = count + ServerConfig::kSpareLoopSlots;
}

void kfBnetServer::SetTcpKeepAlive(int seconds) {
    server.tcpKeepAlive = seconds;
}

void kfBnetServer::SetMaxIdleTime(int seconds) {
    server.maxIdleTime = seconds;
}

void kfBnetServer::SetTcpBackLog(int length) {
    server.tcp.backlog = length;
}

void kfBnetServer::SetDeamonize(int on) {
    server.daemonize = on != 0;
}

void kfBnetServer::SetLogLevel(const char* name) {
    constexpr std::array kLevelNames = {"debug", "verbose", "notice", "warning"};
    server.verbosity = kLogDebug;
    for (int level = kLogDebug; level <= kLogWarning; ++level) {
        if (StringUtil::equalsIgnoringCase(name, kLevelNames[level])) server.verbosity = level;
    }
}

void kfBnetServer::SetLogName(const char* path) {
    server.logFile = path;
    if (server.logFile.empty()) return;
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fclose(file);
    } else {
        bnetLog(kLogDebug, "Can't open the log file: %s", std::strerror(errno));
    }
}

bool kfBnetServer::CloseSocket(kfBnetHandler* handler) {
    return handler && handler->CloseSocket();
}

std::string kfBnetServer::GetPeerAddress(const kfBnetHandler* handler) const {
    return handler && handler->GetContext() ? getClientPeerId(handler->GetContext()) : "";
}

std::time_t kfBnetServer::GetUnixTime() const {
    return server.unixTime;
}

bool kfBnetServer::UpgradeWebsocket(kfBnetHttpConnection* http, kfBnetWsConnection* webSocket) {
    Client* client = http->GetContext();
    http->SetContext(nullptr);
    client->clientType = ClientType::kWebSocket;
    AttachHandler(client, webSocket);
    StartIdleTimeOutClient(webSocket);
    bnetLog(kLogWarning, "Web Socket fd:%d On Upgrade", client->fd);
    return true;
}

}  // namespace net
