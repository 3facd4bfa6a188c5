#include "net/PacketParser.h"

#include <algorithm>

#include "net/ByteOrder.h"
#include "net/Log.h"

namespace net {

std::unique_ptr<kfZazuvoPacketParser> kfZazuvoPacketParser::CreateObject() {
    return std::make_unique<kfZazuvoCPacketParser>();
}

kfZazuvoPacketParser::Result kfZazuvoCPacketParser::ParseOnePacket(const char* data, std::size_t length,
                                                                   kfBnetPacket* packet, std::size_t& position) {
    if (position >= length) return kNeedMoreInput;
    if (m_state != State::kHeader && m_state != State::kBody) {
        bnetLog(kLogAlways, "conntor parse error state return -1 ");
        return kInvalidState;
    }

    if (m_state == State::kHeader) {
        if (!Collect(kfPacketBase::kHeaderSize, data, length, position)) return kNeedMoreInput;
        const int announced = LoadBigEndian<std::uint16_t>(m_buffer.data()) + kfPacketBase::kLengthFieldSize;
        if (announced > kMaxPacketSize) {
            bnetLog(kLogAlways, "parse state is REQ_ERROR ");
            Restart();
            return kPacketTooLong;
        }
        m_packetSize = std::max(announced, kfPacketBase::kHeaderSize);
        m_state = State::kBody;
    }

    if (!Collect(m_packetSize, data, length, position)) return kNeedMoreInput;
    if (packet) packet->Copy(m_buffer.data(), static_cast<int>(m_packetSize));
    Restart();
    return kPacketComplete;
}

bool kfZazuvoCPacketParser::Collect(std::size_t wanted, const char* data, std::size_t length, std::size_t& position) {
    const std::size_t count = std::min(wanted - m_collected, length - position);
    std::copy_n(data + position, count, m_buffer.data() + m_collected);
    m_collected += count;
    position += count;
    return m_collected == wanted;
}

void kfZazuvoCPacketParser::Restart() {
    m_state = State::kHeader;
    m_collected = 0;
}

}  // namespace net
