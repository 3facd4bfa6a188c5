#include "net/server/FramedClient.h"

#include <algorithm>

#include "base/Clock.h"
#include "net/Framing.h"
#include "net/Result.h"
#include "net/ServerState.h"
#include "net/http/HttpConnection.h"
#include "net/server/ClientOutput.h"

namespace net {
namespace {

constexpr std::string_view kPolicyRequest = "<policy-file-request/>";
constexpr std::string_view kPolicyAnswer =
    "<cross-domain-policy><allow-access-from domain='*' to-ports='*' /></cross-domain-policy>";

void Refuse(Client*) {
    bnetLog(kLogWarning, "Max number of clients reached");
}

constexpr AcceptPolicy kAcceptPolicy{.create = createClientZazuvo, .refuse = Refuse};

/// Longer than any method that http-parser knows.
constexpr std::size_t kLongestMethod = 16;

/// Whether the bytes can be the start of a request line: a method in capitals, then anything. A packet can never
/// look like one, since its length keeps its first byte below the capitals.
bool MayBeginHttpRequest(std::string_view input) {
    const std::size_t methodEnd = input.find(' ');
    const std::string_view method = input.substr(0, std::min(methodEnd, kLongestMethod + 1));
    if (method.empty() || method.size() > kLongestMethod || method.front() < 'A' || method.front() > 'Z') return false;
    return std::ranges::all_of(method, [](char c) { return (c >= 'A' && c <= 'Z') || c == '-'; });
}

bool TakesInput(const Client* client) {
    return !(client->flags & (kScriptingClient | kCloseSoon)) && client->typeState != TypeState::kFreeing;
}

void SetType(Client* client, ClientType type) {
    client->clientType = type;
    client->typeState = TypeState::kDetected;
}

int HandOn(Client* client, std::string_view data) {
    return _rbrigth.onData ? _rbrigth.onData(_rbrigth.owner, client, data) : kFailed;
}

/// Returns whether the client is now connected; if not, it may have been freed.
bool Detect(Client* client) {
    if (client->queryBuffer.Size() < kFramePrefixSize) return false;
    const std::optional<ClientType> type = GetClientType(client);
    if (!type) return false;
    switch (*type) {
        case ClientType::kPolicyRequest:
            processInputBufferZazuvo_flash(client);
            break;
        case ClientType::kHttp:
            processInputBufferZazuvo_http(client);
            break;
        case ClientType::kBinary:
            if (processInputBufferZazuvo_zazuvo(client) != kOk) return false;
            break;
        default:
            freeClientAsync(client);
            return false;
    }
    if (_rbrigth.onConnect) _rbrigth.onConnect(_rbrigth.owner, client);
    return true;
}

}  // namespace

void acceptTcpHandlerZazuvo(aeEventLoop*, int listener, void*, int) {
    AcceptTcpClients(listener, kAcceptPolicy);
}

void acceptUnixHandlerZazuvo(aeEventLoop*, int listener, void*, int) {
    AcceptLocalClients(listener, kAcceptPolicy);
}

Client* createClientZazuvo(int fd) {
    Client* client = CreateClientRecord(fd, readQueryFromClientZazuvo);
    if (!client) return nullptr;
    client->replies.release = decrRefCountVoidZazuvo;
    client->clientType = ClientType::kUnknown;
    if (server.verbosity <= kLogDebug) {
        bnetLog(kLogDebug, "DEBUG: connected : fd: %d\n", fd);
        bnetLog(kLogDebug, "client info : %s\n", catClientInfoString("", client).c_str());
    }
    return client;
}

void readQueryFromClientZazuvo(aeEventLoop*, int, void* client, int) {
    ReadFromClient(static_cast<Client*>(client), kMaxClientRead, processInputBufferZazuvo);
}

void processInputBufferZazuvo(Client* client) {
    if (client->typeState == TypeState::kUndetected) NoteUnfinishedInput(client);
    if (client->typeState == TypeState::kUndetected && TakesInput(client) && !Detect(client)) return;
    if (client->flags & kCloseSoon) client->queryBuffer.Clear();  // Nobody will look at it any more.
    if (!TakesInput(client)) return;

    switch (client->clientType) {
        case ClientType::kBinary:
            handleInputBufferZazuvo_Zazuvo(client);
            break;
        case ClientType::kWebSocket:
        case ClientType::kHttp:
            handleInputBufferZazuvo_Http(client);
            break;
        default:
            bnetLog(kLogWarning, "Error Client Type: [%d]", static_cast<int>(client->clientType));
    }
}

std::optional<ClientType> GetClientType(const Client* client) {
    const std::string_view input = client->queryBuffer.View();
    const std::string_view text = input.substr(0, input.find('\0'));
    if (text == kPolicyRequest) return ClientType::kPolicyRequest;
    if (text.size() == input.size() && kPolicyRequest.starts_with(text)) return std::nullopt;
    if (text.find("\r\n\r\n") != std::string_view::npos) return ClientType::kHttp;
    if (MayBeginHttpRequest(input)) {
        // A head that will not end is the HTTP parser's to refuse, with the status that says why.
        if (input.size() > kfBnetHttpConnection::ms_maxHeaderSize) return ClientType::kHttp;
        return std::nullopt;
    }
    return ReadPacketLen(input) == -1 ? ClientType::kUnknown : ClientType::kBinary;
}

int processInputBufferZazuvo_zazuvo(Client* client) {
    if (ReadPacketLen(client->queryBuffer.View()) <= 0) {
        freeClient(client);
        return kFailed;
    }
    SetType(client, ClientType::kBinary);
    return kOk;
}

void processInputBufferZazuvo_http(Client* client) {
    SetType(client, ClientType::kHttp);
}

void processInputBufferZazuvo_flash(Client* client) {
    SetType(client, ClientType::kBinary);
    addReplyStringZazuvo(client, kPolicyAnswer);
    client->queryBuffer.Clear();
}

void handleInputBufferZazuvo_Zazuvo(Client* client) {
    // Consumed in one go at the end, since each removal moves all that is behind it.
    std::string_view rest = client->queryBuffer.View();
    while (rest.size() >= kFramePrefixSize && TakesInput(client) && !(client->flags & kCloseAfterReply)) {
        const int length = ReadPacketLen(rest);
        if (length < 0) return freeClientAsync(client);
        const std::size_t frameSize = kFramePrefixSize + length;
        if (rest.size() < frameSize) break;
        if (HandOn(client, rest.substr(0, length > 0 ? frameSize : 0)) != kOk) return freeClientAsync(client);
        rest.remove_prefix(frameSize);
    }
    const std::size_t consumed = client->queryBuffer.Size() - rest.size();
    client->queryBuffer.Consume(consumed);
    // What is left began with the read that completed the last frame.
    if (consumed > 0 || rest.empty()) client->unfinishedSinceMs.reset();
    if (!rest.empty()) NoteUnfinishedInput(client);
}

void handleInputBufferZazuvo_Http(Client* client) {
    HandOn(client, client->queryBuffer.View());
}

int prepareClientToWriteZazuvo(Client* client) {
    return ArmWriteHandler(client, writeReplyToClientZazuvo);
}

void addReplyStringZazuvo(Client* client, std::string_view bytes) {
    if (prepareClientToWriteZazuvo(client) != kOk) return;
    if (_addReplyToBuffer(client, bytes) != kOk) _addReplyStringToListZazuvo(client, bytes);
}

void _addReplyStringToListZazuvo(Client* client, std::string_view bytes) {
    AppendReplyElement(client, Sds(bytes));
}

void writeReplyToClientZazuvo(aeEventLoop*, int, void* client, int) {
    WriteToClient(static_cast<Client*>(client), {.buffer = "Pos1", .list = "Pos2"});
}

void decrRefCountVoidZazuvo(Sds* text) {
    decrRefCountVoid(text);
}

bool CloseIfStillUnidentified(Client* client) {
    const bool unidentified = client->clientType == ClientType::kUnknown && client->typeState == TypeState::kUndetected;
    if (!unidentified || server.maxIdleTime <= 0 || server.unixTime - client->creationTime < server.maxIdleTime) {
        return false;
    }
    if (bnetLogs(kLogVerbose)) {
        bnetLog(kLogVerbose, "Closing client that did not show its kind within %d seconds: %s", server.maxIdleTime,
                catClientInfoString("", client).c_str());
    }
    freeClient(client);
    return true;
}

void freeClientsInAsyncFreeQueueZazuvo() {
    ListIterator<Client> queue;
    listRewind(&server.clientsToClose, &queue);
    // Those beyond it wait for the next run, so that a crowd that was turned away together is freed in short turns.
    int freed = 0;
    while (freed < kMostFreedPerCron) {
        const ListNode<Client>* node = listNext(&queue);
        if (!node) break;
        Client* client = node->value;
        const bool stillWriting =
            client->HasOutput() && base::TickMilliseconds() - client->lastProgressMs < kCloseStallLimitMs &&
            aeCreateFileEvent(server.loop, client->fd, kWritable, writeReplyToClientZazuvo, client) == kOk;
        if (!stillWriting) {
            freeClient(client);
            ++freed;
        }
    }
}

}  // namespace net
