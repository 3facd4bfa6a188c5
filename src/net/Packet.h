// One packet of the game-server protocol: a 15-byte header and a body of untagged big-endian fields, in a fixed buffer.
// A packet is a plain value; requests live on the sender's stack.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

/// The buffer, the header's fields and raw access to the body. An operation that fails changes nothing.
class kfPacketBase {
public:
    static constexpr int kHeaderSize = 15;
    static constexpr int kMaxSize = 16384;
    /// The length field leads the header and counts the bytes behind itself.
    static constexpr int kLengthFieldSize = 2;

    kfPacketBase() = default;
    kfPacketBase(const kfPacketBase&) = default;
    kfPacketBase& operator=(const kfPacketBase&) = default;
    virtual ~kfPacketBase() = default;

    /// The packet as it travels, header included.
    std::string_view Bytes() const { return {m_buffer.data(), static_cast<std::size_t>(m_length)}; }
    const char* GetContent() const { return m_buffer.data() + kHeaderSize; }
    int GetContentLen() const { return m_length - kHeaderSize; }
    /// The bytes of the body that no read has taken yet.
    int Unread() const { return m_length - m_readPosition; }

    /// Becomes the given whole packet, ready to be read from the start of its body.
    bool Copy(const void* bytes, int length);
    bool CopyPacket(const kfPacketBase* other);

    /// The length field: the whole packet's size less two.
    int GetBodyLength() const;
    std::uint32_t GetCmdType() const;
    /// Only the low half of the sequence field, with its sign.
    std::int16_t GetSeq() const;
    void SetSeq(std::uint32_t seq);
    std::uint8_t GetVersion() const;
    std::uint8_t GetSubVersion() const;
    std::uint8_t GetcbCheckCode() const;
    /// A proxy id takes the place of the magic and the two versions.
    std::int32_t GetProxyId() const;

    bool GetEncryptStatus() const { return m_encrypted; }
    void SetEncryptStatus(bool encrypted) { m_encrypted = encrypted; }

    int _reset();
    bool _copy(const void* bytes, int length);
    void _begin(std::uint32_t cmd, std::uint32_t seq, char version, char subVersion);
    void _end();
    void _oldend();
    void _SetBegin(std::uint32_t cmd);
    void _SetProxyId(std::int32_t id);
    void _readHeader(char* out, int length, int offset) const;
    void _writeHeader(const char* bytes, int length, int offset);

    bool _Read(char* out, int length);
    /// Reads, and takes what it read out of the packet.
    bool _ReadDel(char* out, int length);
    /// Steps over `length` bytes and returns their address; null when fewer remain.
    const char* _readpoint(int length);
    void _readundo(int length);
    bool _Write(const char* bytes, int length);
    bool _writezero();
    /// Puts bytes at the front of the body.
    bool _Insert(const char* bytes, int length);

protected:
    bool m_hasCheckCode = false;

private:
    bool HasRoomFor(int length) const { return length >= 0 && length <= kMaxSize - m_length; }

    std::array<char, kMaxSize> m_buffer{};
    int m_length = kHeaderSize;
    int m_readPosition = kHeaderSize;
    bool m_encrypted = false;
};

/// The typed fields. A writer returns whether its field fitted. A reader that finds too few bytes leaves the read
/// position alone and returns the value noted beside it.
class kfBnetPacket : public kfPacketBase {
public:
    static constexpr char kVersion = 1;
    static constexpr char kSubVersion = 1;

    void Begin(std::uint32_t cmd, std::uint32_t seq = 0, char version = kVersion, char subVersion = kSubVersion);
    /// Writes the length field, so it follows the last write.
    void End();
    void EndSeq(std::uint32_t seq);
    void Reset() { _reset(); }
    /// A whole request from a format: %d an int, %h a short, %s a C string, %u a `WriteULong` of a std::uint64_t.
    void BuildPackage(short cmd, const char* format, ...);

    void SetBegin(short cmd);
    void SetProxyId(std::int32_t id) { _SetProxyId(id); }
    bool WritecbCheckCode(std::uint8_t code);
    bool IsWritecbCheckCode() const { return m_hasCheckCode; }

    bool WriteByte(std::uint8_t value);
    bool WriteShort(std::int16_t value);
    bool WriteInt(std::int32_t value);
    bool WriteUInt(std::uint32_t value);
    bool WriteInt64(std::int64_t value);
    bool WriteFloat(float value);
    /// Eight bytes: the low 32 bits of the value, then zeros.
    bool WriteULong(std::uint64_t value);
    bool WriteString(std::string_view text);
    bool WriteString(const char* text);
    bool WriteBinary(const char* bytes, int length);
    bool WriteBody(const char* bytes, int length) { return _Write(bytes, length); }
    bool InsertByte(std::uint8_t value);
    bool InsertInt(std::int32_t value);

    std::uint8_t ReadByte();    ///< 255
    std::uint16_t ReadShort();  ///< 65535
    std::int32_t ReadInt();     ///< -1
    std::int32_t ReadIntDel();  ///< -1
    std::uint32_t ReadUInt();   ///< 0
    std::int64_t ReadInt64();   ///< -1
    float ReadFloat();          ///< a NaN with every bit set
    std::uint64_t ReadULong();  ///< 0

    /// Empty when the field is missing or its length is impossible; such a length stays consumed.
    std::string ReadString();
    /// The same text in place, valid while the packet is; null for a bad field, and for one without its NUL.
    const char* ReadChar();
    /// Copies the text and its NUL. A field too long for `size` stays unread.
    bool ReadString(char* out, int size);
    /// The field's length; 0 when its bytes are missing; -1 for a bad length, or one above `size`, which stays unread.
    int ReadBinary(char* out, int size);

    std::string toHexString() const;
    /// Logs every byte, passwords included: for a debugging session only.
    void dump() const;

private:
    std::string_view ReadStringField();
};

}  // namespace net
