/*
 * Decodes WebSocket frames with a state machine that gathers one field at a time, so input may be
 * split at any byte. `onRead` fills `m_field` up to the size the state asks for, and `OnField`
 * interprets it and chooses the next state. A finished frame passes through `HandleFrame`, which
 * unmasks and assembles, to `handleMessage`, which raises an event or answers. The first protocol
 * error is final. Outgoing frames are built in `sendFrame` and leave through the virtual
 * `SendWebSocketData`.
 */
#include "net/http/WsParser.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "net/ByteOrder.h"
#include "net/Result.h"

namespace net {
namespace {

constexpr unsigned kFinBit = 0x80;
constexpr unsigned kReservedBits = 0x70;
constexpr unsigned kOpcodeBits = 0x0F;
constexpr unsigned kMaskBit = 0x80;
constexpr unsigned kLengthBits = 0x7F;
constexpr unsigned kLongestShortLength = 125;
constexpr unsigned kLength16Follows = 126;
constexpr unsigned kLength64Follows = 127;
constexpr int kCloseDelayMs = 500;

}  // namespace

void kfBnetWsParser::onOpen(const kfBnetHttpRequest& request) {
    m_state = State::kFrameStart;
    handleWsPacket(WsEvent::kOpen, &request);
}

int kfBnetWsParser::onRead(const char* data, std::size_t length) {
    if (m_state == State::kFailed) return kFailed;
    for (std::string_view rest(data, length); !rest.empty();) {
        // Takes no more than the field still lacks: with one byte of a masking key held, the next
        // three complete it and the rest waits for the next round.
        const std::string_view taken = rest.substr(0, FieldSize() - m_field.size());
        m_field.append(taken);
        rest.remove_prefix(taken.size());
        if (m_field.size() < FieldSize()) return 0;

        if (!OnField()) {
            // The state is set before the event is raised, so a handler that feeds more bytes is
            // refused, and the error is reported once.
            m_state = State::kFailed;
            onError();
            return kFailed;
        }
    }
    // This does not promise a whole frame: input that ends exactly between two fields also arrives
    // here.
    return 1;
}

std::size_t kfBnetWsParser::FieldSize() const {
    switch (m_state) {
        case State::kLength16:
            return sizeof(std::uint16_t);
        case State::kLength64:
            return sizeof(std::uint64_t);
        case State::kMaskingKey:
            return m_maskingKey.size();
        case State::kFrameData:
            return m_payloadLength;
        default:
            return 1;
    }
}

bool kfBnetWsParser::OnField() {
    // Emptied before any handler runs, so the next field starts from nothing.
    std::string field = std::exchange(m_field, {});
    std::string payload;
    bool valid = true;
    switch (m_state) {
        case State::kFrameStart:
            valid = OnFrameStart(field[0]);
            break;
        case State::kPayloadLength:
            valid = OnPayloadLength(field[0]);
            break;
        case State::kLength16:
            valid = SetPayloadLength(LoadBigEndian<std::uint16_t>(field.data()));
            break;
        case State::kLength64:
            valid = SetPayloadLength(LoadBigEndian<std::uint64_t>(field.data()));
            break;
        case State::kMaskingKey:
            std::ranges::copy(field, m_maskingKey.begin());
            m_state = PayloadState();
            break;
        default:
            payload = std::move(field);
            m_state = State::kComplete;
    }
    // Payload is not the only way to a complete frame: one of length zero completes with its
    // length or its masking key, and must not wait for further bytes.
    return valid && (m_state != State::kComplete || HandleFrame(std::move(payload)));
}

bool kfBnetWsParser::OnFrameStart(unsigned char byte) {
    // The reserved bits belong to extensions, and the handshake agrees to none. A first byte of
    // 0x81 passes as a final text frame.
    if (byte & kReservedBits) return false;
    m_fin = byte & kFinBit;
    m_opcode = static_cast<char>(byte & kOpcodeBits);
    m_state = State::kPayloadLength;
    return true;
}

bool kfBnetWsParser::OnPayloadLength(unsigned char byte) {
    m_masked = byte & kMaskBit;
    const unsigned length = byte & kLengthBits;
    if (length <= kLongestShortLength) return SetPayloadLength(length);
    m_state = length == kLength16Follows ? State::kLength16 : State::kLength64;
    // Control frames may carry at most 125 bytes, so one that announces a longer length field is
    // an error.
    return !IsControlFrame();
}

bool kfBnetWsParser::SetPayloadLength(std::uint64_t length) {
    const std::uint64_t assembled = m_opcode == kContinuation ? m_message.size() : 0;
    // Checked before any payload is gathered. Subtracting avoids an overflow in the sum: with a
    // limit of 10485760 and 10000000 bytes assembled, a continuation of 485760 passes and one of
    // 485761 fails.
    if (length > ms_maxPayloadLen || assembled > ms_maxPayloadLen - length) return false;
    m_payloadLength = length;
    m_state = m_masked ? State::kMaskingKey : PayloadState();
    return true;
}

bool kfBnetWsParser::HandleFrame(std::string payload) {
    m_state = State::kFrameStart;
    if (m_masked) {
        for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= m_maskingKey[i % m_maskingKey.size()];
    }
    // A control frame may come between fragments, so it leaves the message under assembly alone;
    // it may not be fragmented itself.
    if (IsControlFrame()) return m_fin && handleMessage(m_opcode, payload);

    if (m_opcode == kContinuation) {
        if (!m_assembling) return false;
        m_message += payload;
    } else {
        // A new message may not begin before the last one has ended, and opcodes 3 to 7 are
        // refused.
        if (m_assembling || (m_opcode != kText && m_opcode != kBinary)) return false;
        m_messageOpcode = m_opcode;
        m_message = std::move(payload);
    }
    m_assembling = !m_fin;
    // Continuations carry opcode 0, so the first fragment's opcode is used: text "Hel" and a final
    // continuation "lo" arrive as the text "Hello".
    return m_assembling || handleMessage(m_messageOpcode, std::exchange(m_message, {}));
}

bool kfBnetWsParser::handleMessage(char opcode, const std::string& payload) {
    switch (opcode) {
        case kText:
        case kBinary:
            handleWsPacket(WsEvent::kMessage, &payload);
            return true;
        case kClose:
            handleWsPacket(WsEvent::kClose, nullptr);
            shutDown(kCloseDelayMs);
            return true;
        case kPing:
            sendFrame(true, kPong, payload);
            return true;
        case kPong:
            handleWsPacket(WsEvent::kPong, &payload);
            return true;
        default:
            return false;
    }
}

// The mask bit stays clear, as a server's frames must be unmasked. A final text of 300 bytes
// starts with 0x81, 126, 0x01, 0x2C.
int kfBnetWsParser::sendFrame(bool fin, char opcode, std::string_view payload) {
    std::string frame(1, static_cast<char>(opcode | (fin ? kFinBit : 0)));
    if (payload.size() <= kLongestShortLength) {
        frame += static_cast<char>(payload.size());
    } else if (payload.size() <= std::numeric_limits<std::uint16_t>::max()) {
        frame += static_cast<char>(kLength16Follows);
        AppendBigEndian(frame, static_cast<std::uint16_t>(payload.size()));
    } else {
        frame += static_cast<char>(kLength64Follows);
        AppendBigEndian<std::uint64_t>(frame, payload.size());
    }
    frame += payload;
    return SendWebSocketData(frame.data(), frame.size());
}

int kfBnetWsParser::send(std::string_view payload) {
    // A continuation stands for the kind of its message. Before any frame has arrived both opcodes
    // are 0, which gives binary.
    return send(payload, (m_opcode == kContinuation ? m_messageOpcode : m_opcode) != kText);
}

}  // namespace net
