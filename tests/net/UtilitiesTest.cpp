/*
 * Checks the helpers beneath the server: digests, text and number conversions, the linked list,
 * socket calls and the frame reader. The tests are independent of one another and state expected
 * results outright, with the weight on edges such as empty input, overflow and buffers that just
 * fit. Those for sockets use real connections on the loopback interface.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <cmath>
#include <filesystem>

#include "net/AsyncContext.h"
#include "net/Framing.h"
#include "net/NetTest.h"
#include "net/StringUtil.h"
#include "net/util/ByteConverters.h"
#include "net/util/Conversions.h"
#include "net/util/Digests.h"
#include "net/util/Sockets.h"

namespace net {
namespace {

TEST(StringUtil, DigestsMatchThePublishedValues) {
    EXPECT_EQ(StringUtil::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringUtil::md5FromPHP32Bit("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The short form is the middle of the long one: 16 digits, after the first eight.
    EXPECT_EQ(StringUtil::md5FromPHP16Bit("abc"), "3cd24fb0d6963f7d");
    EXPECT_EQ(StringUtil::md5Hex("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(StringUtil::sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Each step shifts by four bits and adds the character: 97, then 97 * 16 + 98 = 1650, then
    // 1650 * 16 + 99 = 26499.
    EXPECT_EQ(StringUtil::hash("abc"), 26499u);
    // The character is taken as signed, so FF enters as -1. Folding its top four bits back in
    // leaves 0x0FFFFF0F; an unsigned character would give 255.
    EXPECT_EQ(StringUtil::hash("\xFF"), 268435215u);
}

TEST(Digests, OurSha1AgreesWithMbedtlsAroundEveryBlockEdge) {
    // Lengths from 0 to 199 pass the edges of several 64-byte blocks and the points where the
    // padding needs one more block. Feeding two halves also tests a block that is filled by
    // separate updates.
    for (std::string text; text.size() < 200; text += static_cast<char>(text.size() * 37)) {
        Sha1Context context;
        SHA1Init(&context);
        const auto half = static_cast<std::uint32_t>(text.size() / 2);
        SHA1Update(&context, text.data(), half);
        SHA1Update(&context, text.data() + half, static_cast<std::uint32_t>(text.size()) - half);
        unsigned char digest[kSha1Size];
        SHA1Final(digest, &context);
        ASSERT_EQ(StringUtil::hex(digest, sizeof digest), StringUtil::sha1Hex(text)) << text.size();
    }
}

TEST(StringUtil, SplitsTrimsAndEncodes) {
    EXPECT_THAT(StringUtil::split("a,,b;", ",;"), ElementsAre("a", "b"));
    // Empty pieces are dropped and do not count towards the limit, and the last piece keeps the
    // rest, separators included.
    EXPECT_THAT(StringUtil::split(",a,b,c", ",", 2), ElementsAre("a", "b,c"));
    EXPECT_THAT(StringUtil::split(",,,", ","), IsEmpty());
    EXPECT_EQ(StringUtil::strip("  a b \t"), "a b");
    EXPECT_EQ(StringUtil::strip("  "), "");
    EXPECT_EQ(StringUtil::base64Encode("\0"s), "AA==");
    EXPECT_EQ(StringUtil::base64Decode("Zm9vYg=="), "foob");
    // One invalid character voids the whole result, instead of returning what came before it.
    EXPECT_EQ(StringUtil::base64Decode("Zm9*"), "");
}

TEST(ByteConverters, ConvertBothWays) {
    unsigned char bytes[4] = {};
    // Characters that are no hex digits are skipped. The lone 5 goes into the upper half of a
    // third byte, which the returned count leaves out.
    EXPECT_EQ(Hex2Ascii("4a 4B z5", bytes), 2);
    EXPECT_THAT(bytes, ElementsAre(0x4A, 0x4B, 0x50, 0));
    DectoHex(258, bytes, 4);
    EXPECT_EQ(HextoDec(bytes, 4), 258u);
    DectoHex(-1, bytes, 2);
    // Two bytes hold four decimal digits, so the leading 12 is lost and 3456 remains.
    DectoBCD(123456, bytes + 2, 2);
    EXPECT_THAT(bytes, ElementsAre(0, 0xFF, 0x34, 0x56));
    EXPECT_EQ(BCDtoDec(bytes + 2, 2), 3456u);
    EXPECT_EQ(power(-2, 33), -8589934592);

    // Each character becomes two digits and a space, so two of them need six places and one for
    // the terminator.
    char text[7];
    EXPECT_EQ(Ascii2Hex("A\xE9", text), 6);
    EXPECT_STREQ(text, "41 E9 ");
}

TEST(Conversions, MatchGlobPatterns) {
    // Lenient cases are included: a range written backwards, a class that is never closed, and a
    // backslash before an ordinary character, which stands for that character.
    for (const char* pattern : {"h?llo", "h[e-a]llo", "*", "**l*o*", "h[^x]l[\\l]o", "hell[o", "\\hello"}) {
        EXPECT_TRUE(stringmatch(pattern, "hello", false)) << pattern;
    }
    for (const char* pattern : {"h[^e]llo", "H*", "hello?", "*l", "", "h\\?llo"}) {
        EXPECT_FALSE(stringmatch(pattern, "hello", false)) << pattern;
    }
    EXPECT_TRUE(stringmatch("H[A-F]*", "hello", true));
    EXPECT_TRUE(stringmatch("*", "", false));
}

TEST(Conversions, ParseNumbersStrictly) {
    std::int64_t value = 0;
    EXPECT_TRUE(string2ll("-9223372036854775808", 20, &value));
    EXPECT_EQ(value, INT64_MIN);
    // The first is one more than the largest value. The others are spellings that would not come
    // out the same when written back.
    for (const std::string text : {"9223372036854775808", "007", "-0", "+1", " 1", "1x", ""}) {
        EXPECT_FALSE(string2ll(text.data(), text.size(), &value)) << text;
    }

    // With a "b" the unit is a power of 1024, without it a power of 1000, and case does not
    // matter. The last number fits until it is multiplied by 2^30.
    const std::pair<const char*, std::int64_t> sizes[] = {{"1GB", 1 << 30}, {"1k", 1000}, {"-5", -5},
                                                          {"12x", 0},       {"k", 0},     {"9999999999999gb", 0}};
    for (const auto& [text, expected] : sizes) {
        bool error = false;
        EXPECT_EQ(memtoll(text, &error), expected) << text;
        // No valid case here is zero, so an expected 0 also marks the cases that must report an
        // error.
        EXPECT_EQ(error, expected == 0) << text;
    }
}

TEST(Conversions, WriteNumbersAndPaths) {
    char text[32];
    // The terminator needs a place too: 42 fits into three, 123 does not and gives 0.
    EXPECT_EQ(ll2string(text, 3, 42), 2);
    EXPECT_EQ(ll2string(text, 3, 123), 0);
    const std::pair<double, const char*> doubles[] = {
        {3.0, "3"}, {-0.0, "-0"}, {0.1, "0.10000000000000001"}, {-NAN, "nan"}, {-INFINITY, "-inf"}};
    for (const auto& [value, expected] : doubles) {
        d2string(text, sizeof text, value);
        EXPECT_STREQ(text, expected);
    }
    EXPECT_EQ(bytesToHuman(1023), "1023B");
    EXPECT_EQ(bytesToHuman(1536), "1.50K");
    // Sizes beyond the largest unit fall back to plain bytes.
    EXPECT_EQ(bytesToHuman(1ULL << 60), "1152921504606846976B");
    EXPECT_EQ(formatPeerId("::1", 8080), "[::1]:8080");
    EXPECT_EQ(getAbsolutePath(" ../x\n"), (std::filesystem::current_path().parent_path() / "x").string());

    std::string id(40, '?');
    getRandomHexChars(id.data(), id.size());
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{40}"));
    // The halves must differ, which a generator that repeats itself after 20 characters would
    // fail.
    EXPECT_NE(id.substr(0, 20), id.substr(20));
}

TEST(List, KeepsBothDirectionsLinkedAndReleasesWhatLeaves) {
    List<char> list;
    list.duplicate = [](char* value) { return new char(*value); };
    list.release = [](char* value) { delete value; };
    list.match = [](const char* value, const char* key) { return *value == *key; };
    listAddNodeTail(&list, new char('c'));
    listAddNodeHead(&list, new char('a'));
    listInsertNode(&list, list.head, new char('b'), true);
    listInsertNode(&list, list.tail, new char('d'), true);
    // The list is a, b, c, d, and rotating moves the tail to the front: d, a, b, c. Without the a,
    // three nodes remain, so index -3 is the head d, and 3 and -4 lie just outside.
    listRotate(&list);
    EXPECT_EQ(listDelNode(&list, listSearchKey(&list, "a")), 3u);
    EXPECT_EQ(*listIndex(&list, -3)->value, 'd');
    EXPECT_EQ(listIndex(&list, 3), nullptr);
    EXPECT_EQ(listIndex(&list, -4), nullptr);

    List<char>* copy = listDup(&list);
    ListIterator<char>* backwards = listGetIterator(copy, ListDirection::kFromTail);
    std::string visited;
    while (ListNode<char>* node = listNext(backwards)) {
        visited += *node->value;
        // The iterator has already moved on when it returns a node, so that node may be deleted
        // during the walk. The copy has its own characters, made by `duplicate`, so releasing them
        // does not touch the first list.
        listDelNode(copy, node);
    }
    EXPECT_EQ(visited, "cbd");
    listReleaseIterator(backwards);
    listRelease(copy);
}

TEST(Sockets, ConnectSetOptionsAndSayWhatWentWrong) {
    const Socket listener = Socket::Listener();
    std::string text;
    EXPECT_EQ(anetTcpServer(&text, listener.Port(), "127.0.0.1", 1), -1);
    EXPECT_THAT(text, StartsWith("bind: "));
    // A name is refused, since this call accepts numeric addresses and looks nothing up.
    EXPECT_EQ(anetResolveIP(nullptr, "localhost", &text), -1);
    // A listening socket has no peer, so the call fails but still leaves a printable text.
    EXPECT_EQ(anetPeerToString(listener.Fd(), &text, nullptr), -1);
    EXPECT_EQ(text, "?");

    constexpr const char* kForeignAddress = "192.0.2.1";
    // The source address does not belong to this machine. The strict call gives up, while the
    // best-effort one connects without it.
    EXPECT_EQ(anetTcpNonBlockBindConnect(nullptr, "127.0.0.1", listener.Port(), kForeignAddress), -1);
    const Socket peer(anetTcpNonBlockBestEffortBindConnect(nullptr, "127.0.0.1", listener.Port(), kForeignAddress));
    EXPECT_EQ(anetKeepAlive(nullptr, peer.Fd(), 2), 0);
    int interval = 0;
    socklen_t size = sizeof interval;
    getsockopt(peer.Fd(), IPPROTO_TCP, TCP_KEEPINTVL, &interval, &size);
    // The probe interval is in whole seconds and may not be zero, so even a time as short as 2
    // must leave 1.
    EXPECT_EQ(interval, 1);
}

TEST(Framing, AReaderGivesUpWholeFramesOnly) {
    std::string stream;
    WriteSdsPacketLen(WriteSdsPacket(stream, "abc", 3), 0);
    const std::unique_ptr<redisReader, decltype(&redisReaderFree)> reader(redisReaderCreate(), redisReaderFree);
    std::string frame;
    redisReaderFeed(reader.get(), stream.data(), 4);
    // Four of the five bytes are there. An unfinished frame also returns 0, so the caller has to
    // look at whether `frame` is empty.
    EXPECT_EQ(vudevidiReaderGetReply(reader.get(), &frame), 0);
    EXPECT_EQ(frame, "");
    redisReaderFeed(reader.get(), stream.data() + 4, stream.size() - 4);
    EXPECT_EQ(vudevidiReaderGetReply(reader.get(), &frame), 0);
    EXPECT_EQ(frame, FromHex("0003 616263"));
    // With the one frame taken and no input left, the result is -1, unlike the 0 for a frame still
    // under way.
    EXPECT_EQ(vudevidiReaderGetReply(reader.get(), &frame), -1);
}

}  // namespace
}  // namespace net
