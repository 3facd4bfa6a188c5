// One packet under construction, written as a chain of fields in wire order:
//
//     Message(Reply::kMultiplier).Int(6)
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/Packet.h"
#include "protocol/Commands.h"
#include "rules/Card.h"

namespace standin {

using net::kfBnetPacket;
using protocol::Reply;
using protocol::Request;

class Message {
public:
    explicit Message(std::uint32_t command);
    explicit Message(Reply reply) : Message(static_cast<std::uint32_t>(reply)) {}
    explicit Message(Request request) : Message(static_cast<std::uint32_t>(request)) {}

    Message& Byte(std::int64_t value);
    Message& Short(std::int64_t value);
    Message& Int(std::int64_t value);
    Message& Int64(std::int64_t value);
    Message& Text(std::string_view text);
    /// The card bytes alone; the width of the count before them differs from packet to packet.
    Message& Cards(std::span<const Card> cards);
    Message& Raw(std::string_view bytes);

    std::uint32_t Command() const { return m_packet.GetCmdType(); }
    /// The whole packet as it travels.
    std::string Frame() const;

private:
    kfBnetPacket m_packet;
};

/// A packet to read the fields of a frame from. One that is no packet reads as an empty command 0.
kfBnetPacket OpenFrame(std::string_view frame);

}  // namespace standin
