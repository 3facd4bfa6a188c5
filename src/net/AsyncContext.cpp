/*
 * Drives a hiredis connection from the event loop while bypassing the hiredis reply parser: raw
 * bytes go to the receive callback, and outgoing bytes wait in the connection's own output buffer.
 * A readable or writable event first completes a pending connect, then does one read or one write.
 * Failures are recorded in the connection, and the handlers then close it through `Close`, which
 * reports the end before freeing. Callbacks may drop the owner's reference, so the code around
 * them holds its own. Event interest can be registered only after `AttachToEventLoop`.
 */
#include "net/AsyncContext.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "net/EventLoop.h"
#include "net/Framing.h"
#include "net/Log.h"
#include "net/Result.h"
#include "net/Sds.h"
#include "net/ServerState.h"
#include "net/util/Sockets.h"

namespace net {
namespace {

// Records the error where later reads and writes look for it: once `err` is set they fail at once
// without touching the socket.
int Fail(redisContext* connection, int code, const char* text) {
    connection->err = code;
    std::snprintf(connection->errstr, sizeof connection->errstr, "%s", text);
    return kFailed;
}

/// After a read or write that returned -1.
int FailUnlessTransient(redisContext* connection) {
    // On a non-blocking socket EAGAIN just means "not now". On a blocking one it means that a
    // timeout ran out, so there it counts as a failure.
    const bool transient = errno == EINTR || (errno == EAGAIN && !(connection->flags & REDIS_BLOCK));
    return transient ? kOk : Fail(connection, REDIS_ERR_IO, std::strerror(errno));
}

std::shared_ptr<AsyncContext> Wrap(redisContext* connection) {
    if (!connection) return nullptr;
    // A program that we start, such as the browser, must not keep the connection open after we close it.
    if (!connection->err) fcntl(connection->fd, F_SETFD, FD_CLOEXEC);
    return std::make_shared<AsyncContext>(connection);
}

// Expects a connection that is not yet freed. A context whose connect never completed is freed
// without a disconnect report.
void Close(AsyncContext* context, int status) {
    // The disconnect callback may release the owner's reference, and the context is still needed
    // for the free below.
    const auto keepAlive = context->shared_from_this();
    // The freeing mark makes a `vudevidiAsyncDisconnect` from inside the callback return at once
    // instead of closing twice.
    context->connection->flags |= REDIS_DISCONNECTING | REDIS_FREEING;
    // Ends the loop's registrations while the descriptor is still open; once closed, its number
    // may go to another socket.
    context->binding.reset();
    // Runs before the free, so that the callback can still read the error text and the descriptor.
    if (context->IsEstablished() && context->onDisconnect) context->onDisconnect(context, status);
    vudevidiFree(context);
}

enum class ConnectState { kPending, kEstablished, kRefused };

ConnectState CheckPendingConnect(redisContext* connection) {
    int error = 0;
    socklen_t size = sizeof error;
    // SO_ERROR holds the result of a connect that finished in the background. If the query itself
    // fails, its own error takes that place.
    if (getsockopt(connection->fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    if (error != 0 && error != EINPROGRESS) {
        Fail(connection, REDIS_ERR_IO, std::strerror(error));
        return ConnectState::kRefused;
    }
    // No error is not yet success: the event may have been meant for an earlier socket with the same number.
    sockaddr_storage peer{};
    size = sizeof peer;
    const bool hasPeer = getpeername(connection->fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
    return hasPeer ? ConnectState::kEstablished : ConnectState::kPending;
}

/// Completes a pending connect. Returns whether the context is now established and still open.
bool EnsureEstablished(AsyncContext* context) {
    if (!context->connection) return false;
    if (context->IsEstablished()) return true;

    const ConnectState state = CheckPendingConnect(context->connection);
    if (state == ConnectState::kPending) return false;
    if (state == ConnectState::kEstablished) context->connection->flags |= REDIS_CONNECTED;
    // The callback may close the context, which is why the result is worked out afresh at the end
    // and not taken from `state`.
    if (context->onConnect) context->onConnect(context, context->IsEstablished() ? kOk : kFailed);
    // After the callback, which may want the error text.
    if (state == ConnectState::kRefused) vudevidiFree(context);
    return context->IsEstablished();
}

void OnReadable(aeEventLoop*, int, void* context, int) {
    vudevidiAsyncHandleRead(static_cast<AsyncContext*>(context));
}

void OnWritable(aeEventLoop*, int, void* context, int) {
    vudevidiAsyncHandleWrite(static_cast<AsyncContext*>(context));
}

}  // namespace

// A connection may outlive the loop, so the binding looks the loop up each time.

EventBinding::~EventBinding() {
    DeleteRead();
    DeleteWrite();
    if (server.loop) aeDeleteEvent(server.loop, m_fd);
}

void EventBinding::AddRead() {
    if (!m_reading && server.loop) {
        // The flag follows the result, so a registration that failed is tried again at the next
        // call.
        m_reading = aeCreateFileEvent(server.loop, m_fd, kReadable, OnReadable, m_context) == kOk;
    }
}

void EventBinding::DeleteRead() {
    // The flag is cleared even when the loop is gone, since no registration is left to remove.
    if (std::exchange(m_reading, false) && server.loop) aeDeleteFileEvent(server.loop, m_fd, kReadable);
}

void EventBinding::AddWrite() {
    if (!m_writing && server.loop) {
        m_writing = aeCreateFileEvent(server.loop, m_fd, kWritable, OnWritable, m_context) == kOk;
    }
}

void EventBinding::DeleteWrite() {
    if (std::exchange(m_writing, false) && server.loop) aeDeleteFileEvent(server.loop, m_fd, kWritable);
}

AsyncContext::~AsyncContext() {
    vudevidiFree(this);
}

bool AsyncContext::IsEstablished() const {
    return connection && (connection->flags & REDIS_CONNECTED);
}

std::shared_ptr<AsyncContext> vudevidiConnect(const char* host, int port) {
    return Wrap(redisConnect(host, port));
}

std::shared_ptr<AsyncContext> vudevidiConnectWithTimeout(const char* host, int port, long seconds, long microseconds) {
    return Wrap(redisConnectWithTimeout(host, port, {.tv_sec = seconds, .tv_usec = microseconds}));
}

std::shared_ptr<AsyncContext> vudevidiConnectNonBlock(const char* host, int port) {
    return Wrap(redisConnectNonBlock(host, port));
}

std::shared_ptr<AsyncContext> vudevidiAsyncConnect(const char* host, int port) {
    auto context = vudevidiConnectNonBlock(host, port);
    // Without the flag the first event has to confirm the connect in `EnsureEstablished`, which
    // then reports it to the connect callback.
    if (context) context->connection->flags &= ~REDIS_CONNECTED;
    return context;
}

void AttachToEventLoop(AsyncContext* context) {
    // A second call keeps the existing binding and its registrations.
    if (context->binding) return;
    redisContext* connection = context->connection;
    // The flag is cleared only if the socket really changed, because `FailUnlessTransient` reads
    // EAGAIN by it.
    if ((connection->flags & REDIS_BLOCK) && anetNonBlock(nullptr, connection->fd) == kOk) {
        connection->flags &= ~REDIS_BLOCK;
    }
    context->binding = std::make_unique<EventBinding>(context, connection->fd);
}

void vudevidiAsyncSetConnectCallback(AsyncContext* context, AsyncContext::StatusCallback callback) {
    context->onConnect = std::move(callback);
    // Has no effect before `AttachToEventLoop`, so the context must be attached first.
    vudevidiWantWrite(context);  // A finished connect shows as a writable socket.
}

void vudevidiAsyncSetDisconnectCallback(AsyncContext* context, AsyncContext::StatusCallback callback) {
    context->onDisconnect = std::move(callback);
}

void vudevidiAsyncSetOnReceiveDataCallback(AsyncContext* context, AsyncContext::ReceiveCallback callback) {
    context->onReceive = std::move(callback);
}

void vudevidiWantRead(AsyncContext* context) {
    if (context->binding) context->binding->AddRead();
}

void vudevidiWantWrite(AsyncContext* context) {
    if (context->binding) context->binding->AddWrite();
}

void vudevidiWantWriteAndRead(AsyncContext* context) {
    vudevidiWantWrite(context);
    vudevidiWantRead(context);
}

int vudevidiWriteBuffer(AsyncContext* context, const char* data, std::size_t length) {
    redisContext* connection = context->connection;
    return AppendTo(connection->obuf, {data, length}) ? kOk : Fail(connection, REDIS_ERR_OOM, "Out of memory");
}

int vudevidiBufferWrite(redisContext* connection, bool* done) {
    if (connection->err) return kFailed;
    if (const std::size_t pending = sdslen(connection->obuf); pending > 0) {
        // May take just part of the buffer. What was written is dropped from the front and the
        // rest waits for the next call.
        const ssize_t written = netWrite(connection->fd, connection->obuf, pending);
        if (written < 0 && FailUnlessTransient(connection) != kOk) return kFailed;
        if (written > 0) DropFront(connection->obuf, written);
    }
    if (done) *done = sdslen(connection->obuf) == 0;
    return kOk;
}

int vudevidiFlushBuffer(redisContext* connection, bool* done) {
    return vudevidiBufferWrite(connection, done);
}

// Success does not mean that the buffer is empty, only that no error occurred; a caller that needs
// all of it sent must check the length.
int vudevidiFlush(redisContext* connection) {
    for (std::size_t pending = sdslen(connection->obuf); pending > 0;) {
        if (vudevidiFlushBuffer(connection, nullptr) != kOk) {
            bnetLog(kLogWarning, "Write Buffer Error");
            return kFailed;
        }
        // Stops when a round made no progress. With 100 bytes waiting and 60 written, 100 is
        // compared with 40 and the loop goes on; if the next write takes none, 40 equals 40 and it
        // ends.
        if (std::exchange(pending, sdslen(connection->obuf)) == sdslen(connection->obuf)) break;
    }
    return kOk;
}

int vudevidiBufferRead(AsyncContext* context) {
    char buffer[kReadChunkSize];
    std::size_t count = 0;
    if (vudevidiBufferReadOnly(context, buffer, sizeof buffer, &count) != kOk) return kFailed;
    // A count of 0 is a read that found nothing yet, not the end of the stream, which comes back
    // as a failure.
    if (count == 0 || !context->onReceive) return kOk;

    const auto keepAlive = context->shared_from_this();
    // While this is set, `vudevidiAsyncDisconnect` only marks the connection, so it is not freed
    // under the running callback.
    context->connection->flags |= REDIS_IN_CALLBACK;
    context->onReceive(context, buffer, count);
    // The callback may have called `vudevidiFree`, which does not wait for the mark.
    if (!context->connection) return kOk;
    context->connection->flags &= ~REDIS_IN_CALLBACK;
    // Carries out a close that was asked for during the callback. The result is still `kOk`, so
    // that `vudevidiAsyncHandleRead` does not close again.
    if (context->connection->flags & REDIS_DISCONNECTING) Close(context, kOk);
    return kOk;
}

int vudevidiBufferReadOnly(AsyncContext* context, char* buffer, std::size_t size, std::size_t* count) {
    *count = 0;
    redisContext* connection = context->connection;
    if (connection->err) return kFailed;
    const ssize_t result = netRead(connection->fd, buffer, size);
    if (result < 0) return FailUnlessTransient(connection);
    // A read of 0 bytes means that the other side has ended the stream.
    if (result == 0) return Fail(connection, REDIS_ERR_EOF, "Server closed the connection");
    *count = result;
    return kOk;
}

void vudevidiAsyncHandleRead(AsyncContext* context) {
    const auto keepAlive = context->shared_from_this();
    if (EnsureEstablished(context) && vudevidiBufferRead(context) != kOk) Close(context, kFailed);
}

void vudevidiAsyncHandleWrite(AsyncContext* context) {
    const auto keepAlive = context->shared_from_this();
    if (!EnsureEstablished(context)) return;
    bool done = false;
    if (vudevidiBufferWrite(context->connection, &done) != kOk) return Close(context, kFailed);
    // A socket is writable most of the time, so leaving this registered with nothing to send would
    // wake the loop over and over.
    if (done && context->binding) context->binding->DeleteWrite();
    vudevidiWantRead(context);
}

void vudevidiAsyncDisconnect(AsyncContext* context) {
    if (!context->connection || (context->connection->flags & REDIS_FREEING)) return;
    context->connection->flags |= REDIS_DISCONNECTING;
    if (!(context->connection->flags & REDIS_IN_CALLBACK)) Close(context, kOk);
}

void vudevidiFree(AsyncContext* context) {
    context->binding.reset();
    // The pointer is null before the free begins, and the destructor's later call finds no
    // connection to free twice.
    redisFree(std::exchange(context->connection, nullptr));
}

// The length in the prefix does not count the prefix itself. An incomplete frame gives `kOk` with
// `frame` empty; a length of 0 or less gives `kFailed`.
int vudevidiReaderGetReply(redisReader* reader, std::string* frame) {
    frame->clear();
    const std::string_view buffered(reader->buf + reader->pos, reader->len - reader->pos);
    if (buffered.size() < kFramePrefixSize) return kOk;
    const int length = ReadPacketLen(buffered);
    if (length <= 0) return kFailed;
    if (buffered.size() < kFramePrefixSize + length) return kOk;

    // Copied before `DropFront`, because `buffered` points into the buffer that it changes.
    frame->assign(buffered.substr(0, kFramePrefixSize + length));
    // Also drops what was read earlier: at position 10, a frame of 30 bytes removes 40, and the
    // position returns to 0.
    DropFront(reader->buf, reader->pos + frame->size());
    reader->pos = 0;
    reader->len = sdslen(reader->buf);
    return kOk;
}

int vudevidiGetReplyFromReader() {
    return kOk;
}

int vudevidiGetReply() {
    return kOk;
}

ssize_t netRead(int fd, char* buffer, std::size_t size) {
    return read(fd, buffer, size);
}

ssize_t netWrite(int fd, const char* data, std::size_t length) {
    return write(fd, data, length);
}

}  // namespace net
