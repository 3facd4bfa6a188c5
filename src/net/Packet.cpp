#include "net/Packet.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstring>
#include <limits>

#include "base/Clock.h"
#include "net/ByteOrder.h"
#include "net/Log.h"
#include "net/StringUtil.h"

namespace net {
namespace {

enum HeaderOffset { kLength = 0, kMagic = 2, kVersionAt = 4, kSubVersionAt = 5, kCommand = 6, kSeq = 10, kCheck = 14 };

constexpr std::string_view kMagicText = "KF";
constexpr int kFieldLengthSize = sizeof(std::int32_t);
constexpr int kULongPaddingBits = 32;

template <typename T>
T HeaderField(const kfPacketBase& packet, HeaderOffset offset) {
    return LoadBigEndian<T>(packet.Bytes().data() + offset);
}

template <typename T>
void SetHeaderField(kfPacketBase& packet, HeaderOffset offset, T value) {
    packet._writeHeader(ToBigEndian(value).data(), sizeof(T), offset);
}

template <typename T>
bool WriteNumber(kfPacketBase& packet, T value) {
    return packet._Write(ToBigEndian(value).data(), sizeof(T));
}

template <typename T>
T ReadNumber(kfPacketBase& packet, T whenMissing) {
    const char* bytes = packet._readpoint(sizeof(T));
    return bytes ? LoadBigEndian<T>(bytes) : whenMissing;
}

bool IsInsideHeader(int length, int offset) {
    return length >= 0 && offset >= 0 && length <= kfPacketBase::kHeaderSize - offset;
}

std::string_view UpToNul(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

}  // namespace

bool kfPacketBase::Copy(const void* bytes, int length) {
    return _copy(bytes, length);
}

bool kfPacketBase::CopyPacket(const kfPacketBase* other) {
    return Copy(other->m_buffer.data(), other->m_length);
}

int kfPacketBase::GetBodyLength() const {
    return HeaderField<std::uint16_t>(*this, kLength);
}

std::uint32_t kfPacketBase::GetCmdType() const {
    return HeaderField<std::uint32_t>(*this, kCommand);
}

std::int16_t kfPacketBase::GetSeq() const {
    return static_cast<std::int16_t>(HeaderField<std::uint32_t>(*this, kSeq));
}

void kfPacketBase::SetSeq(std::uint32_t seq) {
    SetHeaderField(*this, kSeq, seq);
}

std::uint8_t kfPacketBase::GetVersion() const {
    return HeaderField<std::uint8_t>(*this, kVersionAt);
}

std::uint8_t kfPacketBase::GetSubVersion() const {
    return HeaderField<std::uint8_t>(*this, kSubVersionAt);
}

std::uint8_t kfPacketBase::GetcbCheckCode() const {
    return HeaderField<std::uint8_t>(*this, kCheck);
}

std::int32_t kfPacketBase::GetProxyId() const {
    return HeaderField<std::int32_t>(*this, kMagic);
}

int kfPacketBase::_reset() {
    // Everything behind the write length is always zero, so this clears the whole buffer.
    std::memset(m_buffer.data(), 0, m_length);
    m_length = m_readPosition = kHeaderSize;
    return kHeaderSize;
}

bool kfPacketBase::_copy(const void* bytes, int length) {
    if (length < kHeaderSize || length > kMaxSize) return false;
    std::memmove(m_buffer.data(), bytes, length);
    if (length < m_length) std::memset(m_buffer.data() + length, 0, m_length - length);
    m_length = length;
    m_readPosition = kHeaderSize;
    return true;
}

void kfPacketBase::_begin(std::uint32_t cmd, std::uint32_t seq, char version, char subVersion) {
    _reset();
    _writeHeader(kMagicText.data(), kMagicText.size(), kMagic);
    SetHeaderField(*this, kVersionAt, version);
    SetHeaderField(*this, kSubVersionAt, subVersion);
    _SetBegin(cmd);
    SetSeq(seq);
}

void kfPacketBase::_end() {
    _oldend();
    SetHeaderField<std::uint8_t>(*this, kCheck, 0);
}

void kfPacketBase::_oldend() {
    SetHeaderField(*this, kLength, static_cast<std::uint16_t>(m_length - kLengthFieldSize));
}

void kfPacketBase::_SetBegin(std::uint32_t cmd) {
    SetHeaderField(*this, kCommand, cmd);
}

void kfPacketBase::_SetProxyId(std::int32_t id) {
    SetHeaderField(*this, kMagic, id);
}

void kfPacketBase::_readHeader(char* out, int length, int offset) const {
    if (IsInsideHeader(length, offset)) std::copy_n(m_buffer.data() + offset, length, out);
}

void kfPacketBase::_writeHeader(const char* bytes, int length, int offset) {
    if (IsInsideHeader(length, offset)) std::copy_n(bytes, length, m_buffer.data() + offset);
}

bool kfPacketBase::_Read(char* out, int length) {
    const char* bytes = _readpoint(length);
    if (!bytes) return false;
    std::copy_n(bytes, length, out);
    return true;
}

bool kfPacketBase::_ReadDel(char* out, int length) {
    if (!_Read(out, length)) return false;
    char* const behind = m_buffer.data() + m_readPosition;
    std::memmove(behind - length, behind, Unread());
    m_readPosition -= length;
    m_length -= length;
    std::fill_n(m_buffer.data() + m_length, length, 0);
    _end();
    return true;
}

const char* kfPacketBase::_readpoint(int length) {
    if (length < 0 || length > Unread()) return nullptr;
    const char* bytes = m_buffer.data() + m_readPosition;
    m_readPosition += length;
    return bytes;
}

void kfPacketBase::_readundo(int length) {
    m_readPosition -= std::clamp(length, 0, m_readPosition - kHeaderSize);
}

bool kfPacketBase::_Write(const char* bytes, int length) {
    if (!HasRoomFor(length)) return false;
    std::copy_n(bytes, length, m_buffer.data() + m_length);
    m_length += length;
    return true;
}

bool kfPacketBase::_writezero() {
    return WriteNumber<std::uint8_t>(*this, 0);
}

bool kfPacketBase::_Insert(const char* bytes, int length) {
    if (!HasRoomFor(length)) return false;
    char* const body = m_buffer.data() + kHeaderSize;
    std::memmove(body + length, body, GetContentLen());
    std::copy_n(bytes, length, body);
    m_length += length;
    _end();
    return true;
}

void kfBnetPacket::Begin(std::uint32_t cmd, std::uint32_t seq, char version, char subVersion) {
    _begin(cmd, seq, version, subVersion);
    m_hasCheckCode = false;
}

void kfBnetPacket::End() {
    m_hasCheckCode = false;
    _end();
}

void kfBnetPacket::EndSeq(std::uint32_t seq) {
    End();
    SetSeq(seq);
}

void kfBnetPacket::BuildPackage(short cmd, const char* format, ...) {
    Begin(cmd);
    va_list arguments;
    va_start(arguments, format);
    for (const char* at = format; at && *at; ++at) {
        if (*at != '%') continue;
        // The letter itself writes nothing on the next turn.
        switch (at[1]) {
            case 'd':
                WriteInt(va_arg(arguments, int));
                break;
            case 'h':
                WriteShort(static_cast<std::int16_t>(va_arg(arguments, int)));
                break;
            case 's':
                WriteString(va_arg(arguments, const char*));
                break;
            case 'u':
                WriteULong(va_arg(arguments, std::uint64_t));
                break;
            case '%':
                ++at;
                break;
        }
    }
    va_end(arguments);
    End();
}

void kfBnetPacket::SetBegin(short cmd) {
    _SetBegin(cmd);
}

bool kfBnetPacket::WritecbCheckCode(std::uint8_t code) {
    SetHeaderField(*this, kCheck, code);
    m_hasCheckCode = true;
    return true;
}

bool kfBnetPacket::WriteByte(std::uint8_t value) {
    return WriteNumber(*this, value);
}

bool kfBnetPacket::WriteShort(std::int16_t value) {
    return WriteNumber(*this, value);
}

bool kfBnetPacket::WriteInt(std::int32_t value) {
    return WriteNumber(*this, value);
}

bool kfBnetPacket::WriteUInt(std::uint32_t value) {
    return WriteNumber(*this, value);
}

bool kfBnetPacket::WriteInt64(std::int64_t value) {
    return WriteNumber(*this, value);
}

bool kfBnetPacket::WriteFloat(float value) {
    return WriteUInt(std::bit_cast<std::uint32_t>(value));
}

bool kfBnetPacket::WriteULong(std::uint64_t value) {
    return WriteNumber(*this, value << kULongPaddingBits);
}

bool kfBnetPacket::WriteString(std::string_view text) {
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max() - 1));
    return WriteInt(length + 1) && _Write(text.data(), length) && _writezero();
}

bool kfBnetPacket::WriteString(const char* text) {
    return WriteString(std::string_view(text ? text : ""));
}

bool kfBnetPacket::WriteBinary(const char* bytes, int length) {
    return length >= 0 && WriteInt(length) && _Write(bytes, length);
}

bool kfBnetPacket::InsertByte(std::uint8_t value) {
    return _Insert(ToBigEndian(value).data(), sizeof value);
}

bool kfBnetPacket::InsertInt(std::int32_t value) {
    return _Insert(ToBigEndian(value).data(), sizeof value);
}

std::uint8_t kfBnetPacket::ReadByte() {
    return ReadNumber(*this, std::numeric_limits<std::uint8_t>::max());
}

std::uint16_t kfBnetPacket::ReadShort() {
    return ReadNumber(*this, std::numeric_limits<std::uint16_t>::max());
}

std::int32_t kfBnetPacket::ReadInt() {
    return ReadNumber<std::int32_t>(*this, -1);
}

std::int32_t kfBnetPacket::ReadIntDel() {
    char bytes[sizeof(std::int32_t)];
    return _ReadDel(bytes, sizeof bytes) ? LoadBigEndian<std::int32_t>(bytes) : -1;
}

std::uint32_t kfBnetPacket::ReadUInt() {
    return ReadNumber<std::uint32_t>(*this, 0);
}

std::int64_t kfBnetPacket::ReadInt64() {
    return ReadNumber<std::int64_t>(*this, -1);
}

float kfBnetPacket::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

std::uint64_t kfBnetPacket::ReadULong() {
    return ReadNumber<std::uint64_t>(*this, 0) >> kULongPaddingBits;
}

std::string_view kfBnetPacket::ReadStringField() {
    const int length = ReadInt();
    const char* bytes = _readpoint(length);
    return bytes ? std::string_view(bytes, length) : std::string_view();
}

std::string kfBnetPacket::ReadString() {
    return std::string(UpToNul(ReadStringField()));
}

const char* kfBnetPacket::ReadChar() {
    const std::string_view field = ReadStringField();
    return UpToNul(field).size() < field.size() ? field.data() : nullptr;
}

bool kfBnetPacket::ReadString(char* out, int size) {
    const int length = ReadInt();
    if (length < 0) return false;
    if (length > size) {
        _readundo(kFieldLengthSize);
        return false;
    }
    const char* bytes = _readpoint(length);
    if (!bytes) return false;

    const int textLength = static_cast<int>(UpToNul(std::string_view(bytes, length)).size());
    if (textLength == size) {  // The field lacks its NUL, and there is no room to add one.
        _readundo(kFieldLengthSize + length);
        return false;
    }
    std::copy_n(bytes, length, out);
    out[textLength] = '\0';
    return true;
}

int kfBnetPacket::ReadBinary(char* out, int size) {
    const int length = ReadInt();
    if (length < 0) return -1;
    if (length > size) {
        _readundo(kFieldLengthSize);
        return -1;
    }
    return _Read(out, length) ? length : 0;
}

std::string kfBnetPacket::toHexString() const {
    return StringUtil::hex(Bytes());
}

void kfBnetPacket::dump() const {
    bnetLog(kLogDebug, "<PACKET timestamp='%d' type='0x%x' msg='%s'/>\n", static_cast<int>(base::WallSeconds()),
            GetCmdType(), toHexString().c_str());
}

}  // namespace net
