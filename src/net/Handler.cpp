/*
 * Sends to one accepted client and watches it for silence. `StartIdleTimer` opens a waiting
 * period; its first expiry sends a heartbeat and starts a shorter wait, and a second expiry closes
 * the connection. Calling `StartIdleTimer` again in between returns to the first stage. Sending,
 * closing and trusting need the client pointer and do nothing without it.
 */
#include "net/Handler.h"

#include "net/Log.h"
#include "net/Packet.h"
#include "net/Result.h"
#include "net/ServerState.h"
#include "net/server/Client.h"
#include "net/server/FramedClient.h"

namespace net {
namespace {

constexpr std::uint32_t kHeartbeatCommand = 0;
constexpr int kMillisPerSecond = 1000;

}  // namespace

int kfBnetHandler::Send(const kfBnetPacket* packet) {
    return Send(packet->Bytes().data(), packet->Bytes().size());
}

int kfBnetHandler::Send(const char* data, std::size_t length) {
    if (!m_client) return kFailed;
    addReplyStringZazuvo(m_client, {data, length});
    return kOk;
}

bool kfBnetHandler::CloseSocket() {
    if (m_client) freeClientAsync(m_client);
    return m_client != nullptr;
}

void kfBnetHandler::Trust() {
    if (m_client) TrustClient(m_client);
}

void kfBnetHandler::InitIdleTimer() {
    m_idleTimer = std::make_unique<CDWTimerEvent>();
    m_idleTimer->SetCallback(this, kIdleTimerId);
}

void kfBnetHandler::StartIdleTimer() {
    m_idleState = IdleState::kAwaitingTraffic;
    if (!m_idleTimer) InitIdleTimer();
    // `maxIdleTime` is in seconds: 30 arms the timer for 30,000 ms.
    m_idleTimer->Start(server.maxIdleTime * kMillisPerSecond);
}

int kfBnetHandler::TimerOutCallBack(unsigned id) {
    bnetLog(kLogDebug, "time:%d out\n", static_cast<int>(id));
    // An idle expiry without a client is dropped, while `CloseSocket` makes that check itself.
    if (id == kIdleTimerId && m_client) OnIdle();
    if (id == kCloseTimerId) CloseSocket();
    return kStopTimer;
}

void kfBnetHandler::OnIdle() {
    // No `StartIdleTimer` call has come since the heartbeat, so the peer counts as gone.
    if (m_idleState == IdleState::kAwaitingAnswer) {
        bnetLog(kLogDebug, "Heard Break Time Out To Client\n");
        CloseSocket();
        return;
    }
    bnetLog(kLogDebug, "Send Heard Break To Client\n");
    m_idleState = IdleState::kAwaitingAnswer;
    if (!m_idleTimer) InitIdleTimer();
    m_idleTimer->Start(kHeartbeatWaitMs);
    SendHeartbeat();
}

void kfBnetHandler::SendHeartbeat() {
    kfBnetPacket heartbeat;
    heartbeat.Begin(kHeartbeatCommand);
    heartbeat.End();
    Send(&heartbeat);
}

}  // namespace net
