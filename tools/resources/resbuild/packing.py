"""The game's resource packs: a six-byte header and a compressed payload."""

import gzip
import struct

MAGIC = 0x336B
METHODS = {"plain": None, "huffman": 1, "gzip": 2}


def packed(data, method):
    if method == "plain":
        return data
    payload = huffman(data) if method == "huffman" else gzip.compress(data, mtime=0)
    return struct.pack("<hbbh", MAGIC, 0, METHODS[method], 0) + payload


def huffman(data):
    """The count of bytes, then their adaptive Huffman code, least significant bit of each byte first."""
    tree, bits = _AdaptiveTree(), []
    for byte in data:
        bits += tree.code(byte)
        tree.update(byte)
    stream = int("".join(reversed(bits)) or "0", 2)
    return struct.pack("<i", len(data)) + stream.to_bytes(len(bits) // 8 + 1, "little")


class _Node:
    __slots__ = ("weight", "rank", "parent", "children")

    def __init__(self, weight, rank):
        self.weight, self.rank, self.parent, self.children = weight, rank, None, []


class _AdaptiveTree:
    """The code tree, which the decoder rebuilds step by step. `ranked` lists its nodes, heaviest first."""

    def __init__(self):
        self.escape = _Node(0, None)
        self.leaves = {}
        self.ranked = []

    def code(self, byte):
        node, path = self.leaves.get(byte, self.escape), []
        while node.parent:
            path.append("1" if node.parent.children[1] is node else "0")
            node = node.parent
        path.reverse()
        return path if byte in self.leaves else path + list(f"{byte:08b}")

    def update(self, byte):
        if byte in self.leaves:
            self._increment(self.leaves[byte])
            return
        inner, leaf = _Node(1, len(self.ranked)), _Node(1, len(self.ranked) + 1)
        self.ranked += [inner, leaf]
        self.leaves[byte] = leaf
        inner.parent, inner.children = self.escape.parent, [self.escape, leaf]
        self.escape.parent = leaf.parent = inner
        if inner.parent:
            inner.parent.children[inner.parent.children.index(self.escape)] = inner
            self._increment(inner.parent)

    def _increment(self, node):
        leader = node
        while leader.rank > 0 and self.ranked[leader.rank - 1].weight == node.weight:
            leader = self.ranked[leader.rank - 1]
        if leader is not node:
            if leader is not node.parent:
                self._swap_in_tree(node, leader)
            self._swap_ranks(node, leader)
        node.weight += 1
        if node.parent:
            self._increment(node.parent)
            if node.parent.rank == node.rank + 1:
                self._swap_ranks(node, node.parent)

    @staticmethod
    def _swap_in_tree(a, b):
        side_a, side_b = a.parent.children.index(a), b.parent.children.index(b)
        a.parent.children[side_a], b.parent.children[side_b] = b, a
        a.parent, b.parent = b.parent, a.parent

    def _swap_ranks(self, a, b):
        a.rank, b.rank = b.rank, a.rank
        self.ranked[a.rank], self.ranked[b.rank] = a, b
