/*
 * Codes bytes with a Huffman tree that changes after each byte. Sending writes the path from the
 * root to the byte's leaf, or the escape's path and eight literal bits for a new byte; receiving
 * walks the same path down. Both then call Adapt, and since the next code depends on the tree it
 * leaves, the two ends must start from Huff_Init and handle the same bytes in the same order.
 * Nodes refer to each other by index, and byWeight and each node's rank must stay inverse to one
 * another.
 */
#include "foundation/Huffman.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kCountBytes = 4;
constexpr int kByteBits = 8;
constexpr int kNone = HuffmanTree::kNone;
constexpr int kEscape = HuffmanTree::kNotYetTransmitted;

/// The root's or the parent's link to the node.
int& LinkTo(HuffmanTree& tree, int node) {
    const int parent = tree.nodes[node].parent;
    if (parent == kNone) return tree.root;
    auto& children = tree.nodes[parent].children;
    // The comparison serves as the index: true picks child 1, false child 0.
    return children[children[1] == node];
}

// The links are swapped before the parents, because LinkTo finds a link through the node's parent.
// Neither node may be an ancestor of the other, or the tree would gain a loop.
void SwapInTree(HuffmanTree& tree, int a, int b) {
    std::swap(LinkTo(tree, a), LinkTo(tree, b));
    std::swap(tree.nodes[a].parent, tree.nodes[b].parent);
}

void SwapRanks(HuffmanTree& tree, int a, int b) {
    std::swap(tree.byWeight[tree.nodes[a].rank], tree.byWeight[tree.nodes[b].rank]);
    std::swap(tree.nodes[a].rank, tree.nodes[b].rank);
}

/// The first in rank of the nodes that weigh as much as this one.
int BlockLeader(const HuffmanTree& tree, int node) {
    int rank = tree.nodes[node].rank;
    while (rank > 0 && tree.nodes[tree.byWeight[rank - 1]].weight == tree.nodes[node].weight) --rank;
    return tree.byWeight[rank];
}

// Adds one to the node and to all its ancestors while byWeight stays sorted. Moving the node to
// the front of its equals first means that the extra weight cannot put it behind a lighter node.
void Increment(HuffmanTree& tree, int node) {
    if (const int leader = BlockLeader(tree, node); leader != node) {
        // A parent weighs as much as its child when the other child is the escape, which weighs 0.
        // It can then be the leader, and only the ranks may change places.
        if (leader != tree.nodes[node].parent) SwapInTree(tree, node, leader);
        SwapRanks(tree, node, leader);
    }
    ++tree.nodes[node].weight;

    const int parent = tree.nodes[node].parent;
    if (parent == kNone) return;
    Increment(tree, parent);
    // If the child took its parent's rank above, the parent has now caught up in weight and stands
    // just behind it; this puts the parent in front again.
    if (tree.nodes[parent].rank == tree.nodes[node].rank + 1) SwapRanks(tree, node, parent);
}

void Place(HuffmanTree& tree, int node, int rank) {
    tree.nodes[node].rank = rank;
    tree.byWeight[rank] = node;
}

/// Splits the escape's leaf into a branch that holds the escape and the new byte.
void AddLeaf(HuffmanTree& tree, std::uint8_t byte) {
    const int escape = tree.leafOf[kEscape];
    const int parent = tree.nodes[escape].parent;
    const int branch = tree.size++;
    const int leaf = tree.size++;

    // Must run while the escape still has its old parent, since LinkTo looks there for the link to
    // redirect.
    LinkTo(tree, escape) = branch;
    tree.nodes[branch] = {.weight = 1, .parent = parent, .children = {escape, leaf}};
    tree.nodes[leaf] = {.symbol = byte, .weight = 1, .parent = branch};
    tree.nodes[escape].parent = branch;
    tree.leafOf[byte] = leaf;

    // The branch takes the escape's old rank and the two others follow, so the escape stays last.
    // For the first byte the size grows from 1 to 3, and the ranks are 0, 1 and 2.
    Place(tree, branch, tree.size - 3);
    Place(tree, leaf, tree.size - 2);
    Place(tree, escape, tree.size - 1);
    // The branch was made with weight 1, which already counts the new leaf, so counting goes on
    // from its parent.
    if (parent != kNone) Increment(tree, parent);
}

void Adapt(HuffmanTree& tree, std::uint8_t byte) {
    if (tree.leafOf[byte] == kNone) {
        AddLeaf(tree, byte);
    } else {
        Increment(tree, tree.leafOf[byte]);
    }
}

void SendPath(const HuffmanTree& tree, int node, engine::Bytes& stream, std::size_t& cursor) {
    const int parent = tree.nodes[node].parent;
    if (parent == kNone) return;
    // The recursion climbs to the root before any bit is written, so the bits come out in the
    // order in which the receiver descends.
    SendPath(tree, parent, stream, cursor);
    Huff_putBit(tree.nodes[parent].children[1] == node, stream, cursor);
}

std::optional<std::uint8_t> ReceiveLiteral(std::span<const std::uint8_t> stream, std::size_t& cursor) {
    int byte = 0;
    for (int i = 0; i < kByteBits; ++i) {
        const auto bit = Huff_getBit(stream, cursor);
        if (!bit) return std::nullopt;
        byte = byte << 1 | (*bit ? 1 : 0);
    }
    return static_cast<std::uint8_t>(byte);
}

}  // namespace

void Huff_Init(HuffmanTree& tree) {
    tree.leafOf.fill(kNone);
    tree.root = tree.leafOf[kEscape] = 0;
    tree.size = 1;
    tree.nodes[0] = {.symbol = kEscape};
    Place(tree, 0, 0);
}

void Huff_putBit(bool bit, engine::Bytes& stream, std::size_t& cursor) {
    const std::size_t index = cursor / kByteBits;
    if (index >= stream.size()) stream.resize(index + 1);
    // Clears a byte when its first bit is due, because later bits are only ORed in. Cursor 10
    // means byte 1, mask 4.
    if (cursor % kByteBits == 0) stream[index] = 0;
    if (bit) stream[index] |= 1U << cursor % kByteBits;
    ++cursor;
}

std::optional<bool> Huff_getBit(std::span<const std::uint8_t> stream, std::size_t& cursor) {
    if (cursor / kByteBits >= stream.size()) return std::nullopt;
    const bool bit = (stream[cursor / kByteBits] >> cursor % kByteBits & 1) != 0;
    ++cursor;
    return bit;
}

void Huff_offsetTransmit(HuffmanTree& tree, std::uint8_t byte, engine::Bytes& stream, std::size_t& cursor) {
    if (tree.leafOf[byte] != kNone) {
        SendPath(tree, tree.leafOf[byte], stream, cursor);
    } else {
        SendPath(tree, tree.leafOf[kEscape], stream, cursor);
        for (int shift = kByteBits - 1; shift >= 0; --shift) Huff_putBit((byte >> shift & 1) != 0, stream, cursor);
    }
    // Adapts only after sending, since the receiver must decode this byte with the tree as it was
    // before.
    Adapt(tree, byte);
}

std::optional<std::uint8_t> Huff_offsetReceive(HuffmanTree& tree, std::span<const std::uint8_t> stream,
                                               std::size_t& cursor) {
    int node = tree.root;
    while (tree.nodes[node].symbol == HuffmanTree::kInternal) {
        const auto bit = Huff_getBit(stream, cursor);
        if (!bit) return std::nullopt;
        node = tree.nodes[node].children[*bit];
    }
    const int symbol = tree.nodes[node].symbol;
    const auto byte = symbol == kEscape ? ReceiveLiteral(stream, cursor) : static_cast<std::uint8_t>(symbol);
    if (byte) Adapt(tree, *byte);
    return byte;
}

// Two bytes 0x41 show the sizes: the first finds the escape at the root and takes 8 literal bits
// without a path, the second takes one bit. The cursor ends at 32 + 9 = 41, and the payload has 41
// / 8 + 1 = 6 bytes.
engine::Bytes Huff_Compress(std::span<const std::uint8_t> data) {
    engine::Bytes payload(kCountBytes);
    for (std::size_t i = 0; i < kCountBytes; ++i) payload[i] = static_cast<std::uint8_t>(data.size() >> kByteBits * i);

    HuffmanTree tree;
    Huff_Init(tree);
    std::size_t cursor = kCountBytes * kByteBits;
    for (std::uint8_t byte : data) Huff_offsetTransmit(tree, byte, payload, cursor);
    // The format ends a stream that stops on a byte boundary with one spare byte.
    payload.resize(cursor / kByteBits + 1);
    return payload;
}

engine::Bytes Huff_Decompress(std::span<const std::uint8_t> payload) {
    if (payload.size() < kCountBytes) return {};
    // Read as unsigned, a negative count is one more that is too large.
    std::size_t count = 0;
    for (std::size_t i = 0; i < kCountBytes; ++i) count |= std::size_t{payload[i]} << kByteBits * i;
    // Checked before the buffer is made, as the count alone decides its size.
    if (count > kMaxUnpackedSize) return {};

    HuffmanTree tree;
    Huff_Init(tree);
    engine::Bytes data(count);
    std::size_t cursor = kCountBytes * kByteBits;
    for (std::uint8_t& byte : data) {
        const auto received = Huff_offsetReceive(tree, payload, cursor);
        if (!received) break;
        byte = *received;
    }
    return data;
}

void Com_Memcpy(std::span<std::uint8_t> to, std::span<const std::uint8_t> from) {
    std::copy_n(from.begin(), std::min(to.size(), from.size()), to.begin());
}

void Com_Memset(std::span<std::uint8_t> to, std::uint8_t value) {
    std::ranges::fill(to, value);
}
