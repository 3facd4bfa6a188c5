/*
 * Before reading, Expect compares the bytes a field needs with those still unread; a shortfall
 * sets m_ranOut, which nothing here clears.
 */
#include "protocol/BodyReader.h"

#include <algorithm>

#include "net/Packet.h"

namespace protocol {

std::uint8_t BodyReader::Byte() {
    Expect(sizeof(std::uint8_t));
    return m_packet.ReadByte();
}

std::int16_t BodyReader::Short() {
    Expect(sizeof(std::int16_t));
    return static_cast<std::int16_t>(m_packet.ReadShort());
}

int BodyReader::Int() {
    Expect(sizeof(std::int32_t));
    return m_packet.ReadInt();
}

std::int64_t BodyReader::Long() {
    Expect(sizeof(std::int64_t));
    return m_packet.ReadInt64();
}

std::string BodyReader::Text() {
    constexpr int kLengthSize = sizeof(std::int32_t);
    if (Expect(kLengthSize)) {
        const std::int64_t length = m_packet.ReadInt();
        Expect(length);
        // Stepping back over the four length bytes lets ReadString find its own prefix; the length
        // was only peeked at to check it.
        m_packet._readundo(kLengthSize);
    }
    return m_packet.ReadString();
}

CardList BodyReader::Cards(int count) {
    // Decided before the vector is sized. A count of -1 passes Expect and becomes 0 below.
    if (count > kMaxCardsInList || !Expect(count)) {
        m_badCards = true;
        return {};
    }
    CardList cards(std::max(count, 0));
    for (auto& card : cards) card = Byte();
    return cards;
}

bool BodyReader::Expect(std::int64_t bytes) {
    const bool present = bytes <= m_packet.Unread();
    if (!present) m_ranOut = true;
    return present;
}

}  // namespace protocol
