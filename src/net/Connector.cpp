/*
 * Keeps one connection to the server, reopens it by timer when asked to, and turns the received
 * bytes into packets. Blocking and asynchronous connects both end in `Adopt`, which hooks the
 * context to the event loop. Bytes from the loop and from a blocking wait for a reply gather in
 * the same `m_input`, from which `TakePacket` cuts packets in order. When a connection ends,
 * `m_context` is let go before `OnDisconnect` runs, so that this hook can connect again.
 */
#include "net/Connector.h"

#include <functional>
#include <utility>

#include "net/AsyncContext.h"
#include "net/EventLoop.h"
#include "net/Log.h"
#include "net/Result.h"
#include "net/Sds.h"
#include "net/ServerState.h"

namespace net {
namespace {

constexpr unsigned kReconnectTimerId = 17;
constexpr int kMillisPerSecond = 1000;
constexpr long kMicrosPerMilli = 1000;

}  // namespace

kfBnetConnector::kfBnetConnector() : m_parser(kfZazuvoPacketParser::CreateObject()) {
    m_reconnectTimer.SetCallback(this, kReconnectTimerId);
}

kfBnetConnector::~kfBnetConnector() {
    // Cancels the scheduled delivery, which holds a bare pointer to this object.
    DiscardInput();
    // Frees without a callback, so no report reaches an object that is being destroyed, even if a
    // running handler still shares the context.
    if (m_context) vudevidiFree(m_context.get());
}

// The timeout counts only for the blocking way; `ConnectAsyn` drops it and stores 0.
int kfBnetConnector::ConnectServer(const std::string& host, int port, int timeoutMs) {
    return m_asyncConnect ? ConnectAsyn(host, port) : Connect(host, port, timeoutMs);
}

int kfBnetConnector::ConnectAsyn(const std::string& host, int port) {
    BeginAttempt(host, port, 0);
    return Adopt(vudevidiAsyncConnect(m_host.c_str(), port), "ConnectAsyn");
}

int kfBnetConnector::Connect(const std::string& host, int port, int timeoutMs) {
    BeginAttempt(host, port, timeoutMs);
    // A timeout of 0 leaves the wait to the system. Otherwise it is split: 2500 ms becomes 2
    // seconds and 500 * 1000 = 500000 microseconds.
    return Adopt(timeoutMs == 0 ? vudevidiConnect(m_host.c_str(), port)
                                : vudevidiConnectWithTimeout(m_host.c_str(), port, timeoutMs / kMillisPerSecond,
                                                             timeoutMs % kMillisPerSecond * kMicrosPerMilli),
                 "Connect");
}

int kfBnetConnector::Reconnect() {
    if (IsConnected()) return kConnectStarted;
    bnetLog(kLogDebug, "kfBnetConnector Start reconnect...");
    return ConnectServer(m_host, m_port, m_connectTimeout);
}

// Takes the host by value because `Reconnect` passes `m_host` itself, which an attempt started
// from `OnDisconnect` may overwrite during `CloseConnection`.
void kfBnetConnector::BeginAttempt(std::string host, int port, int timeoutMs) {
    CloseConnection();
    m_context.reset();  // This attempt replaces one that `OnDisconnect` may just have started.
    m_parser = kfZazuvoPacketParser::CreateObject();
    m_host = std::move(host);
    m_port = port;
    m_connectTimeout = timeoutMs;
}

int kfBnetConnector::Adopt(std::shared_ptr<AsyncContext> context, const char* operation) {
    if (CheckContext(context.get()) != kOk) {
        bnetLog(kLogWarning, "%s Fail", operation);
        StartReconnectTimer();
        return kConnectFailed;
    }
    bnetLog(kLogDebug, "%s Success", operation);
    SetContext(std::move(context));

    AsyncContext* adopted = m_context.get();
    // Before the callbacks are set and reads and writes are asked for, since those requests do
    // nothing without a binding.
    AttachToEventLoop(adopted);
    vudevidiAsyncSetConnectCallback(adopted, std::bind_front(&kfBnetConnector::OnConnectFinished, this));
    vudevidiAsyncSetDisconnectCallback(adopted, std::bind_front(&kfBnetConnector::OnContextClosed, this));
    vudevidiAsyncSetOnReceiveDataCallback(adopted, [this](AsyncContext*, const char* data, std::size_t length) {
        bnetLog(kLogDebug, "vudevidi, ReceiveData..., Len: [%d]", static_cast<int>(length));
        OnParser(data, length);
    });
    vudevidiWantWriteAndRead(adopted);
    return kConnectStarted;
}

// Returns `kOk` or some other value, which may be hiredis's own error code, so callers should
// compare with `kOk`.
int kfBnetConnector::CheckContext(const AsyncContext* context) const {
    if (!context || !context->connection) {
        bnetLog(kLogWarning, "vudevidi Init Error, NULL");
        return kFailed;
    }
    const redisContext* connection = context->connection;
    if (connection->err) {
        bnetLog(kLogNotice, "Connect Error: %s", connection->errstr);
        return connection->err;
    }
    // The loop has room for descriptors below its set size: with 1024, descriptor 1023 passes and
    // 1024 is refused. Without a loop the size counts as 0 and every descriptor is refused.
    if (const int setSize = server.loop ? aeGetSetSize(server.loop) : 0; connection->fd >= setSize) {
        bnetLog(kLogWarning, "FD More than setsize, FD: [%d], SetSize: [%d]", connection->fd, setSize);
        return kFailed;
    }
    return kOk;
}

void kfBnetConnector::SetContext(std::shared_ptr<AsyncContext> context) {
    m_context = std::move(context);
}

bool kfBnetConnector::IsConnected() const {
    return m_context && m_context->IsEstablished();
}

int kfBnetConnector::GetErrorNo() const {
    return IsConnected() ? m_context->connection->err : kFailed;
}

std::string kfBnetConnector::GetErrorMsg() const {
    return IsConnected() ? m_context->connection->errstr : "Empty Error";
}

void kfBnetConnector::OnConnectFinished(AsyncContext* context, int status) {
    if (status == kOk) {
        bnetLog(kLogDebug, "vudevidi, Connected..., FD: [%d]", context->connection->fd);
        OnConnect();
        return;
    }
    bnetLog(kLogDebug, "vudevidi, Connected, But Error: %s", context->connection->errstr);
    // The event handler still shares the context, so letting go of it here does not free it under
    // the caller.
    SetContext(nullptr);
    StartReconnectTimer();
    OnDisconnect(kDisconnectConnectFailed);
}

void kfBnetConnector::OnContextClosed(AsyncContext* context, int status) {
    const redisContext* connection = context->connection;
    if (status == kOk) {
        bnetLog(kLogDebug, "vudevidi, Disconnected..., FD: [%d]", connection->fd);
    } else {
        bnetLog(kLogDebug, "vudevidi, Disconnected...Error: %s, FD: [%d]", connection->errstr, connection->fd);
    }
    // A close from inside the receive callback is reported late, when a new connection may be under way.
    if (context == m_context.get()) {
        SetContext(nullptr);
        // Packets that a blocking reply left for the next loop turn are handed over now, before
        // the disconnect is reported.
        if (m_deliveryEvent) DeliverPackets();
    }
    StartReconnectTimer();
    OnDisconnect(status == kOk ? kDisconnectClosed : kDisconnectLost);
}

// Unread input is dropped. A connect still pending is ended without a call to `OnDisconnect`.
int kfBnetConnector::CloseConnection() {
    DiscardInput();
    // Forgotten first, so that `OnDisconnect` can open a new connection.
    if (const auto context = std::exchange(m_context, nullptr)) {
        // Sends what the socket takes at once but does not wait for the rest, which is lost with
        // the connection.
        if (context->IsEstablished()) vudevidiFlush(context->connection);
        vudevidiAsyncDisconnect(context.get());
    }
    return 1;
}

void kfBnetConnector::CloseAfterError(const char* message) {
    bnetLog(kLogWarning, "%s", message);
    CloseConnection();
    // Asked for here too, because a close during the receive callback is not reported until that
    // returns. A timer already running is left alone.
    StartReconnectTimer();
}

void kfBnetConnector::StartReconnectTimer() {
    if (!m_autoReconnect || m_reconnectTimer.IsStart()) return;
    bnetLog(kLogDebug, "Start Timer To Reconnect...");
    m_reconnectTimer.Start(m_reconnectDelay);
}

int kfBnetConnector::TimerOutCallBack(unsigned) {
    if (IsConnected()) {
        bnetLog(kLogDebug, "reconnected, not start timer");
    } else {
        Reconnect();
        // Asked for whatever `Reconnect` returned, since a connect that has started may still
        // fail.
        StartReconnectTimer();
    }
    return kStopTimer;
}

std::unique_ptr<kfBnetPacket> kfBnetConnector::Send(const kfBnetPacket* packet, bool wantReply) {
    // Wanting a reply overrides `m_asyncSend`, because the caller has to wait for the answer.
    // Without a reply the result is null whether or not the send worked.
    if (wantReply) return SendPacketWithReply(packet);
    if (m_asyncSend) {
        SendPacketAsyn(packet);
    } else {
        SendPacket(packet);
    }
    return nullptr;
}

int kfBnetConnector::SendPacketAsyn(const kfBnetPacket* packet) {
    return SendRawData(packet->Bytes().data(), packet->Bytes().size());
}

// Works while a connect is still pending: the bytes wait in the output buffer until the write
// handler finds the connection established.
int kfBnetConnector::SendRawData(const char* data, std::size_t length) {
    if (!m_context) return kFailed;
    const bool queued = Queue(data, length);
    // Also after a failure, which the write handler then turns into a lost connection.
    vudevidiWantWriteAndRead(m_context.get());
    return queued ? kOk : kFailed;
}

bool kfBnetConnector::Queue(const char* data, std::size_t length) {
    if (vudevidiWriteBuffer(m_context.get(), data, length) == kOk) return true;
    bnetLog(kLogWarning, "Send Data Over Buffer");
    return false;
}

// Blocks until the whole output buffer is written, including what `SendRawData` queued earlier, so
// the order of packets is kept.
int kfBnetConnector::SendPacket(const kfBnetPacket* packet) {
    if (!IsConnected()) {
        bnetLog(kLogWarning, "Can't Send Data, Not Connected!");
        return kFailed;
    }
    if (!Queue(packet->Bytes().data(), packet->Bytes().size())) return kFailed;

    redisContext* connection = m_context->connection;
    while (true) {
        if (vudevidiFlush(connection) != kOk) return kFailed;
        // The flush also succeeds when the socket is full, so the length decides whether to wait
        // and write again.
        if (sdslen(connection->obuf) == 0) break;
        aeWait(connection->fd, kWritable, kWaitForever);
    }
    bnetLog(kLogDebug, "SendPacket Success");
    vudevidiWantRead(m_context.get());
    return kOk;
}

std::unique_ptr<kfBnetPacket> kfBnetConnector::SendPacketWithReply(const kfBnetPacket* packet) {
    return IsConnected() && SendPacket(packet) == kOk ? GetReplyPacket() : nullptr;
}

std::unique_ptr<kfBnetPacket> kfBnetConnector::GetReplyPacket() {
    return GetReplyPacketSyns();
}

// The reply is the next packet in the stream, which may already lie in `m_input`; nothing matches
// it to the request.
std::unique_ptr<kfBnetPacket> kfBnetConnector::GetReplyPacketSyns() {
    if (!IsConnected()) return nullptr;
    // A copy, so that the context outlives a close inside `TakePacket` and can be compared with
    // whatever `m_context` holds afterwards.
    const auto context = m_context;
    auto reply = std::make_unique<kfBnetPacket>();
    while (!TakePacket(*reply)) {
        if (context != m_context) return nullptr;  // A malformed packet has closed it.
        aeWait(context->connection->fd, kReadable, kWaitForever);
        char buffer[kReadChunkSize];
        std::size_t count = 0;
        if (vudevidiBufferReadOnly(context.get(), buffer, sizeof buffer, &count) != kOk) {
            CloseAfterError("BufferRead Only Error");
            return nullptr;
        }
        // A read that found nothing appends 0 bytes, and the loop waits again.
        m_input.append(buffer, count);
    }
    // Bytes behind the reply have already left the socket, so they may bring no further read
    // event. They are delivered from the loop, not inside this call.
    if (m_inputPosition < m_input.size()) ScheduleDelivery();
    return reply;
}

void kfBnetConnector::OnParser(const char* data, std::size_t length) {
    m_input.append(data, length);
    DeliverPackets();
}

bool kfBnetConnector::TakePacket(kfBnetPacket& packet) {
    const auto result = m_parser->ParseOnePacket(m_input.data(), m_input.size(), &packet, m_inputPosition);
    // The buffer is emptied once all of it is used: at position 60 of 60 both return to 0. Until
    // then, used bytes stay in front of the position.
    if (m_inputPosition == m_input.size()) DiscardInput();
    if (result < 0) CloseAfterError("ParseOnePacket Error");
    return result == kfZazuvoPacketParser::kPacketComplete;
}

void kfBnetConnector::DeliverPackets() {
    // One packet object serves the whole loop, so `OnProcessPacket` must not keep the pointer
    // after it returns.
    kfBnetPacket packet;
    while (TakePacket(packet)) OnProcessPacket(&packet);
}

void kfBnetConnector::ScheduleDelivery() {
    // One scheduled run is enough, as it delivers all complete packets in the buffer.
    if (m_deliveryEvent || !server.loop) return;
    const TimeHandler deliver = [](aeEventLoop*, std::int64_t, void* data) {
        auto* connector = static_cast<kfBnetConnector*>(data);
        // Cleared first, so that `DiscardInput` does not delete the event that is running and a
        // handler can schedule a new one.
        connector->m_deliveryEvent.reset();
        connector->DeliverPackets();
        return kNoMoreRuns;
    };
    m_deliveryEvent = aeCreateTimeEvent(server.loop, 0, deliver, this);
}

void kfBnetConnector::DiscardInput() {
    m_input.clear();
    m_inputPosition = 0;
    // The scheduled run belongs to the bytes just dropped; left in place, it could start on the
    // input of a later connection.
    if (m_deliveryEvent && server.loop) aeDeleteTimeEvent(server.loop, *m_deliveryEvent);
    m_deliveryEvent.reset();
}

}  // namespace net
