// An accepted connection's output: queuing it in order, accounting for it, and writing it when the socket has room.
#pragma once

#include <cstddef>
#include <string_view>

#include "net/server/Client.h"

namespace net {

/// Makes sure that `onWritable` will run for what is about to be queued. A failure means that nothing may be.
int ArmWriteHandler(Client* client, FileHandler onWritable);

/// The labels of a write handler's two log lines.
struct WriteLabels {
    const char* buffer;
    const char* list;
};
/// Writes a fair share of the queued output. It may free the client.
void WriteToClient(Client* client, WriteLabels labels);

// Each of the following queues nothing for a client marked `kCloseAfterReply`.

/// Fails when the bytes do not fit, or would overtake the reply list.
int _addReplyToBuffer(Client* client, std::string_view bytes);
/// Always as an element of its own.
void AppendReplyElement(Client* client, Sds text);
/// These join small pieces onto the list's last string.
void _addReplySdsToList(Client* client, Sds text);
void _addReplyObjectToList(Client* client, const Sds& text);
void _addReplyStringToList(Client* client, std::string_view bytes);

/// Adds bytes to one of the client's reply strings, and corrects the accounting.
bool ExtendReply(Client* client, Sds* reply, std::string_view bytes);
void DropReply(Client* client, ListNode<Sds>* node);
/// The list's last string, ready to be changed. The list shares none of its strings, so none needs copying first.
Sds* dupLastObjectIfNeeded(List<Sds>* replies);
void copyClientOutputBuffer(Client* destination, const Client* source);

std::size_t zmalloc_size(void* allocation);
std::size_t zmalloc_size_sds(const Sds& text);
std::size_t getStringObjectSdsUsedMemory(const Sds& text);
void decrRefCountVoid(Sds* text);

std::size_t getClientOutputBufferMemoryUsage(const Client* client);
/// Whether the client's output has passed the hard limit, or has stayed above the soft one for too long without the
/// peer taking any of it. It notes when the output rose above the soft limit, or was last taken while above it.
bool checkClientOutputBufferLimits(Client* client);
/// Drops the output of a client over its limits and closes it: a peer that does not read would not take the output.
void asyncCloseClientOnOutputBufferLimitReached(Client* client);

}  // namespace net
