// The network engine and the client's connections, owned by the transport (Transport.h). They are inline variables so
// that they outlive the static `CNetSystem`, whose destructor releases them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/Connector.h"
#include "net/Server.h"

/// Never created: the router step runs over the hall connection.
class CRouterConnectorHandler : public net::kfBnetConnector {
public:
    void OnConnect() override;
    void OnDisconnect(int reason) override;
    void OnProcessPacket(net::kfBnetPacket* packet) override;
};

class CHallConnectorHandler : public net::kfBnetConnector {
public:
    void OnConnect() override;
    void OnDisconnect(int reason) override;
    void OnProcessPacket(net::kfBnetPacket* packet) override;
};

class CRoomConnectorHandler : public net::kfBnetConnector {
public:
    void OnConnect() override;
    void OnDisconnect(int reason) override;
    void OnProcessPacket(net::kfBnetPacket* packet) override;
};

inline std::unique_ptr<net::kfBnetServer> _netServer;
inline std::unique_ptr<CHallConnectorHandler> _hallconnector;
inline std::unique_ptr<CRoomConnectorHandler> _roomconnector;

/// The room server last given to `ChangeServer_Room`.
inline std::string net_last_ip;
inline std::uint16_t net_last_port = 0;
