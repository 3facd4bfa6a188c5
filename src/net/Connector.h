// One outgoing TCP connection that carries packets and can reconnect by itself. Its user derives from it and owns it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/Packet.h"
#include "net/PacketParser.h"
#include "net/TimerEvent.h"

namespace net {

struct AsyncContext;

enum DisconnectReason : int {
    /// By `CloseConnection`, or after a malformed packet.
    kDisconnectClosed = 0,
    /// By a read or write error, or by the peer.
    kDisconnectLost = 1,
    kDisconnectConnectFailed = 2,
};

/// It works once `kfBnetServer::InitServer` has run, and its callbacks come from that object's pump. They may send,
/// close and connect again, but not destroy the connector.
class kfBnetConnector : public CTimerOutCallBack {
public:
    static constexpr int kConnectStarted = 0;
    /// The attempt failed at once. `OnDisconnect` is not called.
    static constexpr int kConnectFailed = 1;

    kfBnetConnector();
    kfBnetConnector(const kfBnetConnector&) = delete;
    kfBnetConnector& operator=(const kfBnetConnector&) = delete;
    /// Drops the connection without a callback.
    ~kfBnetConnector() override;

    /// The reconnect timer's expiry.
    int TimerOutCallBack(unsigned id) override;
    /// A connection started without blocking is established.
    virtual void OnConnect() = 0;
    /// `reason` is a `DisconnectReason`.
    virtual void OnDisconnect(int reason) = 0;
    /// The packet is valid only during the call.
    virtual void OnProcessPacket(kfBnetPacket* packet) = 0;

    void SetAutoReconnect(bool on) { m_autoReconnect = on; }
    bool GetAutoReconnect() const { return m_autoReconnect; }
    void SetReconnectTime(int milliseconds) { m_reconnectDelay = milliseconds; }
    int GetReconnectTime() const { return m_reconnectDelay; }
    void SetAsyn(bool on) { m_asyncConnect = on; }
    void SetSendAsyn(bool on) { m_asyncSend = on; }

    /// Each closes the present connection first. Looking up the host name always blocks.
    int ConnectServer(const std::string& host, int port, int timeoutMs = 0);
    int ConnectAsyn(const std::string& host, int port);
    int Connect(const std::string& host, int port, int timeoutMs);
    int Reconnect();
    bool IsConnected() const;
    /// Sends what the socket takes at once and closes. An established connection reports `kDisconnectClosed`, and so
    /// arms the reconnect timer while automatic reconnection is on.
    int CloseConnection();

    void StartReconnectTimer();
    void StopReconnectTimer() { m_reconnectTimer.Stop(); }

    /// Returns a packet only with `wantReply`, which blocks until one arrives.
    std::unique_ptr<kfBnetPacket> Send(const kfBnetPacket* packet, bool wantReply = false);
    /// Queue bytes, also while the connection is still being established; -1 without a connection.
    int SendPacketAsyn(const kfBnetPacket* packet);
    int SendRawData(const char* data, std::size_t length);

    /// These block. What arrives behind a reply is kept for the next such call, or else for `OnProcessPacket`.
    int SendPacket(const kfBnetPacket* packet);
    std::unique_ptr<kfBnetPacket> SendPacketWithReply(const kfBnetPacket* packet);
    std::unique_ptr<kfBnetPacket> GetReplyPacket();
    std::unique_ptr<kfBnetPacket> GetReplyPacketSyns();

    int GetErrorNo() const;
    std::string GetErrorMsg() const;

    /// Takes received bytes and calls `OnProcessPacket` for each packet that they complete.
    void OnParser(const char* data, std::size_t length);
    /// 0 when a new context can be used.
    int CheckContext(const AsyncContext* context) const;
    void SetContext(std::shared_ptr<AsyncContext> context);

private:
    static constexpr int kDefaultReconnectDelay = 2000;

    void BeginAttempt(std::string host, int port, int timeoutMs);
    int Adopt(std::shared_ptr<AsyncContext> context, const char* operation);
    void OnConnectFinished(AsyncContext* context, int status);
    void OnContextClosed(AsyncContext* context, int status);
    void CloseAfterError(const char* message);
    bool Queue(const char* data, std::size_t length);

    bool TakePacket(kfBnetPacket& packet);
    void DeliverPackets();
    void ScheduleDelivery();
    void DiscardInput();

    std::string m_host;
    int m_port = 0;
    std::shared_ptr<AsyncContext> m_context;
    bool m_asyncConnect = true;
    bool m_asyncSend = true;
    bool m_autoReconnect = false;
    int m_reconnectDelay = kDefaultReconnectDelay;
    int m_connectTimeout = 0;
    std::unique_ptr<kfZazuvoPacketParser> m_parser;
    CDWTimerEvent m_reconnectTimer;

    /// Received and not yet parsed. Closing empties it, which ends a delivery that is under way.
    std::string m_input;
    std::size_t m_inputPosition = 0;
    /// The time event that delivers what a blocking call left in `m_input`.
    std::optional<std::int64_t> m_deliveryEvent;
};

}  // namespace net
