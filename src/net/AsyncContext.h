// Ties one hiredis connection to the event loop and turns its readiness into connect, receive and disconnect
// callbacks. A `kfBnetConnector` owns the context; a running handler shares it, so that a callback may close it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

struct redisContext;
struct redisReader;

namespace net {

struct AsyncContext;

/// A socket's registrations with the server core's loop. Destroying it removes them.
class EventBinding {
public:
    EventBinding(AsyncContext* context, int fd) : m_context(context), m_fd(fd) {}
    EventBinding(const EventBinding&) = delete;
    EventBinding& operator=(const EventBinding&) = delete;
    ~EventBinding();

    void AddRead();
    void DeleteRead();
    void AddWrite();
    void DeleteWrite();

private:
    AsyncContext* m_context;
    int m_fd;
    bool m_reading = false;
    bool m_writing = false;
};

struct AsyncContext : std::enable_shared_from_this<AsyncContext> {
    /// The status is `kOk` or `kFailed`; the connection still holds its error text.
    using StatusCallback = std::function<void(AsyncContext* context, int status)>;
    using ReceiveCallback = std::function<void(AsyncContext* context, const char* data, std::size_t length)>;

    explicit AsyncContext(redisContext* opened) : connection(opened) {}
    AsyncContext(const AsyncContext&) = delete;
    AsyncContext& operator=(const AsyncContext&) = delete;
    /// Closes the socket without a callback.
    ~AsyncContext();

    bool IsEstablished() const;

    /// Null once the context is freed.
    redisContext* connection;
    std::unique_ptr<EventBinding> binding;
    StatusCallback onConnect;
    StatusCallback onDisconnect;
    ReceiveCallback onReceive;
};

/// Each gives null when memory runs out, and a context that holds an error when the connect failed at once.
std::shared_ptr<AsyncContext> vudevidiConnect(const char* host, int port);
std::shared_ptr<AsyncContext> vudevidiConnectWithTimeout(const char* host, int port, long seconds, long microseconds);
std::shared_ptr<AsyncContext> vudevidiConnectNonBlock(const char* host, int port);
/// Counts as established only once the event loop has seen the connect complete.
std::shared_ptr<AsyncContext> vudevidiAsyncConnect(const char* host, int port);

/// Binds the context to the event loop. Its socket no longer blocks from here on, however it was connected.
void AttachToEventLoop(AsyncContext* context);
void vudevidiAsyncSetConnectCallback(AsyncContext* context, AsyncContext::StatusCallback callback);
void vudevidiAsyncSetDisconnectCallback(AsyncContext* context, AsyncContext::StatusCallback callback);
void vudevidiAsyncSetOnReceiveDataCallback(AsyncContext* context, AsyncContext::ReceiveCallback callback);
void vudevidiWantRead(AsyncContext* context);
void vudevidiWantWrite(AsyncContext* context);
void vudevidiWantWriteAndRead(AsyncContext* context);

/// The most that one read takes.
inline constexpr std::size_t kReadChunkSize = 16384;

/// Appends to the output buffer.
int vudevidiWriteBuffer(AsyncContext* context, const char* data, std::size_t length);
/// One write of the output buffer. `done`, when given, tells whether that emptied it.
int vudevidiBufferWrite(redisContext* connection, bool* done);
int vudevidiFlushBuffer(redisContext* connection, bool* done);
/// Writes for as long as the socket takes bytes.
int vudevidiFlush(redisContext* connection);
/// One read, handed to the receive callback.
int vudevidiBufferRead(AsyncContext* context);
/// One read into `buffer`; `count` is 0 when nothing has arrived.
int vudevidiBufferReadOnly(AsyncContext* context, char* buffer, std::size_t size, std::size_t* count);

void vudevidiAsyncHandleRead(AsyncContext* context);
void vudevidiAsyncHandleWrite(AsyncContext* context);
/// Frees the context, at once or, from inside the receive callback, when that returns. An established connection
/// reports it to the disconnect callback.
void vudevidiAsyncDisconnect(AsyncContext* context);
void vudevidiFree(AsyncContext* context);

/// Takes one length-prefixed frame out of a reader's buffer; `frame` is left empty until all of it is there.
int vudevidiReaderGetReply(redisReader* reader, std::string* frame);
/// Replies travel through the receive callback, so these have nothing to fetch.
int vudevidiGetReplyFromReader();
int vudevidiGetReply();

ssize_t netRead(int fd, char* buffer, std::size_t size);
ssize_t netWrite(int fd, const char* data, std::size_t length);

}  // namespace net
