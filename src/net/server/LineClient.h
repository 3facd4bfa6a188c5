// Accepted connections that are answered in a line-oriented reply format. The server core's listeners do not use this
// flavour (see FramedClient.h); a program registers these handlers itself.
#pragma once

#include <cstdint>
#include <string_view>

#include "net/server/Client.h"

namespace net {

void acceptTcpHandler(aeEventLoop* loop, int listener, void* data, int mask);
void acceptUnixHandler(aeEventLoop* loop, int listener, void* data, int mask);
/// Null, with the socket closed, when it cannot be watched.
Client* createClient(int fd);
void readQueryFromClient(aeEventLoop* loop, int fd, void* client, int mask);
void sendReplyToClient(aeEventLoop* loop, int fd, void* client, int mask);

/// Succeeds when the first line is complete and splits into arguments. A line that never can is answered with an
/// error, after which the client closes.
int processInlineBuffer(Client* client);

int prepareClientToWrite(Client* client);
void addReplyString(Client* client, std::string_view bytes);
void addReply(Client* client, const Sds& text);
void addReplySds(Client* client, Sds text);

void addReplyError(Client* client, std::string_view text);
void addReplyErrorLength(Client* client, const char* text, std::size_t length);
/// Line breaks in the result become blanks.
void addReplyErrorFormat(Client* client, const char* format, ...) __attribute__((format(printf, 2, 3)));
void addReplyStatus(Client* client, std::string_view text);
void addReplyStatusLength(Client* client, const char* text, std::size_t length);
void addReplyStatusFormat(Client* client, const char* format, ...) __attribute__((format(printf, 2, 3)));

void addReplyLongLongWithPrefix(Client* client, std::int64_t value, char prefix);
void addReplyLongLong(Client* client, std::int64_t value);
void addReplyMultiBulkLen(Client* client, std::int64_t count);
void addReplyBulkLen(Client* client, const Sds& text);
void addReplyBulk(Client* client, const Sds& text);
void addReplyBulkCBuffer(Client* client, const char* data, std::size_t length);
/// A null text is the absent bulk.
void addReplyBulkCString(Client* client, const char* text);
void addReplyBulkLongLong(Client* client, std::int64_t value);
void addReplyDouble(Client* client, double value);

/// Holds the place of an element count that is known only later, but before the event loop's next pass. Null when the
/// client takes no output, which the setter accepts.
ListNode<Sds>* addDeferredMultiBulkLength(Client* client);
void setDeferredMultiBulkLength(Client* client, ListNode<Sds>* placeholder, long count);

/// A few passes over the sockets, for use in the middle of long work. Returns the events handled.
int processEventsWhileBlocked();

// These clients have no commands, are never paused and are all of one class, so the rest has nothing to do.

inline constexpr int kNormalClientClass = 0;

inline void processInputBuffer(Client*) {}
inline int processMultibulkBuffer() {
    return -1;
}
inline void resetClient(Client*) {}
inline void clientCommand(Client*) {}
inline void rewriteClientCommandVector(Client*) {}
inline void disconnectSlaves() {}
inline void flushSlavesOutputBuffers() {}
inline void pauseClients() {}
inline bool clientsArePaused() {
    return false;
}
inline int getClientType() {
    return kNormalClientClass;
}
/// -1 for an unknown name.
int getClientTypeByName(std::string_view name);
/// Null for an unknown class.
const char* getClientTypeName(int type);

}  // namespace net
