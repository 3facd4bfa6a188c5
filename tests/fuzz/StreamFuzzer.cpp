// The stream parser, and the field readers on whatever it delivers.
#include <climits>
#include <cstring>
#include <string>
#include <utility>

#include "fuzz/Fuzz.h"
#include "net/PacketParser.h"
#include "net/ServerState.h"

namespace {

/// Tries each reader of a field with a length at each position.
void ReadEveryWay(net::kfBnetPacket& packet) {
    // Only eight bytes, so even a short field can be too long for it.
    char small[8];
    // The readers are put back to the same position each time, and ReadByte then moves on by one,
    // so a packet with n unread bytes is tried n times.
    for (; packet.Unread() > 0; packet.ReadByte()) {
        const int unread = packet.Unread();
        // Goes back by what the last reader consumed: if 10 bytes were unread and 4 are left, by
        // 6. Without it, the next reader would start elsewhere and `unread` would no longer be its
        // bound.
        const auto rewind = [&] { packet._readundo(unread - packet.Unread()); };

        fuzz::Require(std::cmp_less(packet.ReadString().size(), unread), "a string lies inside the packet");
        rewind();
        const char* text = packet.ReadChar();
        // Null is an accepted answer. Otherwise strlen stops at the NUL, which must itself lie
        // among the unread bytes, hence "less than" and not "at most".
        fuzz::Require(!text || std::cmp_less(std::strlen(text), unread), "so does one read in place");
        rewind();
        fuzz::Require(!packet.ReadString(small, sizeof small) || std::strlen(small) < sizeof small,
                      "a copy has its NUL");
        rewind();
        fuzz::Require(packet.ReadBinary(small, sizeof small) < unread, "a binary field lies inside the packet");
        rewind();
    }
}

// Returns the packets completed before the end or the first error. The parser is new for each
// call, but lives across the pieces, so a packet may span several.
std::vector<std::string> Parse(const std::vector<std::string_view>& pieces) {
    std::vector<std::string> packets;
    const auto parser = net::kfZazuvoPacketParser::CreateObject();
    net::kfBnetPacket packet;
    for (const std::string_view piece : pieces) {
        // The parser moves `position` itself, so one piece can yield several packets.
        for (std::size_t position = 0; position < piece.size();) {
            const auto result = parser->ParseOnePacket(piece.data(), piece.size(), &packet, position);
            if (result < 0) return packets;
            // The packet is reused by the next call, so its bytes are copied out now.
            if (result == net::kfZazuvoPacketParser::kPacketComplete) packets.emplace_back(packet.Bytes());
        }
    }
    return packets;
}

}  // namespace

void fuzz::Run(std::string_view input) {
    net::server.verbosity = INT_MAX;  // Above even the raw lines.
    const Stream stream(input);
    const std::vector<std::string> packets = Parse({stream.whole});
    Require(packets == Parse(stream.pieces), "the packets do not depend on how the stream is cut");

    std::string joined;
    for (const std::string& bytes : packets) {
        joined += bytes;
        net::kfBnetPacket packet;
        // The readers work on a copy filled from the bytes alone, apart from any parser.
        Require(packet.Copy(bytes.data(), static_cast<int>(bytes.size())), "each fits a packet");
        ReadEveryWay(packet);
    }
    // Only a prefix, since an unfinished last packet, or whatever follows an error, is not
    // delivered: 40 bytes that hold a packet of 25 and part of another give 25.
    Require(stream.whole.starts_with(joined), "no byte is lost or invented");
}
