#include "net/server/LineClient.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "net/Result.h"
#include "net/ServerCore.h"
#include "net/StringUtil.h"
#include "net/server/ClientOutput.h"
#include "net/util/Conversions.h"
#include "net/util/Sockets.h"

namespace net {
namespace {

constexpr std::size_t kReadSize = 16384;
constexpr std::size_t kMaxInlineRequest = 65536;
constexpr int kPassesWhileBlocked = 4;
constexpr std::string_view kLineEnd = "\r\n";
constexpr const char* kNormalClassName = "normal";

void Refuse(Client* client) {
    constexpr std::string_view kRefusal = "-ERR max number of clients reached\r\n";
    anetWrite_S(client->fd, kRefusal.data(), kRefusal.size());
}

constexpr AcceptPolicy kAcceptPolicy{.create = createClient, .refuse = Refuse};

int RejectRequest(Client* client, std::string_view reason) {
    addReplyError(client, reason);
    if (server.verbosity < kLogNotice) {
        bnetLog(kLogVerbose, "Protocol error from client: %s", catClientInfoString("", client).c_str());
    }
    client->flags |= kCloseAfterReply;
    return kFailed;
}

bool SplitsIntoArguments(const std::string& line) {
    int count = 0;
    sds* arguments = sdssplitargs(line.c_str(), &count);
    const bool split = arguments != nullptr;
    sdsfreesplitres(arguments, count);
    return split;
}

void AddLine(Client* client, std::string_view prefix, std::string_view text) {
    for (const std::string_view piece : {prefix, text, kLineEnd}) {
        if (!piece.empty()) addReplyString(client, piece);
    }
}

void AddBulkLength(Client* client, std::size_t length) {
    addReplyLongLongWithPrefix(client, static_cast<std::int64_t>(length), '$');
}

}  // namespace

void acceptTcpHandler(aeEventLoop*, int listener, void*, int) {
    AcceptTcpClients(listener, kAcceptPolicy);
}

void acceptUnixHandler(aeEventLoop*, int listener, void*, int) {
    AcceptLocalClients(listener, kAcceptPolicy);
}

Client* createClient(int fd) {
    return CreateClientRecord(fd, readQueryFromClient);
}

void readQueryFromClient(aeEventLoop*, int, void* client, int) {
    ReadFromClient(static_cast<Client*>(client), kReadSize, processInputBuffer);
}

void sendReplyToClient(aeEventLoop*, int, void* client, int) {
    WriteToClient(static_cast<Client*>(client), {.buffer = "Pos3", .list = "Pos4"});
}

int processInlineBuffer(Client* client) {
    const std::string_view input = client->queryBuffer.View();
    const std::size_t lineFeed = input.find('\n');
    if (lineFeed == std::string_view::npos) {
        if (input.size() <= kMaxInlineRequest) return kFailed;
        return RejectRequest(client, "Protocol error: too big inline request");
    }
    std::string line(input.substr(0, lineFeed));
    if (line.ends_with('\r')) line.pop_back();
    return SplitsIntoArguments(line) ? kOk : RejectRequest(client, "Protocol error: unbalanced quotes in request");
}

int prepareClientToWrite(Client* client) {
    return ArmWriteHandler(client, sendReplyToClient);
}

void addReplyString(Client* client, std::string_view bytes) {
    if (prepareClientToWrite(client) != kOk) return;
    if (_addReplyToBuffer(client, bytes) != kOk) _addReplyStringToList(client, bytes);
}

void addReply(Client* client, const Sds& text) {
    addReplyString(client, text.View());
}

void addReplySds(Client* client, Sds text) {
    if (prepareClientToWrite(client) != kOk) return;
    if (_addReplyToBuffer(client, text.View()) != kOk) _addReplySdsToList(client, std::move(text));
}

void addReplyError(Client* client, std::string_view text) {
    AddLine(client, "-ERR ", text);
}

void addReplyErrorLength(Client* client, const char* text, std::size_t length) {
    addReplyError(client, {text, length});
}

void addReplyErrorFormat(Client* client, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatText(format, arguments);
    va_end(arguments);
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    addReplyError(client, text);
}

void addReplyStatus(Client* client, std::string_view text) {
    AddLine(client, "+", text);
}

void addReplyStatusLength(Client* client, const char* text, std::size_t length) {
    addReplyStatus(client, {text, length});
}

void addReplyStatusFormat(Client* client, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    addReplyStatus(client, FormatText(format, arguments));
    va_end(arguments);
}

void addReplyLongLongWithPrefix(Client* client, std::int64_t value, char prefix) {
    AddLine(client, {&prefix, 1}, std::to_string(value));
}

void addReplyLongLong(Client* client, std::int64_t value) {
    addReplyLongLongWithPrefix(client, value, ':');
}

void addReplyMultiBulkLen(Client* client, std::int64_t count) {
    addReplyLongLongWithPrefix(client, count, '*');
}

void addReplyBulkLen(Client* client, const Sds& text) {
    AddBulkLength(client, text.Size());
}

void addReplyBulk(Client* client, const Sds& text) {
    addReplyBulkCBuffer(client, text.View().data(), text.Size());
}

void addReplyBulkCBuffer(Client* client, const char* data, std::size_t length) {
    AddBulkLength(client, length);
    AddLine(client, "", {data, length});
}

void addReplyBulkCString(Client* client, const char* text) {
    if (text) {
        addReplyBulkCBuffer(client, text, std::strlen(text));
    } else {
        addReplyString(client, "$-1\r\n");
    }
}

void addReplyBulkLongLong(Client* client, std::int64_t value) {
    addReplyBulkCString(client, std::to_string(value).c_str());
}

void addReplyDouble(Client* client, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    addReplyBulkCString(client, text);
}

ListNode<Sds>* addDeferredMultiBulkLength(Client* client) {
    if (prepareClientToWrite(client) != kOk) return nullptr;
    const std::size_t before = client->replies.length;
    AppendReplyElement(client, Sds());
    return client->replies.length > before ? client->replies.tail : nullptr;
}

void setDeferredMultiBulkLength(Client* client, ListNode<Sds>* placeholder, long count) {
    if (!placeholder) return;
    ExtendReply(client, placeholder->value, "*" + std::to_string(count).append(kLineEnd));
    // An empty follower is another placeholder, whose node its owner still needs.
    ListNode<Sds>* follower = placeholder->next;
    if (follower && !follower->value->Empty() && ExtendReply(client, placeholder->value, follower->value->View())) {
        DropReply(client, follower);
    }
}

int processEventsWhileBlocked() {
    return ProcessEventsWithoutWaiting(kPassesWhileBlocked, kFileEvents);
}

int getClientTypeByName(std::string_view name) {
    return StringUtil::equalsIgnoringCase(name, kNormalClassName) ? kNormalClientClass : kFailed;
}

const char* getClientTypeName(int type) {
    return type == kNormalClientClass ? kNormalClassName : nullptr;
}

}  // namespace net
