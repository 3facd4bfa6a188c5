// The server's side of one accepted connection. The server core creates it before `OnConnect` and deletes it after
// `OnDisconnect`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "net/TimerEvent.h"

namespace net {

class kfBnetPacket;
struct Client;

class kfBnetHandler : public CTimerOutCallBack {
public:
    /// How long a silent peer has to answer the heartbeat.
    static constexpr int kHeartbeatWaitMs = 12'000;

    void SetID(std::uint32_t id) { m_id = id; }
    std::uint32_t GetID() const { return m_id; }
    void SetSocketFD(int fd) { m_fd = fd; }
    int GetSocketFD() const { return m_fd; }
    void SetContext(Client* client) { m_client = client; }
    Client* GetContext() const { return m_client; }
    void SetUserData(void* data) { m_userData = data; }
    void* GetUserData() const { return m_userData; }
    /// A placeholder; `kfBnetServer::GetPeerAddress` knows the peer.
    std::string GetAddr() const { return "0.0.0.0"; }

    /// Queue bytes for the peer; -1 without a connection.
    int Send(const kfBnetPacket* packet);
    int Send(const char* data, std::size_t length);
    /// Closes from the timer cron, once the queued output has gone; false without a connection.
    bool CloseSocket();
    /// Vouches for the peer, which then no longer counts against the server's bound on strangers.
    void Trust();

    void InitIdleTimer();
    void StartIdleTimer();
    int TimerOutCallBack(unsigned id) override;

protected:
    static constexpr unsigned kIdleTimerId = 10;
    /// For a subclass's own timer, whose expiry closes the connection.
    static constexpr unsigned kCloseTimerId = 11;

    /// Asks a silent peer for a sign of life, in the connection's own protocol.
    virtual void SendHeartbeat();

private:
    enum class IdleState : std::uint8_t { kAwaitingTraffic = 1, kAwaitingAnswer = 2 };

    void OnIdle();

    std::uint32_t m_id = 0;
    int m_fd = 0;
    void* m_userData = nullptr;
    Client* m_client = nullptr;
    std::unique_ptr<CDWTimerEvent> m_idleTimer;
    IdleState m_idleState = IdleState::kAwaitingTraffic;
};

}  // namespace net
