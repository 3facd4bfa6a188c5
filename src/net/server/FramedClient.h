// The accepted connections of the server core's listeners. The first bytes decide whether a peer speaks packets or
// HTTP; packets are cut out here, and everything is handed on through the `_rbrigth` callbacks.
#pragma once

#include <optional>
#include <string_view>

#include "net/server/Client.h"

namespace net {

void acceptTcpHandlerZazuvo(aeEventLoop* loop, int listener, void* data, int mask);
void acceptUnixHandlerZazuvo(aeEventLoop* loop, int listener, void* data, int mask);
/// Null, with the socket closed, when it cannot be watched.
Client* createClientZazuvo(int fd);

void readQueryFromClientZazuvo(aeEventLoop* loop, int fd, void* client, int mask);
/// Detects the client's type once, and hands on what is buffered. It may free the client.
void processInputBufferZazuvo(Client* client);
/// Nothing while the bytes so far may still become an HTTP request head or a policy request.
std::optional<ClientType> GetClientType(const Client* client);
/// Each sets a detected client up. The first frees the client, and fails, when its first frame has no length.
int processInputBufferZazuvo_zazuvo(Client* client);
void processInputBufferZazuvo_http(Client* client);
void processInputBufferZazuvo_flash(Client* client);
void handleInputBufferZazuvo_Zazuvo(Client* client);
void handleInputBufferZazuvo_Http(Client* client);

int prepareClientToWriteZazuvo(Client* client);
void addReplyStringZazuvo(Client* client, std::string_view bytes);
void _addReplyStringToListZazuvo(Client* client, std::string_view bytes);
void writeReplyToClientZazuvo(aeEventLoop* loop, int fd, void* client, int mask);
void decrRefCountVoidZazuvo(Sds* text);

/// Frees a client that has not shown what it speaks within the idle time from its accept, so that connections which
/// send nothing, or never finish a request head, cannot hold on to their places. Returns whether it did.
bool CloseIfStillUnidentified(Client* client);

/// How long a closing client's peer may take none of its output before it is given up.
inline constexpr int kCloseStallLimitMs = 12'000;
/// Clients that one run of the cron frees of those closed asynchronously.
inline constexpr int kMostFreedPerCron = 64;
/// Frees each client that is marked for closing and has written its output, or has stalled, up to
/// `kMostFreedPerCron`; the rest wait for the next run.
void freeClientsInAsyncFreeQueueZazuvo();

}  // namespace net
