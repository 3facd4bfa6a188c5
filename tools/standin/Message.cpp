/*
 * Builds a packet field by field inside one kfBnetPacket and hands out a finished copy as bytes;
 * OpenFrame turns such bytes back into a packet for reading.
 */
#include "standin/Message.h"

namespace standin {

Message::Message(std::uint32_t command) {
    m_packet.Begin(command);
}

// A value too wide for its field loses its high bits: 256 goes out as 0.
Message& Message::Byte(std::int64_t value) {
    m_packet.WriteByte(static_cast<std::uint8_t>(value));
    return *this;
}

Message& Message::Short(std::int64_t value) {
    m_packet.WriteShort(static_cast<std::int16_t>(value));
    return *this;
}

Message& Message::Int(std::int64_t value) {
    m_packet.WriteInt(static_cast<std::int32_t>(value));
    return *this;
}

Message& Message::Int64(std::int64_t value) {
    m_packet.WriteInt64(value);
    return *this;
}

Message& Message::Text(std::string_view text) {
    m_packet.WriteString(text);
    return *this;
}

Message& Message::Cards(std::span<const Card> cards) {
    for (const Card card : cards) m_packet.WriteByte(card);
    return *this;
}

Message& Message::Raw(std::string_view bytes) {
    m_packet.WriteBody(bytes.data(), static_cast<int>(bytes.size()));
    return *this;
}

// Ends a copy, so the message itself stays open and can take more fields or be framed again.
std::string Message::Frame() const {
    kfBnetPacket finished = m_packet;
    finished.End();
    return std::string(finished.Bytes());
}

kfBnetPacket OpenFrame(std::string_view frame) {
    kfBnetPacket packet;
    packet.Copy(frame.data(), static_cast<int>(frame.size()));
    return packet;
}

}  // namespace standin
