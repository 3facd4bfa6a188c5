// Reads a reply's body in wire order. A field that is not there gives the codec's failure value and the handler goes
// on; the reader remembers it, so that no count from the wire is trusted further than the bytes that back it.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/Card.h"

namespace net {
class kfBnetPacket;
}

namespace protocol {

/// No list of cards on the wire is longer.
inline constexpr int kMaxCardsInList = kMaxHandCards;

class BodyReader {
public:
    explicit BodyReader(net::kfBnetPacket& packet) : m_packet(packet) {}

    std::uint8_t Byte();
    /// Signed, unlike the codec's own reader.
    std::int16_t Short();
    int Int();
    std::int64_t Long();
    std::string Text();

    /// Empty for a negative count, and for a bad list: one that is too long or cut short.
    CardList Cards(int count);

    /// Reads `count` rows with `readRow(*this)`. Where the body runs out the list ends, without the cut row.
    template <typename ReadRow>
    auto List(int count, ReadRow readRow) {
        std::vector<std::invoke_result_t<ReadRow, BodyReader&>> rows;
        for (int i = 0; i < count; ++i) {
            auto row = readRow(*this);
            if (m_ranOut) break;
            rows.push_back(std::move(row));
        }
        return rows;
    }

    /// A list of which each slot opens with a byte that says whether a row follows.
    template <typename ReadRow>
    auto PresentRows(int count, ReadRow readRow) {
        std::vector<std::invoke_result_t<ReadRow, BodyReader&>> rows;
        for (int i = 0; i < count && !m_ranOut; ++i) {
            if (Byte() == 0) continue;
            auto row = readRow(*this);
            if (!m_ranOut) rows.push_back(std::move(row));
        }
        return rows;
    }

    /// Whether any `Cards` so far was bad. Such a packet must change no state.
    bool HasBadCards() const { return m_badCards; }

private:
    bool Expect(std::int64_t bytes);

    net::kfBnetPacket& m_packet;
    bool m_ranOut = false;
    bool m_badCards = false;
};

}  // namespace protocol
