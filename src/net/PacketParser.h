// Cuts a byte stream back into packets, wherever its chunks are split. It knows no socket; each connection owns one.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "net/Packet.h"

namespace net {

class kfZazuvoPacketParser {
public:
    /// Negative results are fatal for the connection.
    enum Result { kPacketComplete = 0, kNeedMoreInput = 1, kPacketTooLong = -4, kInvalidState = -6 };

    /// One byte less than a sender may build.
    static constexpr int kMaxPacketSize = kfPacketBase::kMaxSize - 1;

    static std::unique_ptr<kfZazuvoPacketParser> CreateObject();
    virtual ~kfZazuvoPacketParser() = default;

    /// Consumes `data` from `position` on, up to the end of one packet, and advances `position`. A complete packet is
    /// copied into `packet`, or dropped when that is null. Call it again while `position` is below `length`.
    virtual Result ParseOnePacket(const char* data, std::size_t length, kfBnetPacket* packet,
                                  std::size_t& position) = 0;
};

class kfZazuvoCPacketParser final : public kfZazuvoPacketParser {
public:
    Result ParseOnePacket(const char* data, std::size_t length, kfBnetPacket* packet, std::size_t& position) override;

private:
    enum class State { kHeader = 0, kBody = 2 };

    /// Whether the first `wanted` bytes of the packet are now held.
    bool Collect(std::size_t wanted, const char* data, std::size_t length, std::size_t& position);
    void Restart();

    State m_state = State::kHeader;
    std::size_t m_collected = 0;
    std::size_t m_packetSize = 0;
    std::array<char, kMaxPacketSize> m_buffer;
};

}  // namespace net
