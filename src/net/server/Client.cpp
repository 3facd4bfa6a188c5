/*
 * Manages client records from accepting a socket to deleting the record, and reads their input.
 * `AcceptClients` passes each socket to `Admit`, which creates the record, makes room among the
 * strangers and applies the overall limit; `ReadFromClient` then stores input and hands it to a
 * processing function. The global `server` holds the lists of all clients, of strangers and of
 * those waiting to be closed, and a record keeps its own node in each, so it can be unlinked
 * without a search. `freeClient` is where records are deleted, so no caller may touch a client
 * after it.
 */
#include "net/server/Client.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>
#include <utility>

#include "base/Clock.h"
#include "net/Result.h"
#include "net/ServerState.h"
#include "net/server/ClientOutput.h"
#include "net/util/Sockets.h"

namespace net {
namespace {

// The socket is made non-blocking before it is watched, because one slow client must not hold up
// the loop. Without a loop the result is false.
bool WatchSocket(Client* client, FileHandler onReadable) {
    anetNonBlock(nullptr, client->fd);
    anetEnableTcpNoDelay(nullptr, client->fd);
    if (server.tcpKeepAlive != 0) anetKeepAlive(nullptr, client->fd, server.tcpKeepAlive);
    return server.loop && aeCreateFileEvent(server.loop, client->fd, kReadable, onReadable, client) == kOk;
}

/// The stranger to make room for a newcomer: of those heard from least recently, the first that holds half of a
/// packet or request, which is what a crowd that holds places does; else the one heard from least. So a player who has
/// connected and not yet logged in, and has said nothing or all it had to say, keeps its place while such a crowd
/// comes and goes. Null when the newcomer is the only stranger.
Client* LeastWanted(const Client* newcomer) {
    // Bounds the work for each newcomer, however long the list is.
    constexpr int kLookedAt = 64;
    int looked = 0;
    for (auto* node = server.untrustedClients.head; node && looked < kLookedAt; node = node->next, ++looked) {
        if (node->value != newcomer && node->value->unfinishedSinceMs) return node->value;
    }
    // The head exists because `Bound` has already added the newcomer at the tail. For the same
    // reason a newcomer at the head is alone.
    Client* oldest = server.untrustedClients.head->value;
    return oldest == newcomer ? nullptr : oldest;
}

/// Counts the newcomer among the strangers, and drops one (`LeastWanted`) when they are too many, or when the server
/// has no room left for the newcomer: a crowd of strangers, however large, never keeps one out.
void Bound(Client* client) {
    // A limit of 0 or less turns the whole mechanism off, including the making of room under
    // `maxClients`.
    if (server.maxUntrustedClients <= 0 || !listAddNodeTail(&server.untrustedClients, client)) return;
    client->untrustedNode = server.untrustedClients.tail;
    // The newcomer is already counted, so a limit of 3 is exceeded when the fourth stranger
    // arrives. `cmp_greater` compares correctly even where one side is signed and the other is
    // not.
    const auto tooMany = [] {
        return std::cmp_greater(server.untrustedClients.length, server.maxUntrustedClients) ||
               std::cmp_greater(server.clients.length, server.maxClients);
    };
    // Each round frees one stranger and shortens both lists, so the loop ends at the latest when
    // the newcomer is the only one left.
    while (tooMany()) {
        Client* made = LeastWanted(client);
        if (!made) return;
        if (bnetLogs(kLogVerbose)) {
            bnetLog(kLogVerbose, "Closing a client not vouched for to make room: %s",
                    catClientInfoString("", made).c_str());
        }
        freeClient(made);
    }
}

void Admit(int fd, int flags, AcceptPolicy policy) {
    Client* client = policy.create(fd);
    // Runs before the test of `maxClients`, so that a stranger gives way before the newcomer is
    // refused.
    if (client) Bound(client);
    if (!client) {
        bnetLog(kLogWarning, "Error registering fd event for the new client: %s (fd=%d)", std::strerror(errno), fd);
    } else if (std::cmp_greater(server.clients.length, server.maxClients)) {
        // The refusal needs the record and its socket, so it comes before the client is freed.
        policy.refuse(client);
        ++server.rejectedConnections;
        freeClient(client);
    } else {
        ++server.acceptedConnections;
        client->flags |= flags;
        client->peerId.clear();  // A local client's is formed differently.
    }
}

void AcceptClients(int listener, int flags, AcceptPolicy policy) {
    // Limits the connections taken in one event, so that a burst of them does not keep the loop
    // from other clients.
    for (int i = 0; i < server.maxAcceptsPerEvent; ++i) {
        const bool local = flags & kLocalClient;
        std::string ip;
        int port = 0;
        const int fd = local ? anetUnixAccept(&server.networkError, listener)
                             : anetTcpAccept(&server.networkError, listener, &ip, &port);
        if (fd < 0) {
            // EAGAIN only says that no connection is waiting, which is the normal end of the loop.
            if (errno != EAGAIN) bnetLog(kLogWarning, "Accepting client connection: %s", server.networkError.c_str());
            return;
        }
        if (local) {
            bnetLog(kLogVerbose, "Accepted connection to %s", server.unixSocketPath.c_str());
        } else {
            bnetLog(kLogVerbose, "Accepted %s:%d", ip.c_str(), port);
        }
        Admit(fd, flags, policy);
    }
}

/// Returns whether the bytes were stored within the limit.
bool StoreInput(Client* client, std::string_view bytes) {
    const bool stored = client->queryBuffer.Append(bytes);
    client->queryBufferPeak = std::max(client->queryBufferPeak, client->queryBuffer.Size());
    client->lastInteraction = server.unixTime;
    client->lastInputMs = base::TickMilliseconds();
    server.inputBytes += bytes.size();
    // Moves a stranger to the tail, which keeps the list ordered by last input; `LeastWanted`
    // relies on the longest silent one being at the head.
    if (client->untrustedNode) {
        listDelNode(&server.untrustedClients, client->untrustedNode);
        client->untrustedNode =
            listAddNodeTail(&server.untrustedClients, client) ? server.untrustedClients.tail : nullptr;
    }
    // The limit is tested after appending, so a buffer exactly at the limit still passes.
    return stored && client->queryBuffer.Size() <= server.maxQueryBuffer;
}

std::string FlagLetters(int flags) {
    std::string letters;
    if (flags & kCloseAfterReply) letters += 'c';
    if (flags & kCloseSoon) letters += 'A';
    if (flags & kLocalClient) letters += 'U';
    return letters.empty() ? "N" : letters;
}

}  // namespace

// Takes over the socket and closes it on failure. With an fd of -1 the record has no socket, is
// not watched and does not join `server.clients`. The caller owns the result and ends it with
// `freeClient`.
Client* CreateClientRecord(int fd, FileHandler onReadable) {
    // Default-initializes the record: a member of a built-in type without an initializer has no
    // definite value until it is set.
    auto client = std::make_unique_for_overwrite<Client>();
    client->fd = fd;
    if (fd != -1) {
        if (!WatchSocket(client.get(), onReadable)) {
            // `close` may overwrite errno, which `Admit` reports, so it is saved across the call.
            const int failure = errno;
            close(fd);
            errno = failure;
            return nullptr;
        }
        if (listAddNodeTail(&server.clients, client.get())) client->node = server.clients.tail;
    }
    client->id = ++server.lastClientId;
    client->creationTime = client->lastInteraction = server.unixTime;
    client->replies.release = decrRefCountVoid;
    return client.release();
}

void freeClient(Client* client) {
    // Called first, while the socket is open and the record is still in its lists.
    if (_rbrigth.onDisconnect) _rbrigth.onDisconnect(_rbrigth.owner, client);
    bnetLog(kLogDebug, "DEBUG: Free Client : %d\n", client->fd);
    client->typeState = TypeState::kFreeing;
    if (server.currentClient == client) server.currentClient = nullptr;
    if (client->fd != -1) {
        // The events go before the socket is closed, since the system may give the same number to
        // the next connection.
        if (server.loop) aeDeleteFileEvent(server.loop, client->fd, kReadable | kWritable);
        close(client->fd);
    }
    // A node left behind in one of these lists would point to a deleted client.
    if (client->node) listDelNode(&server.clients, client->node);
    if (client->closeNode) listDelNode(&server.clientsToClose, client->closeNode);
    if (client->untrustedNode) listDelNode(&server.untrustedClients, client->untrustedNode);
    delete client;
}

void freeClientAsync(Client* client) {
    // The flag keeps a client from being queued twice, which would leave one node behind when it
    // is freed.
    if (client->flags & (kCloseSoon | kScriptingClient)) return;
    // When the node cannot be added the flag stays unset, so a later call can try again.
    if (!listAddNodeTail(&server.clientsToClose, client)) return;
    client->closeNode = server.clientsToClose.tail;
    client->flags |= kCloseSoon;
    client->lastProgressMs = base::TickMilliseconds();
}

// `freeClient` unlinks the head through its `closeNode`, which moves the loop on. Clients queued
// meanwhile by a disconnect handler are freed too.
void freeClientsInAsyncFreeQueue() {
    while (server.clientsToClose.head) freeClient(server.clientsToClose.head->value);
}

void TrustClient(Client* client) {
    // The node is cleared as it is removed, so a second call, or `freeClient` later, does not
    // remove it again.
    if (client->untrustedNode) listDelNode(&server.untrustedClients, std::exchange(client->untrustedNode, nullptr));
    // Served in every pass, ahead of the strangers.
    if (server.loop && client->fd >= 0) aeSetFileEventFavoured(server.loop, client->fd, true);
}

void NoteUnfinishedInput(Client* client) {
    // Keeps the first time, so that further bytes of the same packet do not extend its deadline.
    if (!client->unfinishedSinceMs) client->unfinishedSinceMs = client->lastInputMs;
}

// True means that the client has been deleted. A client already queued for closing is left to that
// queue.
bool CloseIfInputOverdue(Client* client) {
    if (!client->unfinishedSinceMs || (client->flags & kCloseSoon)) return false;
    const bool request = client->clientType == ClientType::kHttp;
    const int limit = request ? server.requestTimeMs : server.frameTimeMs;
    const std::int64_t now = base::TickMilliseconds();
    // Measures the whole packet or request, while `stalled` below measures the silence since the
    // last byte. With a limit of 5000 ms, input unfinished since 1000 is late at 6000, even if
    // bytes came at 5900. A limit of 0 turns either test off.
    const bool late = limit > 0 && now - *client->unfinishedSinceMs >= limit;
    const bool stalled = server.inputStallMs > 0 && now - client->lastInputMs >= server.inputStallMs;
    if (!late && !stalled) return false;
    if (bnetLogs(kLogVerbose)) {
        bnetLog(kLogVerbose, "Closing client whose %s %s: %s", request ? "request" : "packet",
                late ? "took too long" : "stalled", catClientInfoString("", client).c_str());
    }
    freeClient(client);
    return true;
}

void AcceptTcpClients(int listener, AcceptPolicy policy) {
    AcceptClients(listener, 0, policy);
}

void AcceptLocalClients(int listener, AcceptPolicy policy) {
    AcceptClients(listener, kLocalClient, policy);
}

void ReadFromClient(Client* client, std::size_t limit, void (*process)(Client* client)) {
    char bytes[kMaxClientRead];
    // Reads at most one local buffer per call. A count of 0 is taken for the peer's close, so
    // `limit` must not be 0.
    const ssize_t count = anetRead_S(client->fd, bytes, std::min(limit, sizeof bytes));
    // Nothing was read but the connection is sound, so the client stays for the next event.
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;

    if (count < 0) {
        bnetLog(kLogVerbose, "Reading from client: %s", std::strerror(errno));
        freeClient(client);
    } else if (count == 0) {
        bnetLog(kLogVerbose, "Client closed connection");
        freeClient(client);
    } else if (!StoreInput(client, {bytes, static_cast<std::size_t>(count)})) {
        // The bytes themselves stay out of the log: they may hold a password.
        if (bnetLogs(kLogWarning)) {
            bnetLog(kLogWarning, "Closing client that reached max query buffer length: %s",
                    catClientInfoString("", client).c_str());
        }
        freeClient(client);
    } else {
        server.currentClient = client;
        process(client);
        // Uses no member of the client, because `process` may have freed it.
        server.currentClient = nullptr;
    }
}

std::string formatPeerId(std::string_view address, int port) {
    // An IPv6 address contains colons itself, so brackets set it apart from the port.
    const bool ipv6 = address.find(':') != std::string_view::npos;
    return (ipv6 ? "[" : "") + std::string(address) + (ipv6 ? "]:" : ":") + std::to_string(port);
}

int genClientPeerId(const Client* client, std::string* peerId) {
    // A local socket's peer has no address or port, so the listening path and a port of 0 stand
    // in.
    if (client->flags & kLocalClient) {
        *peerId = server.unixSocketPath + ":0";
        return kOk;
    }
    std::string ip;
    int port = 0;
    const int result = anetPeerToString(client->fd, &ip, &port);
    *peerId = formatPeerId(ip, port);
    // The text is written even when the lookup has failed; only the result tells.
    return result;
}

const std::string& getClientPeerId(Client* client) {
    // Formed once and then kept; an empty string means not yet formed, which is why `Admit` clears
    // it after setting the flags.
    if (client->peerId.empty()) genClientPeerId(client, &client->peerId);
    return client->peerId;
}

// Appends to the text passed in and returns it. The client is not const because its peer id may be
// formed on the way.
std::string catClientInfoString(std::string text, Client* client) {
    const int events = server.loop ? aeGetFileEvents(server.loop, client->fd) : kNoEvents;
    std::ostringstream line;
    line << "id=" << client->id << " addr=" << getClientPeerId(client) << " fd=" << client->fd;
    line << " name=" << client->name << " age=" << server.unixTime - client->creationTime;
    line << " idle=" << server.unixTime - client->lastInteraction << " flags=" << FlagLetters(client->flags);
    line << " qbuf=" << client->queryBuffer.Size() << " qbuf-free=" << client->queryBuffer.FreeSpace();
    line << " obl=" << client->bufferPosition << " oll=" << client->replies.length;
    line << " omem=" << getClientOutputBufferMemoryUsage(client);
    line << " events=" << (events & kReadable ? "r" : "") << (events & kWritable ? "w" : "");
    return text.append(line.str());
}

std::string getAllClientsInfoString() {
    std::string text;
    for (auto* node = server.clients.head; node; node = node->next) {
        // Moving the text in and out lets one string grow, instead of copying all earlier lines
        // for each client.
        text = catClientInfoString(std::move(text), node->value) + '\n';
    }
    return text;
}

// The two maxima are independent and may come from different clients; both are 0 without clients.
// The first counts list entries, not bytes.
void getClientsMaxBuffers(std::size_t* longestReplyList, std::size_t* biggestQueryBuffer) {
    *longestReplyList = *biggestQueryBuffer = 0;
    for (auto* node = server.clients.head; node; node = node->next) {
        *longestReplyList = std::max(*longestReplyList, node->value->replies.length);
        *biggestQueryBuffer = std::max(*biggestQueryBuffer, node->value->queryBuffer.Size());
    }
}

}  // namespace net
