/*
 * Runs the network engine with one connector for the hall and one for the room, and passes their
 * events on to `CNetSystem`. The server is created before the connectors and destroyed after them.
 * An incoming packet is first matched against the connection it came by, then copied and posted to
 * the scheduler, which later hands it to `CNetSystem`; heartbeats skip that road. The raw-byte
 * entry points build a packet and join the same path.
 */
#include "protocol/Transport.h"

#include <iostream>
#include <memory>
#include <mutex>

#include "engine/Scheduler.h"
#include "net/Packet.h"
#include "protocol/Commands.h"
#include "protocol/Connections.h"
#include "protocol/NetSystem.h"

using protocol::Connection;

namespace {

constexpr int kHallReconnectMilliseconds = 1000;
constexpr int kRoomReconnectMilliseconds = 500;

// Guards the posting of packets to the scheduler in `InterFace_ProcessPacket`.
std::mutex _schedulerMutex;

void Connect(net::kfBnetConnector* connector, const std::string& host, int port, bool autoReconnect,
             int retryMilliseconds) {
    if (!connector) return;
    // The old connection is closed first, so its loss is reported before the new attempt starts.
    connector->CloseConnection();
    connector->SetAutoReconnect(autoReconnect);
    connector->SetReconnectTime(retryMilliseconds);
    connector->ConnectServer(host, port, 0);
}

void Close(net::kfBnetConnector* connector) {
    if (!connector) return;
    // Retrying is switched off and its timer stopped before the close, so that the loss reported
    // by closing does not set off a new attempt.
    connector->SetAutoReconnect(false);
    connector->StopReconnectTimer();
    connector->CloseConnection();
}

// Tells whether a reply may arrive over this connection. Both room connections count as room, and
// the router and both halls as hall: a hall reply that comes over `kRoom` gives false and is
// dropped.
bool BelongsOn(protocol::Reply reply, Connection connection) {
    const bool room = connection == Connection::kRoom || connection == Connection::kSecondRoom;
    switch (protocol::CarrierOf(reply)) {
        case protocol::Carrier::kEither:
            return true;
        case protocol::Carrier::kRoom:
            return room;
        case protocol::Carrier::kHall:
            return !room;
    }
    return false;
}

// Does not connect by itself: it starts the reconnect timer and leaves the attempt to that.
void Resume(net::kfBnetConnector* connector, bool autoReconnect) {
    if (!connector) return;
    connector->SetAutoReconnect(autoReconnect);
    connector->StartReconnectTimer();
}

}  // namespace

void InitNetEngine(const std::string& /*host*/, int /*port*/, const std::string& /*logFolder*/,
                   const std::string& /*gameName*/) {
    InitBnet();
}

void ReleaseNetEngine() {
    ExitBnet();
}

void InitBnet() {
    // A repeated start first tears down what is running, so no connector outlives the server it
    // was registered with.
    ExitBnet();
    _netServer = std::make_unique<net::kfBnetServer>();
    if (!_netServer->InitServer()) {
        std::cout << "Init Net Error" << std::endl;
        // After a failed start no connectors are made either, and the null pointers turn later
        // calls into no-ops.
        _netServer.reset();
        return;
    }
    InitConnector();
}

void InitConnector() {
    _hallconnector = std::make_unique<CHallConnectorHandler>();
    _roomconnector = std::make_unique<CRoomConnectorHandler>();
}

void ExitBnet() {
    // The connections go first: their sockets and timers are registered with the engine.
    ExitConnector();
    _netServer.reset();
}

void ExitConnector() {
    _hallconnector.reset();
    _roomconnector.reset();
}

void NetEngineLoopReceive() {
    if (_netServer) _netServer->RunServerWhileBlocked(1);
}

void NetSend(net::kfBnetPacket* packet) {
    if (_hallconnector) _hallconnector->Send(packet, false);
}

void NetSend_Room(net::kfBnetPacket* packet) {
    if (_roomconnector) _roomconnector->Send(packet, false);
}

bool IsHallConnected() {
    return _hallconnector && _hallconnector->IsConnected();
}

bool IsRoomConnectedTo(const std::string& host, std::uint16_t port) {
    // Being connected is not enough, since the connection may lead to another room server. The
    // address compared is the one last given to `ChangeServer_Room`.
    return _roomconnector && _roomconnector->IsConnected() && net_last_ip == host && net_last_port == port;
}

void ChangeServer(const std::string& host, std::uint16_t port) {
    Connect(_hallconnector.get(), host, port, false, kHallReconnectMilliseconds);
}

void ChangeServer_Room(const std::string& host, std::uint16_t port) {
    // The address is recorded before connecting. Closing the old connection reports its loss at
    // once, and by then these already name the new server.
    net_last_ip = host;
    net_last_port = port;
    Connect(_roomconnector.get(), host, port, true, kRoomReconnectMilliseconds);
}

void CloseHall() {
    Close(_hallconnector.get());
}

void CloseRoom() {
    Close(_roomconnector.get());
}

void ResumeHallConnection() {
    Resume(_hallconnector.get(), false);
}

void ResumeRoomConnection() {
    Resume(_roomconnector.get(), true);
}

// Unlike `CloseRoom`, this closes without switching off automatic reconnecting, then starts the
// timer to the same server.
void ReconnectRoomForce() {
    if (_roomconnector) _roomconnector->CloseConnection();
    ResumeRoomConnection();
}

// The hall goes through the full close, which stops a timer already running, before a new one is
// started.
void NetTypeChange_Hall() {
    CloseHall();
    ResumeHallConnection();
}

void NetTypeChange_Room() {
    ReconnectRoomForce();
}

// Only the main hall and the main room are reported; a connect on the router or a second
// connection is ignored.
void InterFace_OnConnect(Connection connection) {
    if (connection == Connection::kHall) CNetSystem::instance()->OnConnect();
    if (connection == Connection::kRoom) CNetSystem::instance()->OnConnect_Room();
}

void InterFace_OnConnect_Room() {
    CNetSystem::instance()->OnConnect_Room();
}

void InterFace_OnDisconnect(int reason) {
    CNetSystem::instance()->OnDisconnect(reason);
}

void InterFace_OnDisconnect_Room(int reason) {
    CNetSystem::instance()->OnDisconnect_Room(reason);
}

void InterFace_UpdateStatus(bool status) {
    CNetSystem::instance()->m_netStatus = status;
}

void InterFace_ProcessPacket(Connection connection, net::kfBnetPacket* packet) {
    const protocol::Reply reply{packet->GetCmdType()};
    // Heartbeats are taken before the check of the carrier, so they are answered on whichever
    // connection they come.
    if (reply == protocol::Reply::kHeartbeat) {
        CNetSystem::instance()->ProcessServerHeartBreak(connection, packet);
        return;
    }
    if (!BelongsOn(reply, connection)) return;

    // The parser reuses its packet. The posted function owns the copy, so one that never runs frees it too.
    auto copy = std::make_shared<net::kfBnetPacket>(*packet);
    // The lock covers the posting alone, not the later handling of the packet.
    const std::lock_guard lock(_schedulerMutex);
    engine::scheduler().post([copy = std::move(copy)] { ProcessPacketCallback(copy.get()); });
}

void ProcessPacketCallback(net::kfBnetPacket* packet) {
    CNetSystem::instance()->ProcessPacket(packet);
}

void _Mars_ProcessPacket(Connection connection, const char* bytes, int length) {
    // A local packet is enough, because `InterFace_ProcessPacket` copies what it posts. Bytes that
    // `Copy` does not accept are dropped without a report.
    net::kfBnetPacket packet;
    if (packet.Copy(bytes, length)) InterFace_ProcessPacket(connection, &packet);
}

void _Mars_UpdateStatus(bool status) {
    InterFace_UpdateStatus(status);
}

void _Mars_OnConnect(Connection connection) {
    InterFace_OnConnect(connection);
}

void _Mars_OnDisconnect(int reason) {
    InterFace_OnDisconnect(reason);
}

void _Mars_OnDisconnect_Room(int reason) {
    InterFace_OnDisconnect_Room(reason);
}
