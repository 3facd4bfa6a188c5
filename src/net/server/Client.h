// The record of one accepted connection, and the steps of its life that do not depend on what the peer speaks:
// accepting, reading, describing and freeing. A record lives from its creation to `freeClient`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "net/EventLoop.h"
#include "net/Sds.h"
#include "net/util/List.h"

namespace net {

class kfBnetHandler;

enum ClientFlags : int {
    /// It takes no further output, and is freed once what it has is written.
    kCloseAfterReply = 64,
    /// It has no socket and is never closed.
    kScriptingClient = 256,
    /// It is in the list of clients to close.
    kCloseSoon = 1024,
    kLocalClient = 2048,
};

enum class ClientType : std::int16_t { kBinary = 0, kWebSocket = 1, kHttp = 2, kPolicyRequest = 3, kUnknown = 4 };
enum class TypeState : std::int16_t { kUndetected = 0, kDetected = 1, kFreeing = 2 };

struct Client {
    static constexpr std::size_t kOutputBufferSize = 16384;

    bool HasOutput() const { return bufferPosition > 0 || replies.length > 0; }

    std::uint64_t id = 0;
    /// -1 for a record without a socket.
    int fd = -1;
    std::string peerId;
    std::string name;
    int flags = 0;
    std::time_t creationTime = 0;
    std::time_t lastInteraction = 0;

    /// Received and not yet consumed.
    Sds queryBuffer;
    /// Its greatest length since the cron last looked.
    std::size_t queryBufferPeak = 0;
    /// The tick of the last read.
    std::int64_t lastInputMs = 0;
    /// The tick of the first byte of the packet or request that has yet to be whole; none between them.
    std::optional<std::int64_t> unfinishedSinceMs;

    /// Output goes here first, and to `replies` from the first piece that does not fit until that list is empty again.
    std::array<char, kOutputBufferSize> buffer;
    std::size_t bufferPosition = 0;
    List<Sds> replies;
    /// The memory that the strings of `replies` occupy.
    std::size_t replyBytes = 0;
    /// How much of `buffer`, or else of the first reply, is written.
    std::size_t sentLength = 0;
    /// The tick of the last write or of the request to close, whichever came later.
    std::int64_t lastProgressMs = 0;
    /// The tick since which the output has been at or above the soft limit.
    std::optional<std::int64_t> overSoftLimitSinceMs;

    /// Created and deleted by the server object's callbacks.
    kfBnetHandler* netHandler = nullptr;
    TypeState typeState = TypeState::kUndetected;
    ClientType clientType = ClientType::kBinary;

    /// Its places in the server's two lists, so that leaving them takes no search.
    ListNode<Client>* node = nullptr;
    ListNode<Client>* closeNode = nullptr;
    /// Its place among those not vouched for, if it is one.
    ListNode<Client>* untrustedNode = nullptr;
};

/// A record whose socket, unless -1, is read by `onReadable`. Null, with the socket closed, when it cannot be watched.
Client* CreateClientRecord(int fd, FileHandler onReadable);
/// Reports the disconnect, closes the socket and deletes the record.
void freeClient(Client* client);
/// Leaves that to the cron, so it is safe from inside the client's own callbacks.
void freeClientAsync(Client* client);
/// Frees every such client without waiting for its output.
void freeClientsInAsyncFreeQueue();
/// Takes the client out of the bound on strangers.
void TrustClient(Client* client);
/// Notes the first byte of something unfinished, unless one is noted.
void NoteUnfinishedInput(Client* client);
/// Frees a client whose unfinished packet or request has run out of time or has stalled. Returns whether it did.
bool CloseIfInputOverdue(Client* client);

/// How a listener takes on a connection.
struct AcceptPolicy {
    Client* (*create)(int fd);
    /// Runs before a client that exceeds the maximum is freed.
    void (*refuse)(Client* client);
};
void AcceptTcpClients(int listener, AcceptPolicy policy);
void AcceptLocalClients(int listener, AcceptPolicy policy);

inline constexpr std::size_t kMaxClientRead = 32768;
/// One read of up to `limit` bytes into the query buffer, then `process`. An error or the stream's end frees the
/// client.
void ReadFromClient(Client* client, std::size_t limit, void (*process)(Client* client));

std::string formatPeerId(std::string_view address, int port);
/// Fails when the socket has no peer.
int genClientPeerId(const Client* client, std::string* peerId);
const std::string& getClientPeerId(Client* client);
/// Appends a one-line description for the log, which holds none of the client's bytes.
std::string catClientInfoString(std::string text, Client* client);
std::string getAllClientsInfoString();
void getClientsMaxBuffers(std::size_t* longestReplyList, std::size_t* biggestQueryBuffer);

}  // namespace net
