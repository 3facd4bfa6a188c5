#include <bit>

#include "net/NetTest.h"
#include "net/PacketParser.h"

namespace net {
namespace {

std::string Body(const kfBnetPacket& packet) {
    return {packet.GetContent(), static_cast<std::size_t>(packet.GetContentLen())};
}

TEST(Packet, HeaderHasItsWireFormat) {
    EXPECT_EQ(Wire(1), FromHex("00 0D 4B 46 01 01 00 00 00 01 00 00 00 00 00"));

    kfBnetPacket packet = MakePacket(7, "left over");
    packet.Begin(0x01020304, 0, 2, 3);
    packet.WritecbCheckCode(9);
    EXPECT_EQ(packet.GetcbCheckCode(), 9);
    packet.EndSeq(0x00018000);
    EXPECT_EQ(packet.toHexString(), "000d4b460203010203040001800000");
    EXPECT_EQ(packet.GetSeq(), -32768);
    EXPECT_FALSE(packet.IsWritecbCheckCode());
    EXPECT_EQ(packet.GetContent()[0], '\0');
}

TEST(Packet, FieldsHaveTheirWireFormatAndReadBack) {
    kfBnetPacket packet;
    packet.WriteString("abc");
    packet.WriteString(""s);
    packet.WriteByte(200);
    packet.WriteShort(-2);
    packet.WriteInt(-3);
    packet.WriteInt64(0x0102030405060708);
    packet.WriteFloat(1.5f);
    packet.WriteULong((1ULL << 32) + 5);
    packet.WriteBinary("\0x", 2);
    EXPECT_EQ(Body(packet), FromHex("00000004 61626300  00000001 00  C8  FFFE  FFFFFFFD  0102030405060708  3FC00000"
                                    "00000005 00000000  00000002 0078"));

    EXPECT_EQ(packet.ReadString(), "abc");
    EXPECT_STREQ(packet.ReadChar(), "");
    EXPECT_EQ(packet.ReadByte(), 200);
    EXPECT_EQ(packet.ReadShort(), 65534);
    EXPECT_EQ(packet.ReadInt(), -3);
    EXPECT_EQ(packet.ReadInt64(), 0x0102030405060708);
    EXPECT_EQ(packet.ReadFloat(), 1.5f);
    EXPECT_EQ(packet.ReadULong(), 5u);
    char bytes[2];
    EXPECT_EQ(packet.ReadBinary(bytes, 1), -1);
    EXPECT_EQ(packet.ReadBinary(bytes, 2), 2);
    EXPECT_EQ(packet.Unread(), 0);
}

TEST(Packet, ShortReadsGiveTheirFailureValuesAndTakeNothing) {
    kfBnetPacket packet = MakePacket(1, "x");
    EXPECT_EQ(packet.ReadShort(), 65535);
    EXPECT_EQ(packet.ReadInt(), -1);
    EXPECT_EQ(packet.ReadUInt(), 0u);
    EXPECT_EQ(packet.ReadInt64(), -1);
    EXPECT_EQ(packet.ReadULong(), 0u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(packet.ReadFloat()), 0xFFFFFFFF);
    EXPECT_EQ(packet.ReadString(), "");
    EXPECT_EQ(packet.ReadByte(), 'x');
    EXPECT_EQ(packet.ReadByte(), 255);
}

TEST(Packet, ImpossibleStringLengthsConsumeOnlyThemselves) {
    for (const char* length : {"00000000", "FFFFFFFF", "FFFFFFF0", "80000000", "7FFFFFFF", "00000002"}) {
        kfBnetPacket packet = MakePacket(1, FromHex(length) + "z");
        EXPECT_EQ(kfBnetPacket(packet).ReadChar(), nullptr) << length;
        EXPECT_EQ(packet.ReadString(), "") << length;
        EXPECT_EQ(packet.ReadByte(), 'z') << length;
    }
}

TEST(Packet, StringWithoutNulStopsAtItsLength) {
    const kfBnetPacket packet = MakePacket(1, FromHex("00000002") + "abcd");
    EXPECT_EQ(kfBnetPacket(packet).ReadString(), "ab");
    EXPECT_EQ(kfBnetPacket(packet).ReadChar(), nullptr);

    kfBnetPacket reader = packet;
    char text[] = "####";
    EXPECT_FALSE(reader.ReadString(text, 1));
    EXPECT_FALSE(reader.ReadString(text, 2));
    EXPECT_TRUE(reader.ReadString(text, 3));
    EXPECT_STREQ(text, "ab");
}

TEST(Packet, HoldsExactly16384Bytes) {
    kfBnetPacket packet = MakePacket(1, std::string(16384 - 15 - 4, 'x'));
    EXPECT_FALSE(packet.WriteInt64(1));
    EXPECT_FALSE(packet.WriteBody("x", -1));
    EXPECT_TRUE(packet.WriteInt(1));
    EXPECT_FALSE(packet.WriteByte(1));
    EXPECT_FALSE(packet.InsertByte(1));

    const std::string bytes(16385, 'y');
    EXPECT_FALSE(packet.Copy(bytes.data(), 14));
    EXPECT_FALSE(packet.Copy(bytes.data(), 16385));
    EXPECT_EQ(packet.Bytes().size(), 16384u);
    EXPECT_TRUE(packet.Copy(bytes.data(), 15));
    EXPECT_EQ(packet.GetContent()[0], '\0');
}

TEST(Packet, IsBuiltFromAFormatAndEditedAtItsFront) {
    kfBnetPacket packet;
    packet.BuildPackage(7, "%d, %s%q%h%", 3, "x", 0x10002);
    const std::string body = FromHex("00000003 00000002 7800 0002");
    EXPECT_EQ(packet.Bytes(), Wire(7, body));
    packet.InsertInt(9);
    EXPECT_EQ(packet.Bytes(), Wire(7, FromHex("00000009") + body));
    EXPECT_EQ(packet.ReadIntDel(), 9);
    EXPECT_EQ(packet.Bytes(), Wire(7, body));
    EXPECT_EQ(packet.ReadInt(), 3);
}

TEST(PacketParser, TakesThePacketSizeFromTheLengthFieldAlone) {
    struct Case {
        const char* lengthField;
        int result;
        std::size_t consumed;
    };
    const auto parser = kfZazuvoPacketParser::CreateObject();
    for (const Case& c : {Case{"0000", 0, 15},
                          {"000D", 0, 15},
                          {"3FFE", -4, 15},
                          {"000E", 0, 16},
                          {"FFFF", -4, 15},
                          {"3FFD", 0, 16383}}) {
        const std::string stream = FromHex(c.lengthField) + std::string(20000, '?');
        std::size_t position = 0;
        EXPECT_EQ(parser->ParseOnePacket(stream.data(), stream.size(), nullptr, position), c.result) << c.lengthField;
        EXPECT_EQ(position, c.consumed) << c.lengthField;
    }
}

}  // namespace
}  // namespace net
