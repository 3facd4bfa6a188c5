#include "net/server/ClientOutput.h"

#include <malloc.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "base/Clock.h"
#include "net/Result.h"
#include "net/ServerState.h"
#include "net/util/Sockets.h"

namespace net {
namespace {

/// A write handler yields to the other sockets once it is past this.
constexpr std::size_t kMaxWritePerEvent = 65536;
constexpr std::size_t kMaxJoinedReply = 16384;
constexpr std::size_t kReplyElementOverhead = 32;
constexpr std::int64_t kMillisPerSecond = 1000;

/// One write from the front of the output. Returns the count, or -1 with errno set.
ssize_t WriteFront(Client* client, WriteLabels labels) {
    const bool fromBuffer = client->bufferPosition > 0;
    const std::string_view front = fromBuffer ? std::string_view(client->buffer.data(), client->bufferPosition)
                                              : client->replies.head->value->View();
    const std::string_view rest = front.substr(client->sentLength);

    ssize_t written = 0;
    if (!rest.empty()) {
        written = anetWrite_S(client->fd, rest.data(), rest.size());
        const int failure = errno;
        bnetLog(kLogWarning, "%s, Send Msg To Client, FD: [%d], Len: [%d]", fromBuffer ? labels.buffer : labels.list,
                client->fd, static_cast<int>(written));
        errno = written == 0 ? EAGAIN : failure;
        if (written <= 0) return kFailed;
    }

    client->sentLength += written;
    if (client->sentLength < front.size()) return written;
    client->sentLength = 0;
    if (fromBuffer) {
        client->bufferPosition = 0;
    } else {
        DropReply(client, client->replies.head);
    }
    return written;
}

bool JoinOntoLastReply(Client* client, std::string_view bytes) {
    Sds* last = dupLastObjectIfNeeded(&client->replies);
    // An empty string is a placeholder that waits for its length.
    if (!last || last->Empty() || last->Size() + bytes.size() > kMaxJoinedReply) return false;
    return ExtendReply(client, last, bytes);
}

}  // namespace

int ArmWriteHandler(Client* client, FileHandler onWritable) {
    if (client->flags & kScriptingClient) return kOk;
    if (client->fd <= 0) return kFailed;
    if (client->HasOutput()) return kOk;
    if (server.loop && aeCreateFileEvent(server.loop, client->fd, kWritable, onWritable, client) == kOk) return kOk;
    freeClientAsync(client);
    return kFailed;
}

void WriteToClient(Client* client, WriteLabels labels) {
    std::size_t total = 0;
    while (client->HasOutput() && total <= kMaxWritePerEvent) {
        const ssize_t written = WriteFront(client, labels);
        if (written < 0 && (errno == EAGAIN || errno == EINTR)) break;
        if (written < 0) {
            bnetLog(kLogVerbose, "Error writing to client: %s", std::strerror(errno));
            freeClient(client);
            return;
        }
        total += written;
    }
    if (total > 0) {
        client->lastInteraction = server.unixTime;
        client->lastProgressMs = base::TickMilliseconds();
        // The soft limit is for a peer that does not read: one that takes bytes, however slowly, has its time anew.
        if (client->overSoftLimitSinceMs) client->overSoftLimitSinceMs = client->lastProgressMs;
    }
    if (client->HasOutput()) return;
    aeDeleteFileEvent(server.loop, client->fd, kWritable);
    if (client->flags & kCloseAfterReply) freeClient(client);
}

int _addReplyToBuffer(Client* client, std::string_view bytes) {
    if (client->flags & kCloseAfterReply) return kOk;
    if (client->replies.length > 0 || bytes.size() > client->buffer.size() - client->bufferPosition) return kFailed;
    client->bufferPosition += bytes.copy(client->buffer.data() + client->bufferPosition, bytes.size());
    return kOk;
}

void AppendReplyElement(Client* client, Sds text) {
    if (client->flags & kCloseAfterReply) return;
    auto element = std::make_unique<Sds>(std::move(text));
    if (!listAddNodeTail(&client->replies, element.get())) {
        bnetLog(kLogWarning, "Add Reply To List Error");
        return;
    }
    client->replyBytes += getStringObjectSdsUsedMemory(*element.release());
    asyncCloseClientOnOutputBufferLimitReached(client);
}

void _addReplySdsToList(Client* client, Sds text) {
    if (client->flags & kCloseAfterReply) return;
    if (!JoinOntoLastReply(client, text.View())) AppendReplyElement(client, std::move(text));
}

void _addReplyObjectToList(Client* client, const Sds& text) {
    _addReplySdsToList(client, text);
}

void _addReplyStringToList(Client* client, std::string_view bytes) {
    _addReplySdsToList(client, Sds(bytes));
}

bool ExtendReply(Client* client, Sds* reply, std::string_view bytes) {
    client->replyBytes -= getStringObjectSdsUsedMemory(*reply);
    const bool extended = reply->Append(bytes);
    client->replyBytes += getStringObjectSdsUsedMemory(*reply);
    asyncCloseClientOnOutputBufferLimitReached(client);
    return extended;
}

void DropReply(Client* client, ListNode<Sds>* node) {
    client->replyBytes -= getStringObjectSdsUsedMemory(*node->value);
    listDelNode(&client->replies, node);
}

Sds* dupLastObjectIfNeeded(List<Sds>* replies) {
    return replies->tail ? replies->tail->value : nullptr;
}

void copyClientOutputBuffer(Client* destination, const Client* source) {
    if (destination == source) return;
    destination->replies.Clear();
    destination->replyBytes = 0;
    destination->sentLength = 0;
    for (const auto* node = source->replies.head; node; node = node->next)
        AppendReplyElement(destination, *node->value);
    std::memcpy(destination->buffer.data(), source->buffer.data(), source->bufferPosition);
    destination->bufferPosition = source->bufferPosition;
}

std::size_t zmalloc_size(void* allocation) {
    return malloc_usable_size(allocation);
}

std::size_t zmalloc_size_sds(const Sds& text) {
    return zmalloc_size(text.Allocation());
}

std::size_t getStringObjectSdsUsedMemory(const Sds& text) {
    return zmalloc_size_sds(text);
}

void decrRefCountVoid(Sds* text) {
    delete text;
}

std::size_t getClientOutputBufferMemoryUsage(const Client* client) {
    return client->replyBytes + kReplyElementOverhead * client->replies.length;
}

bool checkClientOutputBufferLimits(Client* client) {
    const std::size_t used = getClientOutputBufferMemoryUsage(client);
    if (server.outputHardLimit > 0 && used >= server.outputHardLimit) return true;
    if (server.outputSoftLimit == 0 || used < server.outputSoftLimit) {
        client->overSoftLimitSinceMs.reset();
        return false;
    }
    const std::int64_t now = base::TickMilliseconds();
    if (!client->overSoftLimitSinceMs) client->overSoftLimitSinceMs = now;
    return now - *client->overSoftLimitSinceMs >= std::int64_t{server.outputSoftSeconds} * kMillisPerSecond;
}

void asyncCloseClientOnOutputBufferLimitReached(Client* client) {
    if (client->replyBytes == 0 || !checkClientOutputBufferLimits(client)) return;
    if (!(client->flags & kCloseSoon) && bnetLogs(kLogWarning)) {
        bnetLog(kLogWarning, "Client %s scheduled to be closed ASAP for overcoming of output buffer limits.",
                catClientInfoString("", client).c_str());
    }
    // It takes nothing more, so that the server's memory stays bounded until the cron has freed it.
    client->flags |= kCloseAfterReply;
    client->replies.Clear();
    client->replyBytes = 0;
    client->bufferPosition = 0;
    client->sentLength = 0;
    client->overSoftLimitSinceMs.reset();
    freeClientAsync(client);
}

}  // namespace net
