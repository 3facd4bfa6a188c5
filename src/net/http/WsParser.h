// The server's side of WebSocket framing (RFC 6455): it reads frames split anywhere, assembles fragments, answers
// pings and writes frames. It knows no socket; a connection derives from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

struct kfBnetHttpRequest;

/// Beside each, what the accompanying data points to during the call.
enum class WsEvent {
    kOpen = 0,     ///< the `kfBnetHttpRequest`
    kClose = 1,    ///< nothing
    kMessage = 2,  ///< a std::string
    kPong = 3,     ///< a std::string
    kError = 4,    ///< nothing
};

struct kfBnetWsPacket {
    const void* data;
    WsEvent event;
};

class kfBnetWsParser {
public:
    enum Opcode : char { kContinuation = 0, kText = 1, kBinary = 2, kClose = 8, kPing = 9, kPong = 10 };

    /// The limit for a frame, and for a message of several.
    static inline std::uint64_t ms_maxPayloadLen = 10 * 1024 * 1024;
    static void setMaxPayloadLen(std::uint64_t length) { ms_maxPayloadLen = length; }

    virtual ~kfBnetWsParser() = default;
    virtual void handleWsPacket(WsEvent /*event*/, const void* /*data*/) {}
    virtual void shutDown(int /*milliseconds*/) {}
    virtual int SendWebSocketData(const char* /*data*/, std::size_t /*length*/) { return 0; }

    void onOpen(const kfBnetHttpRequest& request);
    /// Returns 1, or 0 when the bytes end inside a field, or -1 from the first protocol error on.
    int onRead(const char* data, std::size_t length);
    void onError() { handleWsPacket(WsEvent::kError, nullptr); }

    int sendFrame(bool fin, char opcode, std::string_view payload);
    int send(std::string_view payload, bool binary) { return sendFrame(true, binary ? kBinary : kText, payload); }
    /// As text when the last frame received was, else as binary.
    int send(std::string_view payload);
    int ping(std::string_view payload) { return sendFrame(true, kPing, payload); }
    int close() { return sendFrame(true, kClose, {}); }

private:
    enum class State { kFrameStart, kPayloadLength, kLength16, kLength64, kMaskingKey, kFrameData, kComplete, kFailed };

    /// The size of the field that the present state collects.
    std::size_t FieldSize() const;
    /// Each of these moves on to the next state, or returns false on a protocol error.
    bool OnField();
    bool OnFrameStart(unsigned char byte);
    bool OnPayloadLength(unsigned char byte);
    bool SetPayloadLength(std::uint64_t length);
    bool HandleFrame(std::string payload);
    bool handleMessage(char opcode, const std::string& payload);

    State PayloadState() const { return m_payloadLength > 0 ? State::kFrameData : State::kComplete; }
    bool IsControlFrame() const { return m_opcode >= kClose; }

    std::uint64_t m_payloadLength = 0;
    State m_state = State::kFrameStart;
    std::array<char, 4> m_maskingKey{};
    bool m_fin = false;
    char m_opcode = kContinuation;
    bool m_masked = false;
    char m_messageOpcode = kContinuation;
    /// A fragmented message is under way; its fragments so far may all be empty.
    bool m_assembling = false;
    std::string m_field;
    std::string m_message;
};

}  // namespace net
