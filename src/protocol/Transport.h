// The client's two connections, to the hall and to a room, and the road from them to `CNetSystem`. They exist from
// `InitNetEngine` to `ReleaseNetEngine`; outside that, and after a failed start, every operation here does nothing.
#pragma once

#include <cstdint>
#include <string>

namespace net {
class kfBnetPacket;
}

namespace protocol {

enum class Connection { kRouter = 0, kHall = 1, kRoom = 2, kSecondRoom = 3, kSecondHall = 4 };

}  // namespace protocol

/// Starts the network engine. The arguments are not used.
void InitNetEngine(const std::string& host, int port, const std::string& logFolder, const std::string& gameName);
void ReleaseNetEngine();
void InitBnet();
void InitConnector();
void ExitBnet();
void ExitConnector();

/// One pass of the event loop, without waiting.
void NetEngineLoopReceive();

void NetSend(net::kfBnetPacket* packet);
void NetSend_Room(net::kfBnetPacket* packet);
bool IsHallConnected();
/// Whether the room connection is up, to that server.
bool IsRoomConnectedTo(const std::string& host, std::uint16_t port);

// Closing an established connection reports it as lost before the call returns. The hall never reconnects by itself
// (the main loop does that); the room retries every 500 ms until `CloseRoom`.
void ChangeServer(const std::string& host, std::uint16_t port);
void ChangeServer_Room(const std::string& host, std::uint16_t port);
void CloseHall();
void CloseRoom();
void ResumeHallConnection();
void ResumeRoomConnection();
void ReconnectRoomForce();
void NetTypeChange_Hall();
void NetTypeChange_Room();

// Events of the connections.
void InterFace_OnConnect(protocol::Connection connection);
void InterFace_OnConnect_Room();
void InterFace_OnDisconnect(int reason);
void InterFace_OnDisconnect_Room(int reason);
void InterFace_UpdateStatus(bool status);
/// Answers a heartbeat at once; posts a copy of any other packet for the scheduler's next tick.
void InterFace_ProcessPacket(protocol::Connection connection, net::kfBnetPacket* packet);
void ProcessPacketCallback(net::kfBnetPacket* packet);

// The same events, for a transport that delivers raw bytes.
void _Mars_ProcessPacket(protocol::Connection connection, const char* bytes, int length);
void _Mars_UpdateStatus(bool status);
void _Mars_OnConnect(protocol::Connection connection);
void _Mars_OnDisconnect(int reason);
void _Mars_OnDisconnect_Room(int reason);
